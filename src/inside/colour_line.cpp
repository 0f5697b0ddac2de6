/*
 * Turns each input line into a colour, a column header, nothing or a problem, on top of
 * NumberLines, which splits the fields and spots a header. columns_of runs once, for the header
 * line, and fixes where x, y and Y sit and which other columns are passed through. read then uses
 * that state for every later line and keeps the last colour's passed cells for the caller to take
 * before the next read. Without such a header the positions stay 0, 1, 2 and a line must hold
 * exactly three fields.
 */
#include "inside/colour_line.hpp"

#include <algorithm>
#include <utility>

namespace optcolour::inside {
namespace {

constexpr std::string_view colour_names[3] = {"x", "y", "Y"};
constexpr std::string_view not_a_colour = "not three numbers x y Y";

}  // namespace

ColourLines::ColourLines(std::vector<std::string_view> own_columns) : own_columns_(std::move(own_columns)) {}

ColourLine ColourLines::columns_of(const std::vector<std::string>& names) {
  std::size_t found = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const auto count = std::count(names.begin(), names.end(), colour_names[k]);
    // A header that names a colour column twice is refused rather than guessed at, and so is one
    // that names only some of the three.
    if (count > 1) return {ColourLine::Kind::other, {}, "a header names " + std::string(colour_names[k]) + " twice"};
    if (count == 1) {
      at_[k] = static_cast<std::size_t>(std::find(names.begin(), names.end(), colour_names[k]) - names.begin());
      ++found;
    }
  }
  // A title without the names: the lines are three numbers x y Y as without a header.
  if (found == 0) return {ColourLine::Kind::nothing, {}, {}};
  if (found < 3) return {ColourLine::Kind::other, {}, "a header that names columns names x, y and Y"};
  named_ = true;
  header_size_ = names.size();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A column named like one the output writes itself is not passed, so the output never holds
    // two columns of that name.
    const bool own = std::find(own_columns_.begin(), own_columns_.end(), names[i]) != own_columns_.end();
    if (own) continue;
    passed_at_.push_back(i);
    passed_names_.push_back(names[i]);
  }
  // Sized once here, so read can overwrite the cells in place for each row.
  passed_cells_.resize(passed_at_.size());
  return {ColourLine::Kind::columns, {}, {}};
}

ColourLine ColourLines::read(std::string_view line) {
  switch (lines_.read(line)) {
    case lines::NumberLines::Kind::nothing:
      return {ColourLine::Kind::nothing, {}, {}};
    case lines::NumberLines::Kind::problem:
      return {ColourLine::Kind::other, {}, lines_.problem()};
    case lines::NumberLines::Kind::header:
      return columns_of(lines_.header());
    case lines::NumberLines::Kind::values:
      break;
  }
  const std::vector<lines::Field>& fields = lines_.fields();
  if (!named_ && fields.size() != 3) return {ColourLine::Kind::other, {}, std::string(not_a_colour)};
  // A line may hold fewer fields than the header: a missing passed cell becomes "", and a missing
  // x, y or Y is refused below.
  if (named_ && fields.size() > header_size_) {
    return {ColourLine::Kind::other, {},
            std::to_string(fields.size()) + " fields where the header names " + std::to_string(header_size_)};
  }
  double numbers[3];
  for (std::size_t k = 0; k < 3; ++k) {
    // With the header "name,Y,x,y", at_ is {2, 3, 1}, so the line "s,50,0.3" lacks field 3 and is
    // not a colour.
    if (at_[k] >= fields.size() || !fields[at_[k]].number) {
      return {ColourLine::Kind::other, {}, std::string(not_a_colour)};
    }
    numbers[k] = *fields[at_[k]].number;
  }
  for (std::size_t i = 0; i < passed_at_.size(); ++i) {
    passed_cells_[i] = passed_at_[i] < fields.size() ? fields[passed_at_[i]].text : std::string();
  }
  return {ColourLine::Kind::colour, {numbers[0], numbers[1], numbers[2]}, {}};
}

}  // namespace optcolour::inside
