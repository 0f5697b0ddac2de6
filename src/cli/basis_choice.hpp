#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "cli/command_line.hpp"
#include "colour/basis.hpp"

namespace optcolour::cli {

// The basis the command line asks for, built once: the classic tables, or the CIE
// functions of its observer under its illuminant (E unless named). Anything wrong with
// the illuminant is found here, before any mode starts, as the one line that says what
// (without "optcolour: "). What is said about how a user's lamp file was filled in goes
// to standard error here, one line each, before any mode starts.
std::variant<std::unique_ptr<const colour::Basis>, std::string> chosen_basis(const Request& request);

// The one line a mode refuses a basis with, naming the mode as every refusal does:
//   "optcolour table: unknown illuminant 'D66': …\n", "optcolour: …\n" in the dialogue
std::string basis_refusal_line(Mode mode, std::string_view problem);

// What --list-illuminants prints: each built-in illuminant under its group's heading, the
// range of the data it is made from and its white point under the request's observer.
//   "  D65      300-830 nm  0.31272  0.32903\n"
std::string illuminant_list(const Request& request);

}  // namespace optcolour::cli
