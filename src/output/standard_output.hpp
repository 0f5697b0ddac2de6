#pragma once

#include <string_view>

namespace optcolour::output {

// The one rule for how writing standard output ends a mode, given the errno of the
// write that failed (0 when everything went out):
//   0      -> 0
//   EPIPE  -> 0, nothing said: the reader has all it wanted
//   ENOSPC -> 1, after one line on standard error:
//     standard_output_status("table", "the table", ENOSPC)
//       "optcolour table: cannot write the table to standard output: No space left on device\n"
//     standard_output_status("", "the screen", EIO)
//       "optcolour: cannot write the screen to standard output: Input/output error\n"
int standard_output_status(std::string_view mode, std::string_view what, int error);

}  // namespace optcolour::output
