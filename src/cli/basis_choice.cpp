/*
 * Builds the basis a request names, and the text that --list-illuminants prints. chosen_basis
 * gives the classic tables unless the request is on the CIE functions; otherwise named_basis
 * builds the observer's functions under the named illuminant, with the request's interpolation.
 * The notes it gathers go to standard error before the basis is handed back. illuminant_list
 * prints either one illuminant's white, or every built-in illuminant with its white point.
 */
#include "cli/basis_choice.hpp"

#include <unistd.h>

#include <cstdio>

#include "cie/cie_basis.hpp"
#include "cie/built_in_illuminants.hpp"
#include "cie/named_basis.hpp"
#include "classic/classic_basis.hpp"
#include "numbers/shortest_text.hpp"
#include "output/refusal.hpp"
#include "output/write_all.hpp"

namespace optcolour::cli {

std::variant<std::unique_ptr<const colour::Basis>, std::string> chosen_basis(const Request& request) {
  if (!request.cie) return std::make_unique<const classic::ClassicBasis>();
  std::vector<std::string> notes;
  // With no illuminant named, "E" is asked for.
  auto basis = cie::named_basis(*request.observer, request.illuminant.value_or("E"), request.interpolation, &notes);
  // A problem goes back as its words alone; main adds the mode's refusal framing.
  if (auto* problem = std::get_if<std::string>(&basis)) return std::move(*problem);
  // How a user's spectrum was filled in is said before anything is computed from it.
  for (const std::string& note : notes) output::write_all(STDERR_FILENO, output::note_line(mode_name(request.mode), note));
  // The built basis is moved out and handed back as a pointer to the general const Basis.
  return std::unique_ptr<const colour::Basis>(std::move(std::get<0>(basis)));
}

std::string basis_refusal_line(Mode mode, std::string_view problem) {
  return output::refusal_line(mode_name(mode), problem);
}

std::variant<std::string, BasisProblem> illuminant_list(const Request& request) {
  const cie::Observer& observer = *request.observer;
  if (request.illuminant) {
    const auto basis = cie::named_basis(observer, *request.illuminant);
    // Only the problem's words are kept, wrapped so the variant can tell it from the text.
    if (const auto* problem = std::get_if<std::string>(&basis)) return BasisProblem{*problem};
    const cie::CieBasis& chosen = *std::get<0>(basis);
    const colour::ExtendedTristimulus white = chosen.white();
    const colour::Chromaticity point = chosen.white_point();
    // The header ends in a newline and one space; each value below adds one more space, so the
    // number line begins with two spaces.
    std::string line = "White of " + std::string(chosen.facts().name) + " (X Y Z x y):\n ";
    // Five values in a row: X, Y and Z of the white, then the white point's x and y.
    for (const double value : {stored_double(white.X), stored_double(white.Y), stored_double(white.Z), point.x, point.y}) {
      line += ' ';
      numbers::append_shortest_text(line, value);
    }
    line += '\n';
    return line;
  }
  std::string list = "Illuminants under the " + std::string(observer.title) + " observer (white point x, y):\n";
  std::string_view group;
  for (const cie::BuiltInIlluminant& built_in : cie::built_in_illuminants()) {
    // A heading is written whenever the group differs from the previous entry's. The group starts
    // empty, so a heading opens the list. Entries of one group share a heading only if they are
    // adjacent.
    if (built_in.group != group) {
      group = built_in.group;
      list.append(group).append(":\n");
    }
    const auto illuminant = cie::built_in_illuminant(built_in.name, observer.grid());
    const auto basis = cie::CieBasis::make(observer, *illuminant);
    const colour::Chromaticity white = std::get<0>(basis)->white_point();
    char line[80];
    // The name is padded to eight columns and the range to three digits a side. snprintf cuts a
    // longer line at 79 characters.
    std::snprintf(line, sizeof line, "  %-8s %3d-%3d nm  %.5f  %.5f\n", std::string(built_in.name).c_str(),
                  built_in.source_first_nm, built_in.source_last_nm, white.x, white.y);
    list += line;
  }
  // After the built-ins, the other forms an illuminant may take are named.
  list += "and daylight of a correlated colour temperature, D4000K ... D25000K;\n"
          "a Planckian radiator of a temperature, P1000K ... P25000K;\n"
          "or a file of lines \"wavelength value\" covering at least 400-700 nm.\n";
  return list;
}

}  // namespace optcolour::cli
