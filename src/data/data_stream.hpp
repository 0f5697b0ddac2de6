#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "data/extended_precision.hpp"

namespace optcolour::data {

// The four tables of the embedded stream, in stream order.
enum class Table { locus_x, locus_z, hue, cumulative };

// A row's cubic c0 + c1·v + c2·v² + c3·v³.
struct Cubic {
  double c0;
  double c1;
  double c2;
  double c3;
};

// ((c0 + c1·v) + (c2·v)·v) + ((c3·v)·v)·v with extended intermediates; the caller
// rounds the result when it stores it.
extended evaluate_cubic(const Cubic& cubic, extended v);

// One row of the cumulative tristimulus table, in percent.
struct CumulativeRow {
  float X;
  float Y;
  float Z;
};

// A positional read of a row: the row, with 0 for every item past the end of the
// stream, and whether such a read ran out of data ("Out of DATA").
struct CumulativeRead {
  CumulativeRow row;
  bool out_of_data;
};

// The embedded data stream: 1,217 decimal items read one after another from a read
// position. A read converts the item's text straight to the precision asked for.
class DataStream {
 public:
  // Splits the embedded text into its items; the read position starts at 0.
  DataStream();

  std::size_t item_count() const { return items_.size(); }
  std::size_t read_position() const { return position_; }

  // Sets the read position to the first item of the table.
  void reset(Table table);

  // Reads the next item; past the last item a read gives nothing and the read
  // position stays at the end.
  std::optional<float> read_single();
  std::optional<double> read_double();

  // Interval search: the cubic of the first row whose inclusive bounds hold the value,
  // or nothing when no row of that table holds it. The search never reads on into the
  // next table, so it never runs out of data.
  std::optional<Cubic> search_locus(Table table, float wavelength);
  std::optional<Cubic> search_hue(double h);

  // Positional reading: the next row of the cumulative tristimulus table (after a
  // reset to it, the k-th call returns row k; the 80th runs out of data).
  CumulativeRead read_cumulative_row();

 private:
  // The number of the item to read, advancing the read position; nothing past the
  // last item.
  std::optional<std::size_t> next_item();
  // Reads inside a table whose extent lies within the stream.
  float table_single() { return singles_[position_++]; }
  double table_double() { return doubles_[position_++]; }
  std::vector<std::string_view> items_;
  // Each item converted once, at start-up, from its text to each precision (never one
  // precision via the other); a lookup reads hundreds of items.
  std::vector<float> singles_;
  std::vector<double> doubles_;
  std::size_t position_ = 0;
};

// The stream as committed: the items' text, comma-separated, a comma after the last.
std::string_view embedded_stream_text();

}  // namespace optcolour::data
