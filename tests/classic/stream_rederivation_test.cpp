#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classic/data_stream.hpp"
#include "classic/embedded_stream.hpp"
#include "stream_recipe.hpp"

namespace {

std::optional<std::vector<optcolour::tools::LocusSample>> published_samples() {
  std::ifstream csv(LOCUS_SAMPLES_CSV);
  return optcolour::tools::read_locus_samples(csv);
}

// The positions where two versions of a table differ.
std::vector<std::size_t> differing_rows(const std::vector<std::string>& a,
                                        const std::vector<std::string>& b) {
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) positions.push_back(i);
  }
  return positions;
}

// A row is quoted by hand exactly where the splines do not give its published digits.
TEST(StreamRederivation, RowsAreQuotedOnlyWhereTheSplinesMissThePublishedDigits) {
  using optcolour::tools::PublishedRows;
  const auto samples = published_samples();
  ASSERT_TRUE(samples.has_value()) << LOCUS_SAMPLES_CSV;
  const auto quoted = optcolour::tools::build_stream_tables(*samples, PublishedRows::quoted);
  const auto splines = optcolour::tools::build_stream_tables(*samples, PublishedRows::from_splines);
  ASSERT_EQ(quoted.locus_x.size(), splines.locus_x.size());
  ASSERT_EQ(quoted.locus_z.size(), splines.locus_z.size());
  ASSERT_EQ(quoted.hue.size(), splines.hue.size());
  EXPECT_EQ(differing_rows(quoted.locus_x, splines.locus_x), quoted.quoted_locus_x);
  EXPECT_EQ(differing_rows(quoted.locus_z, splines.locus_z), quoted.quoted_locus_z);
  EXPECT_EQ(differing_rows(quoted.hue, splines.hue), quoted.quoted_hue);
}

// The committed stream is exactly what the recipe makes of the published locus table,
// so neither can change without the other.
TEST(StreamRederivation, CommittedStreamIsWhatTheRecipeProduces) {
  std::ifstream csv(LOCUS_SAMPLES_CSV);
  ASSERT_TRUE(csv) << LOCUS_SAMPLES_CSV;
  const auto samples = optcolour::tools::read_locus_samples(csv);
  ASSERT_TRUE(samples.has_value());

  const std::string derived =
      optcolour::tools::stream_text(optcolour::tools::build_stream_tables(*samples));
  EXPECT_EQ(derived, optcolour::classic::embedded_stream_text());
}

}  // namespace
