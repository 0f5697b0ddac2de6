/*
 * Checks edit_text_value, which takes a field's text and a precision and gives either the value
 * the field would hold or nothing when the text is refused. Three tables of text, precision and
 * expected result each run through the same comparison. The first covers the grammar: empty and
 * unfinished forms, leading zeros, signs, spaces, quotes, exponent letters and the &H and &O based
 * forms. The second covers the limits on digit counts and magnitudes, and the third covers
 * rounding at both ends of each precision, where the sign of a zero is checked as well.
 */
#include "numbers/number_grammar.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace optcolour::numbers {
namespace {

// Short names keep each table row on one line; the rows show that single is held to float's limits
// and double_precision to double's.
constexpr auto single = Precision::single;
constexpr auto double_precision = Precision::double_precision;

// One row of any table: the text as typed, the precision it is read in, and what edit_text_value
// must return.
struct EditTextCase {
  std::string text;
  Precision precision;
  std::optional<double> value;  // nothing: refused
};

// An empty optional, so refused rows read as a word; comparing a result with it passes only when
// edit_text_value also gives nothing.
const std::optional<double> refused;

// Builds long runs of zeros: "." + zeros(43) + "1" puts the 1 at the 44th place after the point.
std::string zeros(std::size_t count) { return std::string(count, '0'); }

// Unfinished forms such as "", "-", ".", "1E" and "&H" are accepted and read as 0 or as the digits
// so far. Text that can no longer become a number is refused, such as a second leading zero, a
// plus sign, a space or text after a closing quote. A D exponent is taken only in double
// precision. "&H1000001" is 16777217, which single precision holds as 16777216.
TEST(EditText, GrammarOfFieldsAndForms) {
  const EditTextCase cases[] = {
      {"", single, 0.0},
      {"-", single, 0.0},
      {".", single, 0.0},
      {"-.", double_precision, 0.0},
      {"0", single, 0.0},
      {"-0", single, 0.0},
      {"0.5", single, 0.5},
      {"05", single, refused},
      {"00", single, refused},
      {"+5", single, refused},
      {" 5", single, refused},
      {"5 ", single, refused},
      {"E5", single, refused},
      {"--5", single, refused},
      {"1.2.", single, refused},
      {"1,", single, refused},
      {"\"1", single, 1.0},
      {"\"1\"", single, 1.0},
      {"\"1\"2", single, refused},
      {"\"\"", single, 0.0},
      {"\"1,", single, refused},
      {"1\"", single, refused},
      // The exponent: after a digit, once the field has a non-zero digit.
      {"1E", single, 1.0},
      {"1e-", single, 1.0},
      {"1E+", double_precision, 1.0},
      {"1E+5", single, 100000.0},
      {"25e-1", single, 2.5},
      {"1E0", single, 1.0},
      {"1E05", single, refused},
      {"1E-+", single, refused},
      {"1.E", single, refused},
      {"0E", single, refused},
      {"0.0E", single, refused},
      {"0.5E3", single, 500.0},
      {"1.0E5", single, 100000.0},
      {"1.5D3", double_precision, 1500.0},
      {"1.5d", double_precision, 1.5},
      {"1.5D", single, refused},
      {"1.5E3x", single, refused},
      // Based forms.
      {"&", single, 0.0},
      {"&h", single, 0.0},
      {"&O", single, 0.0},
      {"&H1F", single, 31.0},
      {"&o17", double_precision, 15.0},
      {"&HG", single, refused},
      {"&O8", single, refused},
      {"&X", single, refused},
      {"&H-1", single, refused},
      {"&HFFFFFFFFFFFFFFFF", double_precision, 18446744073709551615.0},
      {"&H1FFFFFFFFFFFFFFFF", double_precision, refused},
      {"&O1777777777777777777777", double_precision, 18446744073709551615.0},
      {"&O2000000000000000000000", double_precision, refused},
      {"&O00000000000000000000017", double_precision, refused},
      {"&H1000001", single, static_cast<double>(16777216.0f)},
  };
  // EXPECT_EQ on optionals fails when one side is empty and the other is not, so a refused row
  // also catches a value coming back; the text is streamed so a failure names its row.
  for (const auto& c : cases) EXPECT_EQ(edit_text_value(c.text, c.precision), c.value) << c.text;
}

// Single fields with a fraction take 8 digits, counting a lone 0 before the point: "12.345678"
// passes, "12.3456789" and "0.12345678" do not, but ".12345678" does. Double takes 16
// ("1.000000000000001"). At most 43 zeros may follow the point before another digit in single
// precision, and 322 in double. Text beyond the largest magnitude or below the smallest denormal
// is refused, as are exponents far out of range such as E-99999999999.
TEST(EditText, DigitAndMagnitudeLimits) {
  // The smallest denormals, widened to double like every expected value here:
  // static_cast<double>(x f) stands for the float the text rounds to.
  const double smallest_single = std::numeric_limits<float>::denorm_min();
  const double smallest_double = std::numeric_limits<double>::denorm_min();
  const EditTextCase cases[] = {
      // Digits of a number with a fraction.
      {"12.345678", single, static_cast<double>(12.345678f)},
      {"12.3456789", single, refused},
      // The 0 before the point is an integer digit like any other.
      {"0.1234567", single, static_cast<double>(0.1234567f)},
      {"0.12345678", single, refused},
      {".12345678", single, static_cast<double>(0.12345678f)},
      {"0.1E39", single, refused},
      {".1E39", single, static_cast<double>(0.1e39f)},
      {"1.000000000000001", double_precision, 1.000000000000001},
      {"1.0000000000000001", double_precision, refused},
      {".00012345678", single, static_cast<double>(0.00012345678f)},
      {".000123456789", single, refused},
      {"123456789.0", single, static_cast<double>(123456789.0f)},
      {"12345678.00", single, refused},
      {"123456789", single, static_cast<double>(123456789.0f)},
      // Zeros after the point before the first other digit.
      {"." + zeros(43) + "1", single, static_cast<double>(1e-44f)},
      {"." + zeros(44), single, refused},
      {"." + zeros(322) + "5", double_precision, 5e-323},
      {"." + zeros(323), double_precision, refused},
      // The largest magnitude.
      {"3.4E38", single, static_cast<double>(3.4e38f)},
      {"3.5E38", single, refused},
      {"3.402823E38", single, static_cast<double>(3.402823e38f)},
      {"3.402824E38", single, refused},
      {"3.05E38", single, static_cast<double>(3.05e38f)},
      {"1E39", single, refused},
      {"34028236" + zeros(31), single, static_cast<double>(std::numeric_limits<float>::max())},
      {"1.7976931E308", double_precision, 1.7976931e308},
      {"1.7976932E308", double_precision, refused},
      {"17976931" + zeros(301), double_precision, 1.7976931e308},
      {"179769319" + zeros(300), double_precision, std::numeric_limits<double>::max()},
      {"-1E309", double_precision, refused},
      // The smallest magnitude.
      {"1.401298E-45", single, smallest_single},
      {"1.401297E-45", single, refused},
      {"1E-45", single, smallest_single},
      {".1E-44", single, smallest_single},
      {"1E-46", single, refused},
      {"4.940656E-324", double_precision, smallest_double},
      {"4.940655E-324", double_precision, refused},
      {"-5E-324", double_precision, -smallest_double},
      {"1E-325", double_precision, refused},
      {"1E-99999999999", double_precision, refused},
      {".001E-2147483647", double_precision, refused},
      {"12E2147483647", single, refused},
  };
  for (const auto& c : cases) EXPECT_EQ(edit_text_value(c.text, c.precision), c.value) << c.text;
}

// An accepted field's value is its text converted to the nearest number of the kind,
// up to the largest one and down to zero: a lone 0 before the point counts as an
// integer digit, so "0." lets a field through whose value is below the smallest.
TEST(EditText, ValuesAtBothEndsOfEachPrecision) {
  // The largest finite float and both smallest denormals, held as double so that all expected
  // values share one type.
  const double largest_single = std::numeric_limits<float>::max();
  const double smallest_single = std::numeric_limits<float>::denorm_min();
  const double smallest_double = std::numeric_limits<double>::denorm_min();
  // Through a lone 0 before the point, a value below the smallest denormal rounds to the nearest
  // value that can be held. "0.0000008E-39" is 8e-46, more than half of the single denormal
  // 1.4e-45, so it becomes that denormal, while 7e-46 falls under half and becomes 0. In double,
  // 3e-324 against 4.94e-324 rounds up and 2e-324 rounds down. The same digits without the 0 are
  // refused.
  const EditTextCase cases[] = {
      // Single precision, the large end.
      {"3.402823E38", single, static_cast<double>(3.402823e38f)},
      {"-34028235" + zeros(31), single, -largest_single},
      {"34028236" + zeros(31), single, largest_single},
      {"0.3402823E39", single, refused},
      {".3402823E39", single, static_cast<double>(3.402823e38f)},
      // Single precision, the small end.
      {"11754944E-45", single, std::numeric_limits<float>::min()},
      {"1.401298E-45", single, smallest_single},
      {"0.0000008E-39", single, smallest_single},
      {"0.0000007E-39", single, 0.0},
      {"0.000001E-40", single, 0.0},
      {"-0.000001E-40", single, -0.0},
      {"0.0000001E-38", single, smallest_single},
      {".0000001E-38", single, smallest_single},
      {".0000007E-39", single, refused},
      {"0.1E-44", single, smallest_single},
      // Double precision, the large end.
      {"1.7976931E308", double_precision, 1.7976931e308},
      {"179769313486231580" + zeros(291), double_precision, std::numeric_limits<double>::max()},
      {"-179769313486231590" + zeros(291), double_precision, -std::numeric_limits<double>::max()},
      {"0.17976931D310", double_precision, refused},
      // Double precision, the small end.
      {"22250738585072014D-324", double_precision, std::numeric_limits<double>::min()},
      {"4.940656E-324", double_precision, smallest_double},
      {"0.3D-323", double_precision, smallest_double},
      {"0.2D-323", double_precision, 0.0},
      {"0.1D-323", double_precision, 0.0},
      {"-0.0001D-320", double_precision, -0.0},
      {".1D-323", double_precision, refused},
  };
  // Each row is checked twice: by EXPECT_EQ and, where both sides hold a value, by comparing sign
  // bits.
  for (const auto& c : cases) {
    const auto value = edit_text_value(c.text, c.precision);
    EXPECT_EQ(value, c.value) << c.text;
    // EXPECT_EQ counts 0.0 and -0.0 as equal, so the sign bit is compared on its own; this is what
    // tells "-0.000001E-40" giving -0.0 apart from 0.0.
    if (value && c.value) {
      EXPECT_EQ(std::signbit(*value), std::signbit(*c.value)) << c.text;
    }
  }
}

}  // namespace
}  // namespace optcolour::numbers
