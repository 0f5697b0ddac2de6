#pragma once

#include <string>
#include <vector>

#include "locus_samples.hpp"

namespace optcolour::tools {

// The embedded stream table by table. Each row is its items' text, each item followed
// by a comma, so the stream is the rows joined in order.
struct StreamTables {
  std::vector<std::string> locus_x;
  std::vector<std::string> locus_z;  // spline rows, then the three constant rows
  std::string stray_item;
  std::vector<std::string> hue;
  std::vector<std::string> cumulative;

  // Where a row is quoted as first published instead of taken from the spline.
  std::vector<std::size_t> quoted_locus_x;
  std::vector<std::size_t> quoted_locus_z;
  std::vector<std::size_t> quoted_hue;
};

// Whether the rows first published with digits the splines do not reproduce are
// quoted as published, or every row is what the splines give.
enum class PublishedRows { quoted, from_splines };

// Builds the four tables from the spectrum-locus samples (380 … 700 nm every 5 nm).
StreamTables build_stream_tables(const std::vector<LocusSample>& samples,
                                 PublishedRows published = PublishedRows::quoted);

// The stream text: every row of every table, in stream order.
std::string stream_text(const StreamTables& tables);

// The cumulative tristimulus table, 380 … 770 nm every 5 nm: X %, Y %, Z % as written.
extern const char* const cumulative_rows[79][3];

}  // namespace optcolour::tools
