#pragma once

#include <vector>

#include "colour/failure.hpp"
#include "colour/tristimulus.hpp"
#include "classic/data_stream.hpp"

namespace optcolour::classic {

// Listing numbers of the row reads of one cumulative lookup: the rows passed over,
// the row at, the row after and the second row after.
struct CumulativeListings {
  int passed_over;
  int row_at;
  int row_after;
  int second_row_after;
};

inline constexpr CumulativeListings listings_at_l{92, 94, 95, 96};
inline constexpr CumulativeListings listings_at_lc{111, 113, 114, 115};
inline constexpr CumulativeListings listings_end_pair{190, 192, 193, 194};

// Cumulative tristimulus triple at a wavelength (Bessel's central-difference formula
// over four table rows; the linear rule from 760 to 770 nm, and the 770-nm value beyond).
// 500 -> 16.5919, 7.9069, 96.6528; 775 -> 100, 100, 100.
// A row read past the end of the data counts as zeros and is a failure of its listing.
struct CumulativeLookup {
  colour::Tristimulus triple;
  std::vector<colour::Failure> failures;
};
CumulativeLookup cumulative_interpolation(const DataStream& stream, float wavelength,
                                          const CumulativeListings& listings);

}  // namespace optcolour::classic
