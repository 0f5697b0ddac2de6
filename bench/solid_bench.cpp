#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "colour/cielab.hpp"
#include "colour/cusp.hpp"
#include "colour/lab_hue_limit.hpp"
#include "colour/solid_volume.hpp"
#include "solid/solid_mode.hpp"

namespace {

using namespace optcolour;

// The 1931 observer under D65, where the solid's volume is most often quoted.
const cie::CieBasis& d65() {
  static const auto basis = cie::built_in_basis(cie::observer_of("1931"), "D65");
  return *basis;
}

// One ring of 360 CIELAB hues at a lightness, as `limits --hue lab` and every mesh ring
// compute it: the section's samples, then each hue solved on the true limit.
void BM_LabHueRing360(benchmark::State& state) {
  const colour::ObjectColourSolid& solid = *d65().object_colours();
  const extended Y = colour::luminance_of_lightness(static_cast<extended>(state.range(0)), 100);
  for (auto _ : state) {
    const std::vector<colour::LabHuePoint> ring = colour::lab_hue_ring(solid, Y, 360);
    benchmark::DoNotOptimize(ring.data());
  }
  state.SetLabel("L* " + std::to_string(state.range(0)));
}
BENCHMARK(BM_LabHueRing360)->Arg(10)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond);

// The default mesh (99 rings of 360 points) written as PLY, to /dev/null.
void BM_DefaultMeshPly(benchmark::State& state) {
  const int null = open("/dev/null", O_WRONLY);
  for (auto _ : state) {
    output::Writer out(null);
    benchmark::DoNotOptimize(solid::write_solid({}, *d65().object_colours(), d65().facts().table_name, out));
  }
  close(null);
}
BENCHMARK(BM_DefaultMeshPly)->Unit(benchmark::kMillisecond)->Iterations(3);

// The default volume: the 99 rings of 360 points and the error from every second of them.
void BM_DefaultVolume(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(colour::solid_volume(*d65().object_colours(), 99, 360));
}
BENCHMARK(BM_DefaultVolume)->Unit(benchmark::kMillisecond)->Iterations(3);

// 360 cusps.
void BM_Cusps360(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<colour::LabHuePoint> found = colour::cusps(*d65().object_colours(), 360);
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_Cusps360)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
BENCHMARK_MAIN();
