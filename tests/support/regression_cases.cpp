/*
 * Reads shared reference cases with a narrow line-by-line scan, not a JSON parser. Each line is
 * searched for its "keys" and "file" string fields: the first is unescaped and the second is
 * base64-decoded. A line without either field, or with a bad escape or base64 character, is
 * skipped, so the array's bracket lines drop out on their own.
 */
#include "regression_cases.hpp"

#include <charconv>
#include <fstream>
#include <optional>
#include <string_view>

namespace optcolour::testing {
namespace {

// The JSON string whose opening quote follows `"name": ` in the line, unescaped. The
// cases hold ASCII only, so a \u escape stands for one byte.
std::optional<std::string> string_field(std::string_view line, std::string_view name) {
  // The key must match exactly `"name": "`, with one space after the colon.
  std::string key = "\"";
  key.append(name).append("\": \"");
  std::size_t at = line.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  std::string value;
  // The loop stops at the first quote that is not escaped. An escaped quote or backslash falls to
  // the default case and is kept as the character itself.
  for (at += key.size(); at < line.size() && line[at] != '"'; ++at) {
    if (line[at] != '\\') {
      value += line[at];
      continue;
    }
    // A backslash at the very end of the line makes the field unreadable.
    if (++at >= line.size()) return std::nullopt;
    switch (line[at]) {
      case 'r': value += '\r'; break;
      case 'n': value += '\n'; break;
      case 't': value += '\t'; break;
      case 'u': {
        unsigned code = 0;
        const char* first = line.data() + at + 1;
        if (at + 4 >= line.size() || std::from_chars(first, first + 4, code, 16).ptr != first + 4) {
          return std::nullopt;
        }
        value += static_cast<char>(code);
        // This leaves at on the last digit; the loop's ++at then steps past it.
        at += 4;
        break;
      }
      default: value += line[at]; break;
    }
  }
  // No closing quote was found before the line ended.
  if (at >= line.size()) return std::nullopt;
  return value;
}

// Each character adds six bits. Whenever eight or more are pending, the top eight of them become a
// byte. For example, "TWE=" gives T=19, W=22 and E=4, then bytes 77 ('M') and 97 ('a'), and the =
// stops the loop. Bits left over at the end, fewer than eight, are dropped.
std::optional<std::string> from_base64(std::string_view text) {
  constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char c : text) {
    if (c == '=') break;
    const std::size_t digit = alphabet.find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    // bits keeps shifting left, and unsigned arithmetic discards the high bits; only the low count
    // bits are read.
    bits = (bits << 6) | static_cast<unsigned>(digit);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return bytes;
}

}  // namespace

std::vector<RegressionCase> read_regression_cases(const std::string& path) {
  std::vector<RegressionCase> cases;
  // An unreadable file makes the first getline fail, so the result is empty.
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    const auto keys = string_field(line, "keys");
    const auto file = string_field(line, "file");
    if (!keys || !file) continue;
    const auto bytes = from_base64(*file);
    if (!bytes) continue;
    cases.push_back({*keys, *bytes});
  }
  return cases;
}

}  // namespace optcolour::testing
