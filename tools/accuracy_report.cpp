// Measures the calculator against the CIE 1931 colour-matching functions themselves:
// integrates the embedded 1-nm table directly (Simpson's rule on each straight 1-nm
// piece, exact for it, and independent of the --cie code's closed form) and compares
//   - the classic cumulative tristimulus table at its 5-nm rows,
//   - the classic pigments' X, Y, Z, x, y and hue-equal wavelengths l1, l2,
//   - the --cie pigments' X, Y, Z, x, y and l1, l2
// with it, over input wavelengths every 0.5 nm. The README's "Accuracy" figures:
//   accuracy_report

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "cie/observer.hpp"
#include "cie/built_in_basis.hpp"
#include "cie/observer_locus.hpp"
#include "classic/classic_basis.hpp"
#include "classic/cumulative_interpolation.hpp"
#include "classic/data_stream.hpp"

namespace {

using namespace optcolour;

// A colour-matching function of the embedded table, linear between its samples.
extended function_at(int channel, extended nm) {
  const cie::ObserverSamples& observer = cie::cie1931_2deg_samples;
  const extended offset = nm - observer.first_nm;
  const auto i = static_cast<std::size_t>(std::floor(offset));
  const auto value = [channel, &observer](std::size_t row) -> extended {
    const cie::ColourMatching& m = observer.values[row];
    return channel == 0 ? m.x_bar : channel == 1 ? m.y_bar : m.z_bar;
  };
  const std::size_t count = observer.values.size();
  if (i + 1 >= count) return value(count - 1);
  const extended u = offset - static_cast<extended>(i);
  return value(i) + u * (value(i + 1) - value(i));
}

// The integral of a channel from a to b (a <= b), piece by piece.
extended integral(int channel, extended a, extended b) {
  extended sum = 0;
  for (extended start = a; start < b;) {
    const extended end = std::fmin(std::floor(start) + 1, b);
    const extended middle = (start + end) / 2;
    sum += (end - start) / 6 *
           (function_at(channel, start) + 4 * function_at(channel, middle) +
            function_at(channel, end));
    start = end;
  }
  return sum;
}

// How a basis states its pigments: the classic tables give each channel in percent of
// that channel's whole spectrum; the CIE's convention divides every channel by ȳ's, so
// the white has Y = 100.
enum class Convention { per_channel, cie };

// The reference values of the pigment reflecting from a to b (inside the whole
// spectrum lo to hi), or of its complement there.
struct Reference {
  extended XYZ[3];
  extended x, y;
};
Reference reference(extended a, extended b, extended lo, extended hi, bool complement,
                    Convention convention) {
  Reference r{};
  for (int channel = 0; channel < 3; ++channel) {
    const int divisor = convention == Convention::cie ? 1 : channel;
    const extended whole = 100 * integral(channel, lo, hi) / integral(divisor, lo, hi);
    const extended part = 100 * integral(channel, a, b) / integral(divisor, lo, hi);
    r.XYZ[channel] = complement ? whole - part : part;
  }
  const extended S = r.XYZ[0] + r.XYZ[1] + r.XYZ[2];
  r.x = r.XYZ[0] / S;
  r.y = r.XYZ[1] / S;
  return r;
}

// The largest difference seen of one quantity, and where.
struct Largest {
  explicit Largest(const char* quantity) : name(quantity) {}
  const char* name;
  double difference = 0;
  std::string where;

  void see(double calculated, double expected, const std::string& at) {
    const double d = calculated - expected;
    if (std::fabs(d) > std::fabs(difference)) {
      difference = d;
      where = at;
    }
  }
  void print(const char* unit) const {
    std::printf("  %-6s %+10.3g %-7s (%s)\n", name, difference, unit, where.c_str());
  }
};

std::string place(const char* pigment, float input) {
  char text[64];
  std::snprintf(text, sizeof text, "%s pigment, input %.1f nm", pigment, input);
  return text;
}

// The hue-equal wavelengths of the reference chromaticity on the CIE locus, seen from
// its white point.
std::optional<extended> towards(const cie::CieBasis& basis, const Reference& r, int sign) {
  const colour::ExtendedTristimulus white = basis.white();
  const extended S = white.X + white.Y + white.Z;
  return basis.locus().wavelength_towards(sign * (r.x - white.X / S), sign * (r.y - white.Y / S));
}

// Whether a wavelength lies where the classic locus has it too.
bool on_classic_locus(extended nm) { return nm >= 380 && nm <= 700; }

struct Comparison {
  Largest X{"X opt"}, Y{"Y opt"}, Z{"Z opt"}, x{"x"}, y{"y"}, l1{"l1"}, l2{"l2"};
  Largest l1_inside{"l1"}, l2_inside{"l2"};

  void see(const colour::Pigment& pigment, const Reference& r, const cie::CieBasis& locus,
           const std::string& at) {
    X.see(pigment.tristimulus.X, static_cast<double>(r.XYZ[0]), at);
    Y.see(pigment.tristimulus.Y, static_cast<double>(r.XYZ[1]), at);
    Z.see(pigment.tristimulus.Z, static_cast<double>(r.XYZ[2]), at);
    x.see(pigment.chromaticity.x, static_cast<double>(r.x), at);
    y.see(pigment.chromaticity.y, static_cast<double>(r.y), at);
    // Only where both name a spectral colour: a negative value marks the purple line.
    see_wavelength(l1, l1_inside, pigment.hue_equal.l1, towards(locus, r, 1), at);
    see_wavelength(l2, l2_inside, pigment.hue_equal.l2, towards(locus, r, -1), at);
  }
  static void see_wavelength(Largest& all, Largest& inside, double calculated,
                             std::optional<extended> expected, const std::string& at) {
    if (!expected || !(calculated > 0)) return;
    all.see(calculated, static_cast<double>(*expected), at);
    if (on_classic_locus(*expected)) inside.see(calculated, static_cast<double>(*expected), at);
  }
  void print() const {
    X.print("points");
    Y.print("points");
    Z.print("points");
    x.print("");
    y.print("");
    l1.print("nm");
    l2.print("nm");
    std::printf("  where the CIE's l1, l2 lie in 380-700 nm:\n");
    l1_inside.print("nm");
    l2_inside.print("nm");
  }
};

// The pigments of a calculation against the integral over their own bands.
void compare(Comparison& comparison, const colour::Calculation& c, extended lo, extended hi,
             Convention convention, const cie::CieBasis& locus) {
  const extended a = c.branch == colour::Branch::pair ? c.l : lo;
  const extended b = c.branch == colour::Branch::pair ? c.lc : c.input;
  const bool pair = c.branch == colour::Branch::pair;
  comparison.see(c.first, reference(a, b, lo, hi, false, convention), locus,
                 place(pair ? "middle" : "short-end", c.input));
  comparison.see(c.second, reference(a, b, lo, hi, true, convention), locus,
                 place(pair ? "middle-gap" : "long-end", c.input));
}

}  // namespace

int main() {
  const classic::DataStream stream{};
  const classic::ClassicBasis classic_basis;
  const auto built = cie::built_in_basis();
  const cie::CieBasis& cie_basis = *built;

  std::printf("Classic cumulative table at its 5-nm rows, 380-770 nm, against the integral\n"
              "from 380 nm to the row in percent of 380-770 nm:\n");
  Largest rows[3] = {Largest{"X"}, Largest{"Y"}, Largest{"Z"}};
  for (int nm = 380; nm <= 770; nm += 5) {
    const auto lookup = classic::cumulative_interpolation(stream, static_cast<float>(nm),
                                                         classic::listings_end_pair);
    const float table[3] = {lookup.triple.X, lookup.triple.Y, lookup.triple.Z};
    for (int channel = 0; channel < 3; ++channel) {
      const extended expected = 100 * integral(channel, 380, nm) / integral(channel, 380, 770);
      rows[channel].see(table[channel], static_cast<double>(expected), std::to_string(nm) + " nm");
    }
  }
  for (const Largest& row : rows) row.print("points");

  std::printf("\nClassic calculation, inputs 380-760 nm every 0.5 nm, against the integral over\n"
              "each pigment's band in percent of 380-770 nm; l1, l2 of the integrated x, y\n"
              "on the CIE locus:\n");
  Comparison classic;
  for (float input = 380.0f; input <= 760.0f; input += 0.5f) {
    if (const auto c = classic_basis.calculate(input)) compare(classic, *c, 380, 770, Convention::per_channel, cie_basis);
  }
  classic.print();

  std::printf("\n--cie calculation, inputs 360-830 nm every 0.5 nm, against the integral over\n"
              "each pigment's band, k = 100 / (the integral of y-bar over 360-830 nm):\n");
  Comparison exact;
  for (float input = 360.0f; input <= 830.0f; input += 0.5f) {
    if (const auto c = cie_basis.calculate(input)) compare(exact, *c, 360, 830, Convention::cie, cie_basis);
  }
  exact.print();
  return 0;
}
