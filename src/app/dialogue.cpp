/*
 * Runs the calculator's screen dialogue on a Session: setup, header, a first boundary wavelength
 * read until the tables accept it, then calculations and corrections in an endless loop. The
 * session's cells carry l, lc, k, the key and the menu answer from one calculation to the next.
 * The program leaves the loop only through console.end_program, on a key or menu answer the
 * dialogue does not know.
 */
#include "app/dialogue.hpp"

#include "app/result_display.hpp"
#include "colour/compensative_wavelength.hpp"
#include "data/extended_precision.hpp"

namespace optcolour::app {
namespace {

using console::Precision;

constexpr console::Rgb dark_blue{0, 0, 170};
constexpr int bright_white = 15;

// The results file is opened before anything is shown, so every record of the run goes into it.
void start_up(Session& session) {
  session.console.clear_screen();
  session.console.set_palette_colour(0, dark_blue);
  session.console.set_foreground(bright_white);
  session.file.open();
}

void show_header(Session& session) {
  auto& console = session.console;
  show_line(console, {text("                                 ┌──────────────────────┐")});
  show_line(console, {text(" kompensative Wellenlängen      380 nm -- 493.8 nm    569.6 nm -- 760 nm")});
  show_line(console, {text("                                            └──────────────────────┘")});
  show_line(console, {});
  show_line(console, {});
}

// The tables begin at 380 nm; a shorter wavelength (an empty input gives 0) has no
// spectral colour to compute from, so it is refused and asked for again.
void show_refusal(Session& session) {
  show_line(session.console, {text("   Die Wellenlänge muss mindestens 380 nm betragen.")});
}

float read_single(Session& session) {
  return static_cast<float>(session.console.read_number_line(Precision::single));
}

colour::Compensative read_first_input(Session& session) {
  for (;;) {
    session.console.print_item(text(" Eingabe der Grenzwellenlänge:"));
    session.console.print_text("? ", false);
    const float wavelength = read_single(session);
    const colour::Compensative found = colour::compensative_wavelength(session.stream, wavelength);
    if (found.kind != colour::Compensative::Kind::outside_tables) {
      session.cells.lc = wavelength;
      return found;
    }
    show_refusal(session);
  }
}

void show_wavelengths(Session& session) {
  const auto& cells = session.cells;
  show_line(session.console, {text("   Die Grenzwellenlänge ist l ="), value(cells.l)});
  show_line(session.console, {text("   Die kompensative Wellenlänge ist lc ="), value(cells.lc)});
}

// The ordered pair goes into the cells before anything is shown, so the results and any later
// end-pigment calculation see this l.
void middle_pair_calculation(Session& session, const colour::Compensative& pair) {
  auto& cells = session.cells;
  cells.l = pair.l;
  cells.lc = pair.lc;
  show_wavelengths(session);
  session.file.write_line({text("l="), value(cells.l), text("  lc="), value(cells.lc)}, 86);
  session.file.write_line({"\r"}, 87);
  middle_pair_results(session);
  hue_equal_results(session, Branch::middle_pair);
}

// Only 1 and 2 count as answers; the cell starts at 0, so the menu is asked at the first
// end-pigment calculation and never again once answered.
bool menu_answered(float choice) { return choice == 1 || choice == 2; }

void end_pigment_calculation(Session& session) {
  auto& cells = session.cells;
  show_wavelengths(session);
  session.file.write_line({text("      l="), value(cells.l), text("  lc="), value(cells.lc)}, 185);
  session.file.write_line({"\r"}, 186);
  end_pair_results(session);

  if (!menu_answered(cells.menu_choice)) {
    show_line(session.console, {});
    show_line(session.console, {text("              Berechnung eines Kurzendpigmentes: ** 1 **")});
    show_line(session.console, {text("              Berechnung eines Langendpigmentes: ** 2 **")});
    session.console.print_text("? ", false);
    cells.menu_choice = read_single(session);
    // Any other answer ends the program here, before a hue-equal result is shown.
    if (!menu_answered(cells.menu_choice)) session.console.end_program();
  }
  hue_equal_results(session, Branch::end_pair);
}

// A wavelength with a compensative pair takes the middle-pair branch; otherwise the end pigments
// are computed with the l left by the last pair.
void calculation(Session& session, const colour::Compensative& found) {
  if (found.kind == colour::Compensative::Kind::pair) {
    middle_pair_calculation(session, found);
  } else {
    end_pigment_calculation(session);
  }
}

// The key is read first and the amount asked for whatever the key; "1" corrects l,
// "2" corrects lc, any other key ends the program. A corrected wavelength below the
// tables is refused and the amount asked for again.
colour::Compensative correction(Session& session) {
  auto& cells = session.cells;
  // The key is read once per correction; a refused amount is asked for again under the same key.
  cells.key = session.console.read_key();
  for (;;) {
    session.console.print_text(text(" Korrekturbetrag für l oder lc: k="), false);
    session.console.print_text("? ", false);
    cells.k = session.console.read_number_line(Precision::double_precision);
    float corrected;
    if (cells.key == '1') {
      // The sum is formed in extended precision before stored_single, e.g. key 1 with l = 600 and
      // k = -0.5 gives 599.5.
      corrected = stored_single(static_cast<extended>(cells.l) + cells.k);
    } else if (cells.key == '2') {
      corrected = stored_single(static_cast<extended>(cells.lc) + cells.k);
    } else {
      // The amount has already been read when another key ends the program, as the usage text
      // describes.
      session.console.end_program();
    }
    const colour::Compensative found = colour::compensative_wavelength(session.stream, corrected);
    if (found.kind != colour::Compensative::Kind::outside_tables) {
      // The corrected wavelength takes the input's place in cells.lc, as the first input did.
      cells.lc = corrected;
      return found;
    }
    show_refusal(session);
  }
}

}  // namespace

void run_dialogue(Session& session) {
  start_up(session);
  show_header(session);
  colour::Compensative found = read_first_input(session);
  // Cleared once, after the first input; the loop itself never clears the screen.
  session.console.clear_screen();
  for (;;) {
    calculation(session, found);
    // Each calculation closes its record before the next key is read, so a program ended during a
    // correction leaves that record closed.
    session.file.end_record();
    found = correction(session);
  }
}

}  // namespace optcolour::app
