#include <benchmark/benchmark.h>

#include <vector>

#include "colour/chromaticity.hpp"
#include "colour/compensative_wavelength.hpp"
#include "colour/hue_equal.hpp"
#include "colour/optimal_pigments.hpp"
#include "console/runtime_errors.hpp"
#include "data/data_stream.hpp"

namespace {

using namespace optcolour;

// One calculation as the dialogue runs it: the pair or the end pair, each pigment's
// chromaticity and colour moment, and the hue-equal wavelengths of the reference.
colour::HueEqual whole_calculation(data::DataStream& stream, float input) {
  const colour::Compensative pair = colour::compensative_wavelength(stream, input);
  if (pair.kind == colour::Compensative::Kind::pair) {
    const colour::MiddlePair pigments = colour::middle_pair(stream, pair.l, pair.lc);
    const colour::PigmentChromaticity reference = colour::chromaticity(pigments.middle);
    benchmark::DoNotOptimize(colour::chromaticity(pigments.middle_gap));
    benchmark::DoNotOptimize(colour::colour_moment(pigments.middle_gap));
    return colour::hue_equal_wavelengths(stream, reference.x, reference.y);
  }
  const colour::EndPair pigments = colour::end_pair(stream, input);
  const colour::PigmentChromaticity reference = colour::chromaticity(pigments.short_end);
  benchmark::DoNotOptimize(colour::colour_moment(pigments.short_end));
  benchmark::DoNotOptimize(colour::chromaticity(pigments.long_end));
  benchmark::DoNotOptimize(colour::colour_moment(pigments.long_end));
  return colour::hue_equal_wavelengths(stream, reference.x, reference.y);
}

void BM_WholeCalculation(benchmark::State& state) {
  console::RuntimeErrors errors;
  data::DataStream stream{errors};
  std::vector<float> inputs;
  for (float input = 380.0f; input <= 760.0f; input += 3.7f) inputs.push_back(input);

  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(whole_calculation(stream, inputs[next]));
    next = next + 1 == inputs.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_WholeCalculation);

}  // namespace

BENCHMARK_MAIN();
