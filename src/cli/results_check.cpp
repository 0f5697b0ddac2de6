/*
 * Refuses a dialogue whose --results file is the same filesystem object as its --illuminant file,
 * comparing stat's device and inode so differing names still match.
 */
#include "cli/results_check.hpp"

#include <sys/stat.h>

#include "cie/illuminant_choice.hpp"
#include "output/refusal.hpp"

namespace optcolour::cli {

std::optional<std::string> results_problem(const Request& request) {
  if (request.mode != Mode::dialogue || !request.results || !request.illuminant) return std::nullopt;
  if (!cie::names_a_file(*request.illuminant)) return std::nullopt;
  struct stat results {}, illuminant {};
  // When either stat fails, for example a results file not yet created, there is nothing to
  // compare and no refusal is made.
  if (stat(request.results->c_str(), &results) != 0 || stat(request.illuminant->c_str(), &illuminant) != 0) {
    return std::nullopt;
  }
  if (results.st_dev != illuminant.st_dev || results.st_ino != illuminant.st_ino) return std::nullopt;
  return "--results " + output::quoted(*request.results) + " is the illuminant file";
}

}  // namespace optcolour::cli
