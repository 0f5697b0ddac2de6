#pragma once

#include <cstddef>
#include <optional>

#include "data/extended_precision.hpp"
#include "data/item_numbers.hpp"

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

// The cumulative tristimulus table has a row every 5 nm from 380 to 770 nm.
inline constexpr std::size_t cumulative_row_count = 79;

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
// position, each in the precision asked for.
class DataStream {
 public:
  // The read position starts at 0.
  DataStream() = default;

  std::size_t item_count() const { return data::item_count; }
  std::size_t read_position() const { return position_; }

  // Sets the read position to the first item of the table.
  void reset(Table table);

  // Reads the next item; past the last item a read gives nothing and the read
  // position stays at the end.
  std::optional<float> read_single();
  std::optional<double> read_double();

  // Interval search: the cubic of the first row whose inclusive bounds hold the value,
  // or nothing when no row of that table holds it. The search never reads on into the
  // next table, so it never runs out of data. The row is found by bisection over the
  // rows' upper bounds, and the read position is left where reading the rows one by
  // one up to it would leave it: after the row found, or after the table's last row.
  std::optional<Cubic> search_locus(Table table, float wavelength);
  std::optional<Cubic> search_hue(double h);

  // Positional reading: the next row of the cumulative tristimulus table (after a
  // reset to it, the k-th call returns row k; the 80th runs out of data).
  CumulativeRead read_cumulative_row();
  // Row k of the cumulative tristimulus table, read as the k-th row after a reset:
  // the read position is left after it.
  CumulativeRead read_cumulative_row_at(std::size_t k);

 private:
  // The number of the item to read, advancing the read position; nothing past the
  // last item.
  std::optional<std::size_t> next_item();

  std::size_t position_ = 0;
};

}  // namespace optcolour::data
