#include "app/result_display.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "colour/hue_equal.hpp"
#include "colour/optimal_pigments.hpp"

namespace optcolour::app {
namespace {

constexpr int colour_moment_listing = 562;

// A group in the results file ends with a line holding a lone CR.
const Item carriage_return = "\r";

void show_empty_lines(Session& session, int count) {
  for (int i = 0; i < count; ++i) show_line(session.console, {});
}

void show_lines(Session& session, const std::vector<Line>& lines) {
  for (const Line& line : lines) show_line(session.console, line);
}

// Lines of a group go to the results file under consecutive listing numbers.
void write_lines(Session& session, const std::vector<Line>& lines, int first_listing) {
  int listing = first_listing;
  for (const Line& line : lines) session.file.write_line(line, listing++);
}

// The rounding of the colour moment is an action of its own: an overflow shows the
// box there, and the moment shown is 0.
void compute_colour_moment(Session& session) {
  const auto moment = colour::colour_moment(session.cells.pigment);
  if (!moment) session.errors.record(console::ErrorCode::overflow);
  session.cells.colour_moment = moment.value_or(0.0f);
  session.errors.end_action(colour_moment_listing);
}

// The three tristimulus lines of the pigment computed last, under its label.
std::vector<Line> tristimulus_lines(const Session& session, std::string_view label,
                                    std::string_view indent) {
  const colour::Tristimulus& pigment = session.cells.pigment;
  return {{text(label), value(pigment.X)},
          {text(std::string(indent) + "Y opt = "), value(pigment.Y)},
          {text(std::string(indent) + "Z opt = "), value(pigment.Z)}};
}

Line moment_line(const Session& session, std::string_view label) {
  return {text(label), value(session.cells.colour_moment)};
}

// "Farbwertanteile" and the pigment's x and y, each indented as its group has it.
std::vector<Line> chromaticity_lines(const colour::PigmentChromaticity& set,
                                     std::string_view heading, std::string_view indent) {
  return {{text(heading)},
          {text(std::string(indent) + "x = "), value(set.x)},
          {text(std::string(indent) + "y = "), value(set.y)}};
}

}  // namespace

void middle_pair_results(Session& session) {
  auto& cells = session.cells;
  const colour::MiddlePair pair = colour::middle_pair(session.stream, cells.l, cells.lc);

  cells.pigment = pair.middle;
  cells.middle = colour::chromaticity(cells.pigment);
  std::vector<Line> middle =
      tristimulus_lines(session, "   Ergebnis Mittelpigment: X opt = ", std::string(27, ' '));
  for (Line& line : chromaticity_lines(cells.middle, "   Farbwertanteile", std::string(31, ' '))) {
    middle.push_back(std::move(line));
  }
  show_empty_lines(session, 2);
  show_lines(session, middle);
  middle.push_back({carriage_return});
  write_lines(session, middle, 140);

  cells.pigment = pair.middle_gap;
  cells.middle_gap = colour::chromaticity(cells.pigment);
  std::vector<Line> middle_gap =
      tristimulus_lines(session, "   Ergebnis Mittelfehlpigment: X opt = ", std::string(31, ' '));
  show_empty_lines(session, 2);
  show_lines(session, middle_gap);
  compute_colour_moment(session);
  const std::vector<Line> coordinates =
      chromaticity_lines(cells.middle_gap, "   Farbwertanteile", std::string(35, ' '));
  show_lines(session, coordinates);
  show_line(session.console, moment_line(session, "   Farbmoment: M voll ="));
  middle_gap.insert(middle_gap.end(), coordinates.begin(), coordinates.end());
  middle_gap.push_back({carriage_return});
  write_lines(session, middle_gap, 165);

  cells.reference_x = cells.middle.x;
  cells.reference_y = cells.middle.y;
}

// The screen shows an end pigment's moment before its chromaticity; the results file
// indents the short-end pigment's chromaticity one blank less than the screen.
void end_pair_results(Session& session) {
  auto& cells = session.cells;
  const std::string screen_indent(33, ' ');
  const colour::EndPair pair = colour::end_pair(session.stream, cells.lc);

  cells.pigment = pair.short_end;
  cells.short_end = colour::chromaticity(cells.pigment);
  const std::vector<Line> short_end =
      tristimulus_lines(session, "    Ergebnis Kurzendpigment: X opt = ", std::string(29, ' '));
  show_empty_lines(session, 2);
  show_lines(session, short_end);
  compute_colour_moment(session);
  show_line(session.console, moment_line(session, "    Farbmoment: M voll ="));
  show_lines(session, chromaticity_lines(cells.short_end, "    Farbwertanteile", screen_indent));
  write_lines(session, short_end, 215);
  show_line(session.console, moment_line(session, "    Farbmoment: M voll ="));
  std::vector<Line> short_end_file =
      chromaticity_lines(cells.short_end, "   Farbwertanteile", std::string(32, ' '));
  short_end_file.push_back({carriage_return});
  write_lines(session, short_end_file, 222);

  cells.pigment = pair.long_end;
  cells.long_end = colour::chromaticity(cells.pigment);
  std::vector<Line> long_end =
      tristimulus_lines(session, "    Ergebnis Langendpigment: X opt = ", std::string(29, ' '));
  show_empty_lines(session, 1);
  show_lines(session, long_end);
  compute_colour_moment(session);
  show_line(session.console, moment_line(session, "    Farbmoment: M voll ="));
  const std::vector<Line> coordinates =
      chromaticity_lines(cells.long_end, "    Farbwertanteile", screen_indent);
  show_lines(session, coordinates);
  long_end.insert(long_end.end(), coordinates.begin(), coordinates.end());
  long_end.push_back({carriage_return});
  write_lines(session, long_end, 242);
}

void hue_equal_results(Session& session, Branch branch) {
  auto& cells = session.cells;
  if (branch == Branch::end_pair) {
    const colour::PigmentChromaticity& chosen = cells.menu_choice == 1 ? cells.short_end : cells.long_end;
    cells.reference_x = chosen.x;
    cells.reference_y = chosen.y;
  }
  const colour::HueEqual hue_equal =
      colour::hue_equal_wavelengths(session.stream, cells.reference_x, cells.reference_y);
  cells.l1 = hue_equal.l1;
  cells.l2 = hue_equal.l2;

  std::vector<Line> hue_equal_lines{
      {text("     Die fartongleiche Wellenlänge ist l1 ="), value(cells.l1)},
      {text("     Die fartongleiche Wellenlänge ist l2 ="), value(cells.l2)}};
  show_empty_lines(session, 2);
  show_lines(session, hue_equal_lines);
  hue_equal_lines.push_back({Item(80, '-')});
  hue_equal_lines.push_back({carriage_return});
  write_lines(session, hue_equal_lines, 311);
}

}  // namespace optcolour::app
