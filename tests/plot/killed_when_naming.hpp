#pragma once

namespace optcolour::testing {

// For Launch::in_child: the program is killed (SIGSYS, no core file) the moment it asks
// the system to give a file a name by link or rename, the last step of writing a file
// whole. What it leaves behind is what a SIGKILL just before that step leaves. Ends the
// child with status 125 if the system does not take the filter.
void kill_when_naming_a_file();

}  // namespace optcolour::testing
