#pragma once

namespace optcolour::colour {

// A failure of a calculation that the program reports to the user, and the listing
// number of the action it reports it for.
struct Failure {
  enum class Kind { out_of_data, overflow };
  Kind kind;
  int listing;

  friend bool operator==(const Failure&, const Failure&) = default;
};

}  // namespace optcolour::colour
