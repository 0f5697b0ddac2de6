/*
 * Writes text to standard output, reporting any failure except a closed reader as the system's
 * message.
 */
#include "plot/file_writing.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "output/write_all.hpp"

namespace optcolour::plot {

std::optional<std::string> write_standard_output(std::string_view text) {
  // Ignored for the whole process, so a closed pipe makes the write fail with EPIPE instead of
  // ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  const int error = output::write_all(STDOUT_FILENO, text);
  if (error != 0 && error != EPIPE) return std::strerror(error);
  return std::nullopt;
}

}  // namespace optcolour::plot
