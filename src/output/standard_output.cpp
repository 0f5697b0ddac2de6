#include "output/standard_output.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "output/write_all.hpp"

namespace optcolour::output {

int standard_output_status(std::string_view mode, std::string_view what, int error) {
  if (error == 0 || error == EPIPE) return 0;
  std::string line = mode.empty() ? "optcolour" : "optcolour " + std::string(mode);
  line.append(": cannot write ").append(what).append(" to standard output: ");
  line.append(std::strerror(error)).append("\n");
  // Standard error is the last resort: nothing is left to tell if it fails.
  write_all(STDERR_FILENO, line);
  return 1;
}

}  // namespace optcolour::output
