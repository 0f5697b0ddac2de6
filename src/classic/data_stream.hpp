#pragma once

#include <cstddef>
#include <optional>

#include "colour/extended_precision.hpp"
#include "classic/item_numbers.hpp"

namespace optcolour::classic {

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

// The embedded data stream: 1,217 decimal items in four tables, read-only. The
// original program read it item by item from a read position that every lookup reset
// first, so no lookup ever depended on an earlier one; the lookups here find their rows
// directly and keep no position.
class DataStream {
 public:
  // Interval search: the cubic of the first row whose inclusive bounds hold the value,
  // or nothing when no row of that table holds it. The search never reads on into the
  // next table, so it never runs out of data. The row is found by bisection over the
  // rows' upper bounds.
  std::optional<Cubic> search_locus(Table table, float wavelength) const;
  std::optional<Cubic> search_hue(double h) const;

  // Positional reading: row k of the cumulative tristimulus table, as the k-th row read
  // one by one from the table's start; from row 79 on that runs out of data.
  CumulativeRead read_cumulative_row_at(std::size_t k) const;
};

}  // namespace optcolour::classic
