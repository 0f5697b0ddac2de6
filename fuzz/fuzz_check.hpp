#pragma once

#include <cstdio>
#include <cstdlib>

// A property of a fuzz target that must hold: when it does not, the input is a crash
// for the fuzzer and a failure for the corpus replay, with the condition named.
#define FUZZ_CHECK(condition)                                                          \
  do {                                                                                 \
    if (!(condition)) {                                                                \
      std::fprintf(stderr, "%s:%d: property does not hold: %s\n", __FILE__, __LINE__, \
                   #condition);                                                        \
      std::abort();                                                                    \
    }                                                                                  \
  } while (false)
