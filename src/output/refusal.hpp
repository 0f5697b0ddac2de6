#pragma once

#include <string>
#include <string_view>

namespace optcolour::output {

// Arguments that ask for nothing sensible end the program with this status, after one
// line on standard error and nothing else done.
inline constexpr int refusal_status = 2;

// The one line every mode refuses its arguments with:
//   refusal_line("table", "STEP '0' must be positive")
//     -> "optcolour table: STEP '0' must be positive (see optcolour table --help)\n"
//   refusal_line("", "unknown option '--x'") -> "optcolour: unknown option '--x' (see optcolour --help)\n"
// Control characters in the problem are escaped as quoted() escapes them.
std::string refusal_line(std::string_view mode, std::string_view problem);

// An argument as a refusal quotes it: control characters escaped, so the line stays one
// line and sends the terminal nothing, and a long one shortened.
//   quoted("--a\nb") -> "'--a\\nb'"
std::string quoted(std::string_view argument);

// Writes the refusal line to standard error.
void refuse(std::string_view mode, std::string_view problem);

}  // namespace optcolour::output
