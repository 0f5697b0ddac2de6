#pragma once

#include <cstddef>
#include <string_view>

namespace optcolour::colour {

// A calculation as every front end gives it out, a row of the command line's table and
// Python's arrays alike: its columns in order, and the words of its branch and pigment
// columns. pigment1 is the middle or short-end pigment, pigment2 the middle-gap or
// long-end one; each row names them.
inline constexpr std::string_view calculation_columns[] = {
    "input_nm", "branch", "l_nm", "lc_nm",
    "pigment1", "pigment1_X", "pigment1_Y", "pigment1_Z", "pigment1_x", "pigment1_y",
    "pigment1_M", "pigment1_l1_nm", "pigment1_l2_nm",
    "pigment2", "pigment2_X", "pigment2_Y", "pigment2_Z", "pigment2_x", "pigment2_y",
    "pigment2_M", "pigment2_l1_nm", "pigment2_l2_nm", "basis",
};
// Where each pigment's columns begin, its kind's word first; the number of them each.
inline constexpr std::size_t first_pigment_column = 4;
inline constexpr std::size_t second_pigment_column = 13;
inline constexpr std::size_t pigment_column_count = 9;

inline constexpr std::string_view pair_branch_word = "pair";
inline constexpr std::string_view end_branch_word = "end";
inline constexpr std::string_view middle_word = "middle";
inline constexpr std::string_view middle_gap_word = "middle_gap";
inline constexpr std::string_view short_end_word = "short_end";
inline constexpr std::string_view long_end_word = "long_end";

}  // namespace optcolour::colour
