// Writes the stream's items as exact hexadecimal floating-point literals, each item
// converted straight from its text to binary32 and to binary64:
//   generate_item_numbers <build>/generated/data/item_numbers.cpp
// Run by the build; a test compares every literal with its item's text.

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "classic/embedded_stream.hpp"
#include "classic/item_numbers.hpp"

namespace {

// Only text followed by a comma becomes an item: "1,2," gives "1" and "2", and anything after the
// last comma is dropped.
std::vector<std::string_view> stream_items(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  for (std::size_t comma = text.find(','); comma != std::string_view::npos;
       comma = text.find(',', start)) {
    items.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return items;
}

// 380 -> "0x1.7cp+8", -0.25 -> "-0x1p-2": the exact value, as C++ reads it back.
template <typename Number>
std::string hex_literal(Number value) {
  char digits[64];
  // signbit also catches −0.0, so negative zero keeps its sign as "-0x0p+0". The hex format of
  // to_chars writes no "0x", so the prefix goes in after the sign.
  const bool negative = std::signbit(value);
  const auto end = std::to_chars(digits, digits + sizeof digits, negative ? -value : value,
                                 std::chars_format::hex).ptr;
  return std::string(negative ? "-0x" : "0x") + std::string(digits, end);
}

template <typename Number>
Number parsed(std::string_view text) {
  // from_chars rounds the decimal text straight to the nearest Number, so each float is the text's
  // own nearest binary32 rather than a double narrowed a second time.
  Number value{};
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

template <typename Number>
void write_array(std::ostream& out, const char* declaration, const std::vector<std::string_view>& items,
                 const char* suffix) {
  // Each entry line has the literal, its suffix ("f" for the float array) and the item's text as a
  // trailing comment.
  out << declaration << " = {\n";
  for (const std::string_view item : items) {
    out << "    " << hex_literal(parsed<Number>(item)) << suffix << ",  // " << item << "\n";
  }
  out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: generate_item_numbers <output source>\n";
    return 2;
  }
  const auto items = stream_items(optcolour::classic::embedded_stream_text());
  // Checked before the output is opened, so a mismatch writes no file.
  if (items.size() != optcolour::classic::item_count) {
    std::cerr << "the stream holds " << items.size() << " items, item_numbers.hpp says "
              << optcolour::classic::item_count << "\n";
    return 1;
  }
  // Binary mode keeps "\n" line endings the same on every platform.
  std::ofstream out(argv[1], std::ios::binary);
  out << "// Generated at build time by tools/generate_item_numbers from the embedded stream.\n"
         "\n"
         "#include \"classic/item_numbers.hpp\"\n"
         "\n"
         "namespace optcolour::classic {\n"
         "\n";
  write_array<float>(out, "const float item_singles[item_count]", items, "f");
  out << "\n";
  write_array<double>(out, "const double item_doubles[item_count]", items, "");
  out << "\n}  // namespace optcolour::classic\n";
  // Closing first flushes the buffer, so a failed write shows in the stream state checked next.
  out.close();
  if (!out) {
    std::cerr << argv[1] << ": cannot write\n";
    return 1;
  }
  return 0;
}
