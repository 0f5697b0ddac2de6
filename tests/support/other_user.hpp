#pragma once

namespace optcolour::testing {

// Root may write anywhere, so a test of what permissions refuse starts the program as
// the user nobody when it runs as root, and as itself otherwise.

// For Launch::in_child: becomes nobody if root; ends the child with status 126 if that
// cannot be done.
void become_nobody_if_root();

// Whether the program so started runs at all: the user nobody may be unable to reach
// the built program (a build directory closed to others).
bool program_runs_as_nobody_if_root();

}  // namespace optcolour::testing
