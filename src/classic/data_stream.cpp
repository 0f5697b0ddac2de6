#include "classic/data_stream.hpp"

namespace optcolour::classic {

namespace {

// Where each table lies in the stream. A search stops after its table's last row: the
// items after it belong to another table (or are the stray item 595), and read as rows
// of this table they would be out of step with their own. The last table ends with the
// stream's last item, so a search never reads past the end.
struct TableExtent {
  std::size_t first_item;
  std::size_t row_count;
};

// In the order of the Table enumerators.
constexpr TableExtent table_extents[] = {
    {0, 50},    // locus-x table, 7 items a row
    {350, 35},  // locus-z table, 7 items a row, followed by the stray item 595
    {596, 64},  // hue table, 6 items a row
    {980, cumulative_row_count},  // cumulative tristimulus table, 3 items a row
};

constexpr const TableExtent& extent_of(Table table) {
  return table_extents[static_cast<std::size_t>(table)];
}

constexpr std::size_t locus_row_items = 7;  // row number, lower, upper, c0 … c3
constexpr std::size_t hue_row_items = 6;    // lower, upper, d0 … d3
constexpr std::size_t cumulative_row_items = 3;

static_assert(table_extents[3].first_item + table_extents[3].row_count * cumulative_row_items ==
                  item_count,
              "the cumulative table ends with the stream");

// The first of the rows [0, row_count) whose upper bound the value does not exceed,
// or row_count; the rows' upper bounds rise. A value that is not a number exceeds none.
template <typename Upper, typename Value>
std::size_t first_row_up_to(std::size_t row_count, Upper&& upper, Value value) {
  std::size_t low = 0;
  std::size_t high = row_count;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (value <= upper(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

Cubic cubic_at(std::size_t first_coefficient) {
  return {item_doubles[first_coefficient], item_doubles[first_coefficient + 1],
          item_doubles[first_coefficient + 2], item_doubles[first_coefficient + 3]};
}

}  // namespace

extended evaluate_cubic(const Cubic& cubic, extended v) {
  extended value = extended{cubic.c0} + extended{cubic.c1} * v;
  value += (extended{cubic.c2} * v) * v;
  value += ((extended{cubic.c3} * v) * v) * v;
  return value;
}

std::optional<Cubic> DataStream::search_locus(Table table, float wavelength) const {
  const TableExtent& extent = extent_of(table);
  const auto item = [&](std::size_t row, std::size_t column) {
    return extent.first_item + row * locus_row_items + column;
  };
  // The bounds are stored in double and compared in single precision.
  const auto lower = [&](std::size_t row) { return static_cast<float>(item_doubles[item(row, 1)]); };
  const auto upper = [&](std::size_t row) { return static_cast<float>(item_doubles[item(row, 2)]); };

  const std::size_t row = first_row_up_to(extent.row_count, upper, wavelength);
  if (row < extent.row_count) {
    // Rows with consecutive numbers are adjacent intervals; a wavelength between the
    // upper bound of one and the lower bound of the next (622.5 / 622.5001 leave one
    // single value there) belongs to the later row. Across missing row numbers
    // (495 to 565 nm) there is no row, so nothing is found.
    const bool in_gap_before = row > 0 &&
                               item_singles[item(row, 0)] == item_singles[item(row - 1, 0)] + 1.0f &&
                               upper(row - 1) < wavelength;
    if (lower(row) <= wavelength || in_gap_before) return cubic_at(item(row, 3));
  }
  return std::nullopt;
}

std::optional<Cubic> DataStream::search_hue(double h) const {
  const TableExtent& extent = extent_of(Table::hue);
  const auto item = [&](std::size_t row, std::size_t column) {
    return extent.first_item + row * hue_row_items + column;
  };
  const auto upper = [&](std::size_t row) { return item_doubles[item(row, 1)]; };

  const std::size_t row = first_row_up_to(extent.row_count, upper, h);
  if (row < extent.row_count && item_doubles[item(row, 0)] <= h) return cubic_at(item(row, 2));
  return std::nullopt;
}

CumulativeRead DataStream::read_cumulative_row_at(std::size_t k) const {
  const std::size_t first = extent_of(Table::cumulative).first_item;
  if (k < cumulative_row_count) {
    const std::size_t item = first + k * cumulative_row_items;
    return {{item_singles[item], item_singles[item + 1], item_singles[item + 2]}, false};
  }
  // Read row by row from the table's start, such a row lies past the end of the stream.
  return {{0.0f, 0.0f, 0.0f}, true};
}

}  // namespace optcolour::classic
