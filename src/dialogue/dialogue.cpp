#include "dialogue/dialogue.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "colour/extended_precision.hpp"
#include "dialogue/dialogue_state.hpp"
#include "dialogue/result_display.hpp"

namespace optcolour::dialogue {
namespace {

using console::Precision;

constexpr console::Rgb dark_blue{0, 0, 170};
constexpr int bright_white = 15;

console::ErrorCode error_code_of(colour::Failure::Kind kind) {
  return kind == colour::Failure::Kind::overflow ? console::ErrorCode::overflow
                                                 : console::ErrorCode::out_of_data;
}

bool menu_answered(float choice) { return choice == 1 || choice == 2; }

// The header's line of the two bands where a wavelength has a compensative wavelength:
// " kompensative Wellenlängen      380 nm -- 493.8 nm    569.6 nm -- 760 nm".
Item band_edges_line(const colour::BasisFacts& facts) {
  const auto& edges = facts.band_edges_nm;
  std::string line = " kompensative Wellenlängen      ";
  line.append(edges[0]).append(" nm -- ").append(edges[1]).append(" nm    ");
  line.append(edges[2]).append(" nm -- ").append(edges[3]).append(" nm");
  return text(line);
}

Item refusal_line(const colour::BasisFacts& facts) {
  std::string line = "   Die Wellenlänge muss mindestens ";
  line.append(facts.band_edges_nm[0]).append(" nm betragen.");
  return text(line);
}

// One run of the dialogue. Every step that returns false has met the end of the
// dialogue: the window closed, an error box answered No, or an unknown answer (which
// sets end_).
class Dialogue {
 public:
  explicit Dialogue(Session& session)
      : session_(session),
        console_(session.console),
        band_edges_(band_edges_line(session.basis.facts())),
        refusal_(refusal_line(session.basis.facts())) {}

  DialogueEnd run() {
    if (!start_up()) return end_;
    show_header();
    std::optional<colour::Calculation> calculation = first_input();
    if (!calculation) return end_;
    console_.clear_screen();
    while (calculation && run_calculation(*calculation)) {
      session_.file.end_record();
      calculation = correction();
    }
    return end_;
  }

 private:
  bool start_up() {
    console_.clear_screen();
    console_.set_palette_colour(0, dark_blue);
    console_.set_foreground(bright_white);
    if (console_.closed()) return false;
    const auto failure = session_.file.open();
    return !failure || console_.report_error(*failure, ResultsFile::opening_listing);
  }

  void show_line(const Line& line) {
    for (const Item& item : line) console_.print_item(item);
    console_.print_text("", true);
  }

  void show_header() {
    show_line({text("                                 ┌──────────────────────┐")});
    show_line({band_edges_});
    show_line({text("                                            └──────────────────────┘")});
    show_line({});
    show_line({});
  }

  // A wavelength below the data (an empty input gives 0) has no spectral colour to
  // compute from, so it is refused and asked for again.
  void show_refusal() { show_line({refusal_}); }

  std::optional<float> read_single() {
    const auto number = console_.read_number_line(Precision::single);
    if (!number) return std::nullopt;
    return static_cast<float>(*number);
  }

  std::optional<colour::Calculation> first_input() {
    for (;;) {
      static const Item input_prompt = text(" Eingabe der Grenzwellenlänge:");
      console_.print_item(input_prompt);
      console_.print_text("? ", false);
      const auto wavelength = read_single();
      if (!wavelength) return std::nullopt;
      auto calculation = session_.basis.calculate(*wavelength);
      if (calculation) {
        state_.lc = *wavelength;
        return calculation;
      }
      show_refusal();
    }
  }

  bool present(const Display& display) {
    for (const DisplayStep& step : display) {
      if (!std::visit([this](const auto& s) { return perform(s); }, step)) return false;
    }
    return true;
  }

  bool perform(const ShowLines& step) {
    for (const Line& line : step.lines) show_line(line);
    return !console_.closed();
  }

  bool perform(const WriteLines& step) {
    int listing = step.first_listing;
    for (const Line& line : step.lines) {
      if (console_.closed()) return false;
      const auto failure = session_.file.write_line(line);
      if (failure && !console_.report_error(*failure, listing)) return false;
      ++listing;
    }
    return true;
  }

  bool perform(const ReportFailure& step) {
    return console_.report_error(error_code_of(step.failure.kind), step.failure.listing);
  }

  bool run_calculation(const colour::Calculation& calculation) {
    if (calculation.branch == colour::Branch::pair) {
      state_.l = calculation.l;
      state_.lc = calculation.lc;
    }
    if (!present(pigment_display(calculation, state_.l))) return false;

    const colour::Pigment* reference = &calculation.first;
    if (calculation.branch == colour::Branch::end_pigments) {
      if (!menu_answered(state_.menu_choice) && !ask_menu()) return false;
      if (state_.menu_choice == 2) reference = &calculation.second;
    }
    return present(hue_equal_display(reference->hue_equal));
  }

  bool ask_menu() {
    show_line({});
    show_line({text("              Berechnung eines Kurzendpigmentes: ** 1 **")});
    show_line({text("              Berechnung eines Langendpigmentes: ** 2 **")});
    console_.print_text("? ", false);
    const auto choice = read_single();
    if (!choice) return false;
    state_.menu_choice = *choice;
    if (menu_answered(*choice)) return true;
    end_ = DialogueEnd::unknown_answer;
    return false;
  }

  // The key is read first and the amount asked for whatever the key; "1" corrects l,
  // "2" corrects lc, any other key ends the program. A corrected wavelength below the
  // tables, or overflowing to infinity, is refused (each in its own words) and the
  // amount asked for again.
  std::optional<colour::Calculation> correction() {
    const auto key = console_.read_key();
    if (!key) return std::nullopt;
    state_.key = *key;
    for (;;) {
      static const Item correction_prompt = text(" Korrekturbetrag für l oder lc: k=");
      console_.print_text(correction_prompt, false);
      console_.print_text("? ", false);
      const auto k = console_.read_number_line(Precision::double_precision);
      if (!k) return std::nullopt;
      state_.k = *k;
      float corrected;
      if (state_.key == '1') {
        corrected = stored_single(static_cast<extended>(state_.l) + state_.k);
      } else if (state_.key == '2') {
        corrected = stored_single(static_cast<extended>(state_.lc) + state_.k);
      } else {
        end_ = DialogueEnd::unknown_answer;
        return std::nullopt;
      }
      auto calculation = session_.basis.calculate(corrected);
      if (calculation) {
        state_.lc = corrected;
        return calculation;
      }
      // An amount that overflows the wavelength is too large, not too small.
      if (std::isinf(corrected) && corrected > 0) {
        static const Item too_large = text("   Der Korrekturbetrag ist zu groß.");
        show_line({too_large});
      } else {
        show_refusal();
      }
    }
  }

  Session& session_;
  console::Console& console_;
  const Item band_edges_;
  const Item refusal_;
  DialogueState state_;
  DialogueEnd end_ = DialogueEnd::closed;
};

}  // namespace

DialogueEnd converse(Session& session) { return Dialogue(session).run(); }

}  // namespace optcolour::dialogue
