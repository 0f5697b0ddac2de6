#include "other_user.hpp"

#include <grp.h>
#include <unistd.h>

#include "launch.hpp"

namespace optcolour::testing {
namespace {

constexpr uid_t nobody = 65534;

}  // namespace

void become_nobody_if_root() {
  if (geteuid() != 0) return;
  // The groups first: root's supplementary groups would let nobody through.
  if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(126);
}

bool program_runs_as_nobody_if_root() {
  Launch version;
  version.arguments = {"--version"};
  version.output = Stream::write_to("/dev/null");
  version.in_child = become_nobody_if_root;
  return wait_for_end(launch(version)) == 0;
}

}  // namespace optcolour::testing
