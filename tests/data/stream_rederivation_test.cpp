#include <fstream>

#include <gtest/gtest.h>

#include "data/data_stream.hpp"
#include "stream_recipe.hpp"

namespace {

// The committed stream is exactly what the recipe makes of the published locus table,
// so neither can change without the other.
TEST(StreamRederivation, CommittedStreamIsWhatTheRecipeProduces) {
  std::ifstream csv(LOCUS_SAMPLES_CSV);
  ASSERT_TRUE(csv) << LOCUS_SAMPLES_CSV;
  const auto samples = optcolour::tools::read_locus_samples(csv);
  ASSERT_TRUE(samples.has_value());

  const std::string derived =
      optcolour::tools::stream_text(optcolour::tools::build_stream_tables(*samples));
  EXPECT_EQ(derived, optcolour::data::embedded_stream_text());
}

}  // namespace
