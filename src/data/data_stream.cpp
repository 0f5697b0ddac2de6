#include "data/data_stream.hpp"

#include <charconv>

namespace optcolour::data {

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
    {980, 79},  // cumulative tristimulus table, 3 items a row
};

constexpr const TableExtent& extent_of(Table table) {
  return table_extents[static_cast<std::size_t>(table)];
}

template <typename Number>
Number parse_item(std::string_view text) {
  Number value{};
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

extended evaluate_cubic(const Cubic& cubic, extended v) {
  extended value = extended{cubic.c0} + extended{cubic.c1} * v;
  value += (extended{cubic.c2} * v) * v;
  value += ((extended{cubic.c3} * v) * v) * v;
  return value;
}

DataStream::DataStream() {
  const std::string_view text = embedded_stream_text();
  std::size_t start = 0;
  for (std::size_t comma = text.find(','); comma != std::string_view::npos;
       comma = text.find(',', start)) {
    items_.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  singles_.reserve(items_.size());
  doubles_.reserve(items_.size());
  for (const std::string_view item : items_) {
    singles_.push_back(parse_item<float>(item));
    doubles_.push_back(parse_item<double>(item));
  }
}

void DataStream::reset(Table table) { position_ = extent_of(table).first_item; }

std::optional<std::size_t> DataStream::next_item() {
  if (position_ >= items_.size()) return std::nullopt;
  return position_++;
}

std::optional<float> DataStream::read_single() {
  const auto item = next_item();
  if (!item) return std::nullopt;
  return singles_[*item];
}

std::optional<double> DataStream::read_double() {
  const auto item = next_item();
  if (!item) return std::nullopt;
  return doubles_[*item];
}

std::optional<Cubic> DataStream::search_locus(Table table, float wavelength) {
  reset(table);
  float previous_number = 0.0f;
  float previous_upper = 0.0f;
  for (std::size_t row = 0; row < extent_of(table).row_count; ++row) {
    const float number = table_single();
    const float lower = static_cast<float>(table_double());
    const float upper = static_cast<float>(table_double());
    // Rows with consecutive numbers are adjacent intervals; a wavelength between the
    // upper bound of one and the lower bound of the next (622.5 / 622.5001 leave one
    // single value there) belongs to the later row. Across missing row numbers
    // (495 to 565 nm) there is no row, so nothing is found.
    const bool in_gap_before = row > 0 && number == previous_number + 1.0f &&
                               previous_upper < wavelength;
    if ((lower <= wavelength || in_gap_before) && wavelength <= upper) {
      return Cubic{table_double(), table_double(), table_double(), table_double()};
    }
    // A row that does not hold the value is needed only for its bounds.
    position_ += 4;
    previous_number = number;
    previous_upper = upper;
  }
  return std::nullopt;
}

std::optional<Cubic> DataStream::search_hue(double h) {
  reset(Table::hue);
  for (std::size_t row = 0; row < extent_of(Table::hue).row_count; ++row) {
    const double lower = table_double();
    const double upper = table_double();
    if (lower <= h && h <= upper) {
      return Cubic{table_double(), table_double(), table_double(), table_double()};
    }
    position_ += 4;
  }
  return std::nullopt;
}

CumulativeRead DataStream::read_cumulative_row() {
  const auto X = read_single();
  const auto Y = read_single();
  const auto Z = read_single();
  return {{X.value_or(0.0f), Y.value_or(0.0f), Z.value_or(0.0f)}, !X || !Y || !Z};
}

}  // namespace optcolour::data
