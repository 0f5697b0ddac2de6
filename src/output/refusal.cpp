#include "output/refusal.hpp"

#include <unistd.h>

#include "output/write_all.hpp"

namespace optcolour::output {

std::string refusal_line(std::string_view mode, std::string_view problem) {
  const std::string command = mode.empty() ? "optcolour" : "optcolour " + std::string(mode);
  std::string line = command + ": ";
  line.append(problem).append(" (see ").append(command).append(" --help)\n");
  return line;
}

void refuse(std::string_view mode, std::string_view problem) {
  // Standard error is the last resort: nothing is left to tell if it fails.
  write_all(STDERR_FILENO, refusal_line(mode, problem));
}

}  // namespace optcolour::output
