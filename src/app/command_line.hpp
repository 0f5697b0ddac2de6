#pragma once

#include <optional>
#include <string>

namespace optcolour::app {

// The text that "--help" or "--version" asks for, or nothing when the calculator
// should start (any other argument is ignored).
std::optional<std::string> command_line_answer(int argc, const char* const* argv);

// Whether "--cie" asks for the calculator on the CIE 1931 colour-matching functions.
bool cie_requested(int argc, const char* const* argv);

}  // namespace optcolour::app
