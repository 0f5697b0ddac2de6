#pragma once

#include <optional>
#include <string>

#include "cli/command_line.hpp"

namespace optcolour::cli {

// The dialogue empties its results file at the start: a results file that is the
// illuminant's file (the same device and inode, whatever the names) would lose the
// illuminant, so it is refused; every other results file is taken as before.
//   --results lamp.txt --illuminant ./lamp.txt -> "--results 'lamp.txt' is the illuminant file"
std::optional<std::string> results_problem(const Request& request);

}  // namespace optcolour::cli
