#include "cli/results_check.hpp"

#include <sys/stat.h>

#include <string_view>

#include "cie/illuminant_choice.hpp"
#include "output/refusal.hpp"

namespace optcolour::cli {
namespace {

// A name the illuminants are chosen by before any file: a built-in one, or a daylight
// ("D5000K").
bool names_no_file(std::string_view illuminant) {
  for (const cie::BuiltInIlluminant& built_in : cie::built_in_illuminants()) {
    if (built_in.name == illuminant) return true;
  }
  return illuminant.size() >= 3 && illuminant.front() == 'D' && illuminant.back() == 'K' &&
         illuminant.substr(1, illuminant.size() - 2).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> results_problem(const Request& request) {
  if (request.mode != Mode::dialogue || !request.results || !request.illuminant) return std::nullopt;
  if (names_no_file(*request.illuminant)) return std::nullopt;
  struct stat results {}, illuminant {};
  if (stat(request.results->c_str(), &results) != 0 || stat(request.illuminant->c_str(), &illuminant) != 0) {
    return std::nullopt;
  }
  if (results.st_dev != illuminant.st_dev || results.st_ino != illuminant.st_ino) return std::nullopt;
  return "--results " + output::quoted(*request.results) + " is the illuminant file";
}

}  // namespace optcolour::cli
