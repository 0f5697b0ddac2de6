#include "app/result_display.hpp"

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

// The rounding of the colour moment is an action of its own: an overflow shows the
// box there, and the moment shown is 0.
void compute_colour_moment(Session& session) {
  const auto moment = colour::colour_moment(session.cells.pigment);
  if (!moment) session.errors.record(console::ErrorCode::overflow);
  session.cells.colour_moment = moment.value_or(0.0f);
  session.errors.end_action(colour_moment_listing);
}

void show_end_pigment_moment_and_chromaticity(Session& session,
                                              const colour::PigmentChromaticity& set) {
  auto& console = session.console;
  show_line(console, {text("    Farbmoment: M voll ="), value(session.cells.colour_moment)});
  show_line(console, {text("    Farbwertanteile")});
  show_line(console, {text("                                 x = "), value(set.x)});
  show_line(console, {text("                                 y = "), value(set.y)});
}

}  // namespace

void middle_pair_results(Session& session) {
  auto& cells = session.cells;
  auto& console = session.console;
  auto& file = session.file;
  const colour::MiddlePair pair = colour::middle_pair(session.stream, cells.l, cells.lc);

  cells.pigment = pair.middle;
  cells.middle = colour::chromaticity(cells.pigment);
  show_empty_lines(session, 2);
  show_line(console, {text("   Ergebnis Mittelpigment: X opt = "), value(cells.pigment.X)});
  show_line(console, {text("                           Y opt = "), value(cells.pigment.Y)});
  show_line(console, {text("                           Z opt = "), value(cells.pigment.Z)});
  show_line(console, {text("   Farbwertanteile")});
  show_line(console, {text("                               x = "), value(cells.middle.x)});
  show_line(console, {text("                               y = "), value(cells.middle.y)});
  file.write_line({text("   Ergebnis Mittelpigment: X opt = "), value(cells.pigment.X)}, 140);
  file.write_line({text("                           Y opt = "), value(cells.pigment.Y)}, 141);
  file.write_line({text("                           Z opt = "), value(cells.pigment.Z)}, 142);
  file.write_line({text("   Farbwertanteile")}, 143);
  file.write_line({text("                               x = "), value(cells.middle.x)}, 144);
  file.write_line({text("                               y = "), value(cells.middle.y)}, 145);
  file.write_line({carriage_return}, 146);

  cells.pigment = pair.middle_gap;
  cells.middle_gap = colour::chromaticity(cells.pigment);
  show_empty_lines(session, 2);
  show_line(console, {text("   Ergebnis Mittelfehlpigment: X opt = "), value(cells.pigment.X)});
  show_line(console, {text("                               Y opt = "), value(cells.pigment.Y)});
  show_line(console, {text("                               Z opt = "), value(cells.pigment.Z)});
  compute_colour_moment(session);
  show_line(console, {text("   Farbwertanteile")});
  show_line(console, {text("                                   x = "), value(cells.middle_gap.x)});
  show_line(console, {text("                                   y = "), value(cells.middle_gap.y)});
  show_line(console, {text("   Farbmoment: M voll ="), value(cells.colour_moment)});
  file.write_line({text("   Ergebnis Mittelfehlpigment: X opt = "), value(cells.pigment.X)}, 165);
  file.write_line({text("                               Y opt = "), value(cells.pigment.Y)}, 166);
  file.write_line({text("                               Z opt = "), value(cells.pigment.Z)}, 167);
  file.write_line({text("   Farbwertanteile")}, 168);
  file.write_line({text("                                   x = "), value(cells.middle_gap.x)}, 169);
  file.write_line({text("                                   y = "), value(cells.middle_gap.y)}, 170);
  file.write_line({carriage_return}, 171);

  cells.reference_x = cells.middle.x;
  cells.reference_y = cells.middle.y;
}

void end_pair_results(Session& session) {
  auto& cells = session.cells;
  auto& console = session.console;
  auto& file = session.file;
  const colour::EndPair pair = colour::end_pair(session.stream, cells.lc);

  cells.pigment = pair.short_end;
  cells.short_end = colour::chromaticity(cells.pigment);
  show_empty_lines(session, 2);
  show_line(console, {text("    Ergebnis Kurzendpigment: X opt = "), value(cells.pigment.X)});
  show_line(console, {text("                             Y opt = "), value(cells.pigment.Y)});
  show_line(console, {text("                             Z opt = "), value(cells.pigment.Z)});
  compute_colour_moment(session);
  show_end_pigment_moment_and_chromaticity(session, cells.short_end);
  file.write_line({text("    Ergebnis Kurzendpigment: X opt = "), value(cells.pigment.X)}, 215);
  file.write_line({text("                             Y opt = "), value(cells.pigment.Y)}, 216);
  file.write_line({text("                             Z opt = "), value(cells.pigment.Z)}, 217);
  show_line(console, {text("    Farbmoment: M voll ="), value(cells.colour_moment)});
  file.write_line({text("   Farbwertanteile")}, 222);
  file.write_line({text("                                x = "), value(cells.short_end.x)}, 223);
  file.write_line({text("                                y = "), value(cells.short_end.y)}, 224);
  file.write_line({carriage_return}, 225);

  cells.pigment = pair.long_end;
  cells.long_end = colour::chromaticity(cells.pigment);
  show_empty_lines(session, 1);
  show_line(console, {text("    Ergebnis Langendpigment: X opt = "), value(cells.pigment.X)});
  show_line(console, {text("                             Y opt = "), value(cells.pigment.Y)});
  show_line(console, {text("                             Z opt = "), value(cells.pigment.Z)});
  compute_colour_moment(session);
  show_end_pigment_moment_and_chromaticity(session, cells.long_end);
  file.write_line({text("    Ergebnis Langendpigment: X opt = "), value(cells.pigment.X)}, 242);
  file.write_line({text("                             Y opt = "), value(cells.pigment.Y)}, 243);
  file.write_line({text("                             Z opt = "), value(cells.pigment.Z)}, 244);
  file.write_line({text("    Farbwertanteile")}, 245);
  file.write_line({text("                                 x = "), value(cells.long_end.x)}, 246);
  file.write_line({text("                                 y = "), value(cells.long_end.y)}, 247);
  file.write_line({carriage_return}, 248);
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

  const Line l1_line{text("     Die fartongleiche Wellenlänge ist l1 ="), value(cells.l1)};
  const Line l2_line{text("     Die fartongleiche Wellenlänge ist l2 ="), value(cells.l2)};
  show_empty_lines(session, 2);
  show_line(session.console, l1_line);
  show_line(session.console, l2_line);
  session.file.write_line(l1_line, 311);
  session.file.write_line(l2_line, 312);
  session.file.write_line({Item(80, '-')}, 313);
  session.file.write_line({carriage_return}, 314);
}

}  // namespace optcolour::app
