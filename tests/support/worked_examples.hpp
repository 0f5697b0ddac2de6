/*
 * Holds the expected results for the input 600: the screen rows as a terminal shows them, and the
 * record as written to the results file. find_rows finds where the expected rows appear
 * consecutively in captured lines. Tests compare a run against these instead of recomputing the
 * numbers.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace optcolour::testing {

// The screen after the input 600, rows 1 to 23, as the transcript shows them
// (trailing blanks removed).
inline const std::vector<std::string> screen_for_600 = {
    "   Die Grenzwellenlänge ist l = 489.996",
    "   Die kompensative Wellenlänge ist lc = 600",
    "",
    "",
    "   Ergebnis Mittelpigment: X opt =  48.01398",
    "                           Y opt =  79.12761",
    "                           Z opt =  6.335388",
    "   Farbwertanteile",
    "                               x =  .3597173",
    "                               y =  .5928184",
    "",
    "",
    "   Ergebnis Mittelfehlpigment: X opt =  51.98602",
    "                               Y opt =  20.87239",
    "                               Z opt =  93.66461",
    "   Farbwertanteile",
    "                                   x =  .3121852",
    "                                   y =  .1253424",
    "   Farbmoment: M voll = 79.16",
    "",
    "",
    "     Die fartongleiche Wellenlänge ist l1 = 558.706",
    "     Die fartongleiche Wellenlänge ist l2 =-558.706",
};

// The same result as the results file holds it. Lines end in CR LF, and blank lines are CR CR LF.
// Numbers keep a trailing space, l and lc share one line, and there is no Farbmoment line. The
// record ends with a rule of 80 dashes, which lets a reader stop after the first record.
inline const std::string record_for_600 =
    "l= 489.996   lc= 600 \r\n"
    "\r\r\n"
    "   Ergebnis Mittelpigment: X opt =  48.01398 \r\n"
    "                           Y opt =  79.12761 \r\n"
    "                           Z opt =  6.335388 \r\n"
    "   Farbwertanteile\r\n"
    "                               x =  .3597173 \r\n"
    "                               y =  .5928184 \r\n"
    "\r\r\n"
    "   Ergebnis Mittelfehlpigment: X opt =  51.98602 \r\n"
    "                               Y opt =  20.87239 \r\n"
    "                               Z opt =  93.66461 \r\n"
    "   Farbwertanteile\r\n"
    "                                   x =  .3121852 \r\n"
    "                                   y =  .1253424 \r\n"
    "\r\r\n"
    "     Die fartongleiche Wellenl\x84nge ist l1 = 558.706 \r\n"
    "     Die fartongleiche Wellenl\x84nge ist l2 =-558.706 \r\n" +
    std::string(80, '-') + "\r\n"
    "\r\r\n";

// Where the rows follow one another in the transcript, or npos.
inline std::size_t find_rows(const std::vector<std::string>& lines, const std::vector<std::string>& rows) {
  // std::search returns the first place where the rows follow one another. For example, lines
  // {"a","b","c"} and rows {"b","c"} give 1, and empty rows match at once, giving 0.
  const auto found = std::search(lines.begin(), lines.end(), rows.begin(), rows.end());
  // The end iterator is the only failure, so empty rows against empty lines also give npos,
  // because begin equals end.
  return found == lines.end() ? std::string::npos : static_cast<std::size_t>(found - lines.begin());
}

}  // namespace optcolour::testing
