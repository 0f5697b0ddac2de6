#include "killed_when_naming.hpp"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>

namespace optcolour::testing {

void kill_when_naming_a_file() {
  // A test's build runs natively: the numbers are this architecture's own.
  constexpr unsigned naming_calls[] = {SYS_link, SYS_linkat, SYS_rename, SYS_renameat,
                                       SYS_renameat2};
  constexpr unsigned call_count = sizeof naming_calls / sizeof naming_calls[0];
  sock_filter filter[call_count + 3];
  filter[0] = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr));
  for (unsigned i = 0; i < call_count; ++i) {
    // On a match, jump to the kill after the remaining comparisons and the allow.
    filter[1 + i] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, naming_calls[i],
                             static_cast<unsigned char>(call_count - i), 0);
  }
  filter[call_count + 1] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
  filter[call_count + 2] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
  const sock_fprog program{static_cast<unsigned short>(call_count + 3), filter};
  // A core file would land in the program's directory among what it left.
  const rlimit no_core{0, 0};
  if (setrlimit(RLIMIT_CORE, &no_core) != 0 || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    _exit(125);
  }
}

}  // namespace optcolour::testing
