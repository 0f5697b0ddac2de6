#pragma once

#include "app/session.hpp"

namespace optcolour::app {

// The calculator's dialogue: start-up, header and first input, then calculations and
// the correction loop until an answer it does not know ends the program.
[[noreturn]] void run_dialogue(Session& session);

}  // namespace optcolour::app
