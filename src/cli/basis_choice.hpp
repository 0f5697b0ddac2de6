#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "cli/command_line.hpp"
#include "colour/basis.hpp"

namespace optcolour::cli {

// What is wrong with the basis a command line names.
struct BasisProblem {
  std::string words;
};

// The basis the command line asks for, built once: the classic tables, or the CIE
// functions of its observer under its illuminant (E unless named). Anything wrong with
// the illuminant is found here, before any mode starts, as the one line that says what
// (without "optcolour: "). What is said about how a user's lamp file was filled in goes
// to standard error here, one line each, before any mode starts.
std::variant<std::unique_ptr<const colour::Basis>, std::string> chosen_basis(const Request& request);

// The one line a mode refuses a basis with, in the shape of every refusal:
//   "optcolour table: unknown illuminant 'D66': … (see optcolour table --help)\n"
std::string basis_refusal_line(Mode mode, std::string_view problem);

// What --list-illuminants prints: each built-in illuminant under its group's heading, the
// range of the data it is made from and its white point under the request's observer.
//   "  D65      300-830 nm  0.31272  0.32903\n"
// With --illuminant, that illuminant's white alone (a lamp file's too), each number the
// shortest text that reads back to its double, as Python's white() gives them:
//   "White of CIE 1931 2°, file lamp.csv (X Y Z x y):\n  95.04… 100 108.9… 0.3127… 0.329…\n"
// or the one line that says what is wrong with the illuminant (without "optcolour: ").
std::variant<std::string, BasisProblem> illuminant_list(const Request& request);

}  // namespace optcolour::cli
