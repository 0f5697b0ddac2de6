// How writing standard output ends a mode: the status and the one line on standard
// error, read back from a file that stands in for standard error.
#include "output/standard_output.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace optcolour::output {
namespace {

struct Ending {
  int status;
  std::string errors;
};

// Runs standard_output_status with standard error pointed at a temporary file and returns its
// status and what it wrote there. The real descriptor is saved with dup and put back before the
// test reads, so the test framework's own messages still reach the terminal. pread from offset 0
// reads the written bytes whatever position the writes left; at most 512 bytes are kept.
Ending ending(const char* mode, const char* what, int error) {
  std::FILE* file = std::tmpfile();
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(file), STDERR_FILENO);
  Ending end{standard_output_status(mode, what, error), ""};
  dup2(saved, STDERR_FILENO);
  close(saved);
  char bytes[512];
  const ssize_t count = pread(fileno(file), bytes, sizeof bytes, 0);
  if (count > 0) end.errors.assign(bytes, static_cast<std::size_t>(count));
  std::fclose(file);
  return end;
}

// The arguments passed to standard_output_status, then the status and standard-error text expected
// back.
struct Case {
  const char* mode;
  const char* what;
  int error;
  int status;
  const char* errors;
};

// An error of 0 or EPIPE ends with status 0 and nothing written. Any other errno gives status 1
// and one line holding the system's message for it, with the mode after "optcolour" only when the
// mode is not empty.
TEST(StandardOutputStatus, AGoneReaderIsAQuietEndAnyOtherFailureAnErrorWithOneLine) {
  const Case cases[] = {
      {"table", "the table", 0, 0, ""},
      {"table", "the table", EPIPE, 0, ""},
      {"table", "the table", ENOSPC, 1,
       "optcolour table: cannot write the table to standard output: No space left on device\n"},
      {"plot", "the picture", EBADF, 1,
       "optcolour plot: cannot write the picture to standard output: Bad file descriptor\n"},
      {"", "the screen", EIO, 1,
       "optcolour: cannot write the screen to standard output: Input/output error\n"},
      {"", "the help", EAGAIN, 1,
       "optcolour: cannot write the help to standard output: Resource temporarily unavailable\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.what + " errno " + std::to_string(c.error));
    const Ending end = ending(c.mode, c.what, c.error);
    EXPECT_EQ(end.status, c.status);
    EXPECT_EQ(end.errors, c.errors);
  }
}

}  // namespace
}  // namespace optcolour::output
