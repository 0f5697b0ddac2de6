/*
 * Builds the result display of a calculation as a list of steps (show lines, write lines to the
 * results file, report a failure) that the dialogue performs in order. The labels are converted to
 * code page 437 once, on first use, and shared by every display. A group of lines is built once;
 * the screen gets it after blank lines, and the results file gets the same lines closed by a
 * lone-CR line. Each write step carries the listing number that an error box names if a line of it
 * fails.
 */
#include "dialogue/result_display.hpp"

#include <string>
#include <string_view>

namespace optcolour::dialogue {
namespace {

// A group in the results file ends with a line holding a lone CR.
const Line carriage_return_line{"\r"};

// A label placed so that its "=" stands under the "=" of the line above:
// under("   Ergebnis Mittelpigment: X opt = ", "x = ") is 31 blanks and "x = ".
Item under(std::string_view line_above, std::string_view label) {
  // Both texts must hold an "=", and the label's must not stand further right, since the blanks
  // are the unsigned difference of the positions; "Y opt = " under the middle heading gets 33 − 6
  // = 27 blanks.
  const std::size_t indent = line_above.find('=') - label.find('=');
  return text(std::string(indent, ' ') + std::string(label));
}

struct TristimulusLabels {
  Item X;
  Item Y;
  Item Z;
};

// The heading with "X opt = ", and "Y opt = ", "Z opt = " under it.
TristimulusLabels tristimulus_labels(std::string_view heading) {
  // The heading itself carries "X opt = ", so only the Y and Z labels need aligning.
  return {text(heading), under(heading, "Y opt = "), under(heading, "Z opt = ")};
}

struct ChromaticityLabels {
  Item heading;
  Item x;
  Item y;
};

// "Farbwertanteile" and "x = ", "y = " with their "=" under the one of line_above.
ChromaticityLabels chromaticity_labels(std::string_view heading, std::string_view line_above) {
  // The heading stands alone on its line; x and y align with line_above (the pigment's tristimulus
  // heading), not with this heading.
  return {text(heading), under(line_above, "x = "), under(line_above, "y = ")};
}

// The literal texts of the result display, converted to code page 437 once.
struct Labels {
  Item l;
  Item lc;
  Item pair_l;
  Item end_l;
  Item pair_lc;
  TristimulusLabels middle;
  ChromaticityLabels middle_chromaticity;
  TristimulusLabels middle_gap;
  ChromaticityLabels middle_gap_chromaticity;
  Item pair_moment;
  TristimulusLabels short_end;
  ChromaticityLabels short_end_chromaticity;
  // The results file indents the short-end pigment's chromaticity one blank less
  // than the screen.
  ChromaticityLabels short_end_chromaticity_in_file;
  TristimulusLabels long_end;
  ChromaticityLabels long_end_chromaticity;
  Item end_moment;
  Item l1;
  Item l2;
  Item rule;
};

const Labels& labels() {
  // The initialisers follow the order of the fields of Labels. The short-end chromaticity for the
  // file aligns with its heading less the first blank, one column left of the screen's.
  static const Labels converted = [] {
    const std::string_view middle = "   Ergebnis Mittelpigment: X opt = ";
    const std::string_view middle_gap = "   Ergebnis Mittelfehlpigment: X opt = ";
    const std::string_view short_end = "    Ergebnis Kurzendpigment: X opt = ";
    const std::string_view long_end = "    Ergebnis Langendpigment: X opt = ";
    return Labels{
        text("   Die Grenzwellenlänge ist l ="),
        text("   Die kompensative Wellenlänge ist lc ="),
        text("l="),
        text("      l="),
        text("  lc="),
        tristimulus_labels(middle),
        chromaticity_labels("   Farbwertanteile", middle),
        tristimulus_labels(middle_gap),
        chromaticity_labels("   Farbwertanteile", middle_gap),
        text("   Farbmoment: M voll ="),
        tristimulus_labels(short_end),
        chromaticity_labels("    Farbwertanteile", short_end),
        chromaticity_labels("   Farbwertanteile", short_end.substr(1)),
        tristimulus_labels(long_end),
        chromaticity_labels("    Farbwertanteile", long_end),
        text("    Farbmoment: M voll ="),
        text("     Die fartongleiche Wellenlänge ist l1 ="),
        text("     Die fartongleiche Wellenlänge ist l2 ="),
        Item(80, '-'),
    };
  }();
  return converted;
}

// Each of the count lines holds no items; shown or written, it is an empty line.
std::vector<Line> empty_lines(int count) { return std::vector<Line>(count); }

// The first group is taken by value, so temporaries move in; the second is appended after it in
// order.
std::vector<Line> joined(std::vector<Line> first, const std::vector<Line>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// In the file the lone CR is followed by the CR LF that ends every line.
std::vector<Line> with_carriage_return(std::vector<Line> group) {
  group.push_back(carriage_return_line);
  return group;
}

std::vector<Line> tristimulus_lines(const colour::Tristimulus& pigment,
                                    const TristimulusLabels& label) {
  // Each line is a label and a value item, so each ends in the value's blank.
  return {{label.X, value(pigment.X)}, {label.Y, value(pigment.Y)}, {label.Z, value(pigment.Z)}};
}

std::vector<Line> chromaticity_lines(const colour::PigmentChromaticity& chromaticity,
                                     const ChromaticityLabels& label) {
  return {{label.heading}, {label.x, value(chromaticity.x)}, {label.y, value(chromaticity.y)}};
}

// The moment shown is 0 where its rounding overflowed; the box has said so just before.
Line moment_line(const colour::Pigment& pigment, const Item& label) {
  return {label, value(pigment.colour_moment.value_or(0.0f))};
}

// Each lookup failure becomes a box right after the wavelength lines, in the order the calculation
// holds them.
void report_lookup_failures(Display& display, const colour::Calculation& calculation) {
  for (const colour::Failure& failure : calculation.lookup_failures) {
    display.push_back(ReportFailure{failure});
  }
}

void report_moment_overflow(Display& display, const colour::Pigment& pigment) {
  // An empty moment means its rounding overflowed; this box step comes before the step that shows
  // the 0.
  if (!pigment.colour_moment) display.push_back(ReportFailure{colour::colour_moment_overflow});
}

std::vector<Line> wavelength_lines(float l, float lc) {
  // The screen alone gets these two lines; the file has its own one-line form.
  return {{labels().l, value(l)}, {labels().lc, value(lc)}};
}

Display middle_pair_display(const colour::Calculation& calculation) {
  const Labels& label = labels();
  const float l = calculation.l;
  const float lc = calculation.lc;
  const colour::Pigment& middle = calculation.first;
  const colour::Pigment& middle_gap = calculation.second;

  Display display;
  display.push_back(ShowLines{wavelength_lines(l, lc)});
  // The file holds l and lc on one line, listing 86, with the CR line at 87.
  display.push_back(
      WriteLines{with_carriage_return({{label.pair_l, value(l), label.pair_lc, value(lc)}}), 86});
  report_lookup_failures(display, calculation);

  const std::vector<Line> middle_lines =
      joined(tristimulus_lines(middle.tristimulus, label.middle),
             chromaticity_lines(middle.chromaticity, label.middle_chromaticity));
  // The screen gets two empty lines before the middle pigment; the file gets the same six lines
  // without them, from listing 140.
  display.push_back(ShowLines{joined(empty_lines(2), middle_lines)});
  display.push_back(WriteLines{with_carriage_return(middle_lines), 140});

  const std::vector<Line> gap_tristimulus = tristimulus_lines(middle_gap.tristimulus, label.middle_gap);
  const std::vector<Line> gap_chromaticity =
      chromaticity_lines(middle_gap.chromaticity, label.middle_gap_chromaticity);
  display.push_back(ShowLines{joined(empty_lines(2), gap_tristimulus)});
  // Placed between the gap pigment's tristimulus and its chromaticity, so any overflow box comes
  // just before the moment line.
  report_moment_overflow(display, middle_gap);
  display.push_back(ShowLines{joined(gap_chromaticity, {moment_line(middle_gap, label.pair_moment)})});
  // The colour moment is not written to the file.
  display.push_back(WriteLines{with_carriage_return(joined(gap_tristimulus, gap_chromaticity)), 165});
  return display;
}

// The screen shows an end pigment's moment before its chromaticity (the short-end
// pigment's after it once more); the results file has no moments and indents the
// short-end pigment's chromaticity one blank less than the screen.
Display end_pair_display(const colour::Calculation& calculation, float last_pair_l) {
  const Labels& label = labels();
  const float lc = calculation.lc;
  const colour::Pigment& short_end = calculation.first;
  const colour::Pigment& long_end = calculation.second;

  Display display;
  // The end-pigment branch shows the l of the last pair (last_pair_l), not an l of its own.
  display.push_back(ShowLines{wavelength_lines(last_pair_l, lc)});
  display.push_back(WriteLines{
      with_carriage_return({{label.end_l, value(last_pair_l), label.pair_lc, value(lc)}}), 185});
  report_lookup_failures(display, calculation);

  const std::vector<Line> short_tristimulus = tristimulus_lines(short_end.tristimulus, label.short_end);
  // Built once because the screen shows this moment twice.
  const Line short_moment = moment_line(short_end, label.end_moment);
  display.push_back(ShowLines{joined(empty_lines(2), short_tristimulus)});
  report_moment_overflow(display, short_end);
  display.push_back(ShowLines{
      joined({short_moment}, chromaticity_lines(short_end.chromaticity, label.short_end_chromaticity))});
  // The file's three tristimulus lines (listings 215 to 217) are written after the screen has
  // shown them with the moment and chromaticity.
  display.push_back(WriteLines{short_tristimulus, 215});
  display.push_back(ShowLines{{short_moment}});
  // The short-end chromaticity goes to the file with its own labels, from listing 222, after the
  // moment is shown again.
  display.push_back(WriteLines{
      with_carriage_return(
          chromaticity_lines(short_end.chromaticity, label.short_end_chromaticity_in_file)),
      222});

  const std::vector<Line> long_tristimulus = tristimulus_lines(long_end.tristimulus, label.long_end);
  const std::vector<Line> long_chromaticity =
      chromaticity_lines(long_end.chromaticity, label.long_end_chromaticity);
  // One empty line, not two, separates the long-end pigment from the short-end one.
  display.push_back(ShowLines{joined(empty_lines(1), long_tristimulus)});
  report_moment_overflow(display, long_end);
  display.push_back(ShowLines{joined({moment_line(long_end, label.end_moment)}, long_chromaticity)});
  display.push_back(
      WriteLines{with_carriage_return(joined(long_tristimulus, long_chromaticity)), 242});
  return display;
}

}  // namespace

Display pigment_display(const colour::Calculation& calculation, float last_pair_l) {
  // Any branch but a pair is shown as the end-pigment branch.
  if (calculation.branch == colour::Branch::pair) return middle_pair_display(calculation);
  return end_pair_display(calculation, last_pair_l);
}

Display hue_equal_display(const colour::HueEqual& hue_equal) {
  const Labels& label = labels();
  const std::vector<Line> lines{{label.l1, value(hue_equal.l1)}, {label.l2, value(hue_equal.l2)}};
  // The file closes the record with l1, l2 and a rule of 80 dashes from listing 311, then the CR
  // line; the screen shows no rule.
  return {ShowLines{joined(empty_lines(2), lines)},
          WriteLines{with_carriage_return(joined(lines, {{label.rule}})), 311}};
}

}  // namespace optcolour::dialogue
