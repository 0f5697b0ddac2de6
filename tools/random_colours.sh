#!/usr/bin/env bash
# 100,000 random colours "x y Y" over the whole diagram and every luminance, some out of
# range, from a generator of fixed seed whose sequence does not depend on the awk at hand:
# the same colours on every machine, for comparing and timing two builds.
set -euo pipefail
awk 'BEGIN {
  state = 29
  for (i = 0; i < 300000; ++i) {
    state = (state * 48271) % 2147483647
    value[i % 3] = state / 2147483647
    if (i % 3 == 2) printf "%.17g %.17g %.17g\n", 0.8 * value[0], 0.9 * value[1], 100 * value[2]
  }
}'
