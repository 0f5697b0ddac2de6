/*
 * Describes one calculation's output as a Display, an ordered list of steps: lines for the screen,
 * numbered lines for the results file, and failures to report. pigment_display picks the layout by
 * branch; hue_equal_display adds l1 and l2. The screen gets blank lines and colour moments; the
 * file has neither and closes groups with a lone CR line.
 */
#include "app/result_display.hpp"

#include <string>
#include <string_view>

namespace optcolour::app {
namespace {

// A group in the results file ends with a line holding a lone CR.
const Line carriage_return_line{"\r"};

// A label placed so that its "=" stands under the "=" of the line above:
// under("   Ergebnis Mittelpigment: X opt = ", "x = ") is 31 blanks and "x = ".
Item under(std::string_view line_above, std::string_view label) {
  // The label's '=' column is subtracted from the line above's, so line_above must hold its '=' at
  // or after the label's; in the example 33 minus 2 gives 31.
  const std::size_t indent = line_above.find('=') - label.find('=');
  return text(std::string(indent, ' ') + std::string(label));
}

std::vector<Line> empty_lines(int count) { return std::vector<Line>(count); }

std::vector<Line> joined(std::vector<Line> first, const std::vector<Line>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::vector<Line> with_carriage_return(std::vector<Line> group) {
  group.push_back(carriage_return_line);
  return group;
}

// The three tristimulus lines of a pigment, under its heading with "X opt = ".
std::vector<Line> tristimulus_lines(const colour::Tristimulus& pigment, std::string_view heading) {
  // The heading itself ends in "X opt = ", so X follows it on the same line and Y and Z line up
  // beneath.
  return {{text(heading), value(pigment.X)},
          {under(heading, "Y opt = "), value(pigment.Y)},
          {under(heading, "Z opt = "), value(pigment.Z)}};
}

// "Farbwertanteile" and the pigment's x and y, their "=" under the one of line_above.
std::vector<Line> chromaticity_lines(const colour::PigmentChromaticity& chromaticity,
                                     std::string_view heading, std::string_view line_above) {
  // The heading stands alone; x and y align with line_above, since the heading has no '='.
  return {{text(heading)},
          {under(line_above, "x = "), value(chromaticity.x)},
          {under(line_above, "y = "), value(chromaticity.y)}};
}

// The moment shown is 0 where its rounding overflowed; the box has said so just before.
Line moment_line(const colour::Pigment& pigment, std::string_view label) {
  // An empty moment is the overflow case; 0 is shown in its place.
  return {text(label), value(pigment.colour_moment.value_or(0.0f))};
}

void report_lookup_failures(Display& display, const colour::Calculation& calculation) {
  for (const colour::Failure& failure : calculation.lookup_failures) {
    display.push_back(ReportFailure{failure});
  }
}

// Only a moment that overflowed adds a report step.
void report_moment_overflow(Display& display, const colour::Pigment& pigment) {
  if (!pigment.colour_moment) display.push_back(ReportFailure{colour::colour_moment_overflow});
}

std::vector<Line> wavelength_lines(float l, float lc) {
  return {{text("   Die Grenzwellenlänge ist l ="), value(l)},
          {text("   Die kompensative Wellenlänge ist lc ="), value(lc)}};
}

Display middle_pair_display(const colour::Calculation& calculation) {
  const float l = calculation.l;
  const float lc = calculation.lc;
  const colour::Pigment& middle = calculation.first;
  const colour::Pigment& middle_gap = calculation.second;

  Display display;
  // Wavelength lines come first on screen and in the file, then any lookup failures, then the
  // pigments.
  display.push_back(ShowLines{wavelength_lines(l, lc)});
  display.push_back(WriteLines{
      with_carriage_return({{text("l="), value(l), text("  lc="), value(lc)}}), 86});
  report_lookup_failures(display, calculation);

  const std::string_view middle_heading = "   Ergebnis Mittelpigment: X opt = ";
  const std::vector<Line> middle_lines =
      joined(tristimulus_lines(middle.tristimulus, middle_heading),
             chromaticity_lines(middle.chromaticity, "   Farbwertanteile", middle_heading));
  // The screen gets two blank lines before the middle pigment; the file gets the same lines
  // without them, closed by the CR line.
  display.push_back(ShowLines{joined(empty_lines(2), middle_lines)});
  display.push_back(WriteLines{with_carriage_return(middle_lines), 140});

  const std::string_view gap_heading = "   Ergebnis Mittelfehlpigment: X opt = ";
  const std::vector<Line> gap_tristimulus = tristimulus_lines(middle_gap.tristimulus, gap_heading);
  const std::vector<Line> gap_chromaticity =
      chromaticity_lines(middle_gap.chromaticity, "   Farbwertanteile", gap_heading);
  display.push_back(ShowLines{joined(empty_lines(2), gap_tristimulus)});
  // The overflow report sits between the gap pigment's tristimulus lines and its moment, so the
  // box comes up just before the 0 is shown.
  report_moment_overflow(display, middle_gap);
  display.push_back(ShowLines{
      joined(gap_chromaticity, {moment_line(middle_gap, "   Farbmoment: M voll =")})});
  // The colour moment is not written to the file.
  display.push_back(WriteLines{with_carriage_return(joined(gap_tristimulus, gap_chromaticity)), 165});
  return display;
}

// The screen shows an end pigment's moment before its chromaticity (the short-end
// pigment's after it once more); the results file has no moments and indents the
// short-end pigment's chromaticity one blank less than the screen.
Display end_pair_display(const colour::Calculation& calculation, float last_pair_l) {
  const float lc = calculation.lc;
  const colour::Pigment& short_end = calculation.first;
  const colour::Pigment& long_end = calculation.second;

  Display display;
  // The l shown is last_pair_l, the l of the last middle pair, not one from this calculation.
  display.push_back(ShowLines{wavelength_lines(last_pair_l, lc)});
  display.push_back(WriteLines{
      with_carriage_return({{text("      l="), value(last_pair_l), text("  lc="), value(lc)}}),
      185});
  report_lookup_failures(display, calculation);

  const std::string_view short_heading = "    Ergebnis Kurzendpigment: X opt = ";
  const std::vector<Line> short_tristimulus = tristimulus_lines(short_end.tristimulus, short_heading);
  const Line short_moment = moment_line(short_end, "    Farbmoment: M voll =");
  display.push_back(ShowLines{joined(empty_lines(2), short_tristimulus)});
  report_moment_overflow(display, short_end);
  display.push_back(ShowLines{joined(
      {short_moment},
      chromaticity_lines(short_end.chromaticity, "    Farbwertanteile", short_heading))});
  // Written without a CR, so these lines and the short-end chromaticity below form one group in
  // the file.
  display.push_back(WriteLines{short_tristimulus, 215});
  display.push_back(ShowLines{{short_moment}});
  // Dropping the heading's first blank moves its '=' one column left, indenting the file's x and y
  // one blank less than the screen's.
  const std::string short_heading_one_blank_less(short_heading.substr(1));
  display.push_back(WriteLines{
      with_carriage_return(
          chromaticity_lines(short_end.chromaticity, "   Farbwertanteile", short_heading_one_blank_less)),
      222});

  const std::string_view long_heading = "    Ergebnis Langendpigment: X opt = ";
  const std::vector<Line> long_tristimulus = tristimulus_lines(long_end.tristimulus, long_heading);
  const std::vector<Line> long_chromaticity =
      chromaticity_lines(long_end.chromaticity, "    Farbwertanteile", long_heading);
  // Only one blank line separates the long-end pigment from the short-end one on screen.
  display.push_back(ShowLines{joined(empty_lines(1), long_tristimulus)});
  report_moment_overflow(display, long_end);
  display.push_back(
      ShowLines{joined({moment_line(long_end, "    Farbmoment: M voll =")}, long_chromaticity)});
  display.push_back(
      WriteLines{with_carriage_return(joined(long_tristimulus, long_chromaticity)), 242});
  return display;
}

}  // namespace

Display pigment_display(const colour::Calculation& calculation, float last_pair_l) {
  // Any branch other than pair takes the end-pigment layout.
  if (calculation.branch == colour::Branch::pair) return middle_pair_display(calculation);
  return end_pair_display(calculation, last_pair_l);
}

Display hue_equal_display(const colour::HueEqual& hue_equal) {
  const std::vector<Line> lines{
      {text("     Die fartongleiche Wellenlänge ist l1 ="), value(hue_equal.l1)},
      {text("     Die fartongleiche Wellenlänge ist l2 ="), value(hue_equal.l2)}};
  // The file's group ends with the Item(80, '-') line after l2 and then the lone CR; the screen
  // gets two blank lines before l1 instead.
  return {ShowLines{joined(empty_lines(2), lines)},
          WriteLines{with_carriage_return(joined(lines, {{Item(80, '-')}})), 311}};
}

}  // namespace optcolour::app
