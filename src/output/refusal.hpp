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
// Bytes in the problem are escaped as shown() escapes them (the problem is not cut).
std::string refusal_line(std::string_view mode, std::string_view problem);

// A note on what the program made of the user's input, which it then goes on with:
//   note_line("limits", "lamp.tsv: 2 negative values counted as 0")
//     -> "optcolour limits: lamp.tsv: 2 negative values counted as 0\n"
std::string note_line(std::string_view mode, std::string_view note);

// The text with every byte that is not printable ASCII written as an escape: "\n",
// "\t", "\x1b", "\xc3\xa9".
std::string escaped(std::string_view text);

// A name or a line from outside as every message shows it: each byte that is not
// printable ASCII escaped (control characters, DEL and every byte from 0x80 up), so the
// message stays one line and sends the terminal nothing, and cut after 60 bytes.
//   shown("col\x1b]0;x\a.txt") -> "col\\x1b]0;x\\x07.txt"   shown("é") -> "\\xc3\\xa9"
std::string shown(std::string_view text);

// The same in quotes, as a refusal quotes an argument; a bad line of a file is cut
// shorter than a name, after its first `longest` bytes.
//   quoted("--a\nb") -> "'--a\\nb'"     quoted("500,xyz", 5) -> "'500,x...'"
inline constexpr std::size_t longest_shown = 60;
std::string quoted(std::string_view text, std::size_t longest = longest_shown);

// Writes the refusal line to standard error.
void refuse(std::string_view mode, std::string_view problem);

}  // namespace optcolour::output
