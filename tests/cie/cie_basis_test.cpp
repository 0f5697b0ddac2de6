#include "cie/built_in_basis.hpp"
#include "cie/cie_basis.hpp"
#include "cie/observer.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "expected_digits.hpp"

namespace optcolour::cie {
namespace {

using namespace colour;

using testing::single_text;

// Built once: the integrals and the locus are the same for every test.
const CieBasis& cie() {
  static const auto colorimetry = built_in_basis();
  return *colorimetry;
}

// A pigment as the calculator shows it: seven significant digits of each value.
struct ShownPigment {
  std::string X, Y, Z, x, y, M;
  double l1, l2;
};

void expect_shown(const Pigment& pigment, const ShownPigment& expected) {
  EXPECT_EQ(single_text(pigment.tristimulus.X), expected.X);
  EXPECT_EQ(single_text(pigment.tristimulus.Y), expected.Y);
  EXPECT_EQ(single_text(pigment.tristimulus.Z), expected.Z);
  EXPECT_EQ(single_text(pigment.chromaticity.x), expected.x);
  EXPECT_EQ(single_text(pigment.chromaticity.y), expected.y);
  ASSERT_TRUE(pigment.colour_moment.has_value());
  EXPECT_EQ(single_text(*pigment.colour_moment), expected.M);
  EXPECT_EQ(pigment.hue_equal.l1, expected.l1);
  EXPECT_EQ(pigment.hue_equal.l2, expected.l2);
}

// The expected values come from a separate script that reads the CIE's 1-nm table as
// exact decimals, integrates it exactly and finds wavelengths by bisection along the
// locus (tools/cie_reference.py).
TEST(CieCalculation, PairOf600Nm) {
  const auto calculation = cie().calculate(600.0f);
  ASSERT_TRUE(calculation.has_value());
  EXPECT_EQ(calculation->branch, Branch::pair);
  EXPECT_EQ(calculation->l, 489.994f);  // 489.99474 cut to thousandths
  EXPECT_EQ(calculation->lc, 600.0f);
  // The middle pigment's opposite lies on the purple line: l2 = -l1; the middle-gap
  // pigment is such a purple, named by its complementary wavelength.
  expect_shown(calculation->first, {"45.02", "78.22148", "7.496243", "0.3443536", "0.5983084",
                                    "78.13", 556.277, -556.277});
  expect_shown(calculation->second, {"54.98795", "21.77852", "92.53654", "0.3247901",
                                     "0.1286363", "78.13", -556.277, 556.277});
  EXPECT_TRUE(calculation->lookup_failures.empty());
}

TEST(CieCalculation, EndPigmentsOf520Nm) {
  const auto calculation = cie().calculate(520.0f);
  ASSERT_TRUE(calculation.has_value());
  EXPECT_EQ(calculation->branch, Branch::end_pigments);
  EXPECT_EQ(calculation->l, 520.0f);
  EXPECT_EQ(calculation->lc, 520.0f);
  expect_shown(calculation->first, {"17.04209", "16.30637", "98.94476", "0.1288206",
                                    "0.1232593", "82.61", 476.479, 577.726});
  expect_shown(calculation->second, {"82.96586", "83.69363", "1.08802", "0.4945877",
                                     "0.4989262", "82.61", 577.726, 476.479});
}

// Each basis writes its dialogue records to a file of its own, named after its observer
// and illuminant (a lamp file by its stem), one safe file name whatever the lamp file is
// called.
TEST(CieBasisFacts, RecordsGoToAFileNamedAfterTheBasis) {
  struct Case {
    const char* observer;
    std::string illuminant;
    std::string file;
  };
  const Case cases[] = {
      {"1931", "E", "dedazovo-cie-1931-E.dat"},
      {"1964", "D65", "dedazovo-cie-1964-D65.dat"},
      {"2015-10", "D5000K", "dedazovo-cie-2015-10-D5000K.dat"},
      {"1931", "file lamp.csv", "dedazovo-cie-1931-lamp.dat"},
      {"1931", "file my lamp (v2).spd", "dedazovo-cie-1931-my_lamp__v2_.dat"},
      {"1931", "file lamp?[2J.csv", "dedazovo-cie-1931-lamp__2J.dat"},
      {"1931", "file .hidden", "dedazovo-cie-1931-.hidden.dat"},
      {"1931", "file l\xc3\xa4mp.txt", "dedazovo-cie-1931-l__mp.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.illuminant);
    const Observer& observer = observer_of(c.observer);
    const SpectralGrid grid = observer.grid();
    const Illuminant flat{c.illuminant, std::vector<double>(static_cast<std::size_t>(grid.last_nm - grid.first_nm + 1), 1.0), {}};
    auto made = CieBasis::make(observer, flat);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<const CieBasis>>(made));
    EXPECT_EQ(std::get<std::unique_ptr<const CieBasis>>(made)->facts().results_file_name, c.file);
  }
}

// The data begin at 360 nm; a shorter wavelength, like an infinite one, has no spectral
// colour to compute from.
TEST(CieCalculation, NothingBelow360NmOrInfinite) {
  EXPECT_FALSE(cie().calculate(359.999f).has_value());
  EXPECT_FALSE(cie().calculate(0.0f).has_value());
  EXPECT_FALSE(cie().calculate(std::nanf("")).has_value());
  EXPECT_FALSE(cie().calculate(std::numeric_limits<float>::infinity()).has_value());
  EXPECT_FALSE(cie().calculate(-std::numeric_limits<float>::infinity()).has_value());
  const auto first = cie().calculate(360.0f);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->branch, Branch::pair);
  EXPECT_EQ(first->l, 360.0f);
}

// The wavelength typed is l or lc, whichever it is of the pair; above 699 nm the
// spectral colour no longer changes, so neither does the compensative wavelength.
TEST(CieCalculation, PairIsOrderedAndConstantAbove699Nm) {
  struct Case {
    float input, l, lc;
  };
  const Case cases[] = {
      {490.0f, 490.0f, 600.023f},   // 600.02379
      {699.0f, 493.881f, 699.0f},   // 493.88192
      {750.0f, 493.881f, 750.0f},
      {900.0f, 493.881f, 900.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const auto calculation = cie().calculate(c.input);
    ASSERT_TRUE(calculation.has_value());
    EXPECT_EQ(calculation->branch, Branch::pair);
    EXPECT_EQ(calculation->l, c.l);
    EXPECT_EQ(calculation->lc, c.lc);
  }
}

// Nothing is reflected beyond the tables' 830 nm: a longer lc keeps the whole integral,
// so its pigments are those of 830 nm bit for bit, for every observer.
TEST(CieCalculation, BeyondTheSpectrumThePigmentsAreThoseOf830Nm) {
  const std::unique_ptr<const CieBasis> bases[] = {
      built_in_basis(observer_of("1931"), "E"), built_in_basis(observer_of("1964"), "D65"),
      built_in_basis(observer_of("2015-2"), "LED-B1")};
  for (const auto& basis : bases) {
    SCOPED_TRACE(basis->facts().name);
    const auto at_end = basis->calculate(830.0f);
    ASSERT_TRUE(at_end.has_value());
    for (const float input : {830.5f, 900.0f, 99999999.0f, std::numeric_limits<float>::max()}) {
      SCOPED_TRACE(input);
      const auto beyond = basis->calculate(input);
      ASSERT_TRUE(beyond.has_value());
      EXPECT_EQ(beyond->l, at_end->l);
      for (const auto& [got, expected] : {std::pair{beyond->first, at_end->first},
                                          std::pair{beyond->second, at_end->second}}) {
        EXPECT_EQ(got.tristimulus.X, expected.tristimulus.X);
        EXPECT_EQ(got.tristimulus.Y, expected.tristimulus.Y);
        EXPECT_EQ(got.tristimulus.Z, expected.tristimulus.Z);
        EXPECT_EQ(got.colour_moment, expected.colour_moment);
      }
    }
  }
}

// The band without a compensative wavelength runs from the compensative wavelength of
// 699 nm (493.88192) to that of 360 nm (569.58893).
TEST(CieCalculation, BranchChangesAtTheBandEdges) {
  struct Case {
    float input;
    Branch branch;
  };
  const Case cases[] = {
      {493.881f, Branch::pair},         {493.8825f, Branch::end_pigments},
      {569.5885f, Branch::end_pigments}, {569.5895f, Branch::pair},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const auto calculation = cie().calculate(c.input);
    ASSERT_TRUE(calculation.has_value());
    EXPECT_EQ(calculation->branch, c.branch);
  }
}

// A pigment and its complement share the spectrum between them: together they are the
// white (100.00794, 100, 100.03279 under E), to the rounding of the two stored values.
TEST(CieCalculation, PigmentAndComplementAddUpToTheWhite) {
  for (float input = 360.0f; input <= 840.0f; input += 7.3f) {
    SCOPED_TRACE(input);
    const auto calculation = cie().calculate(input);
    ASSERT_TRUE(calculation.has_value());
    const Tristimulus& a = calculation->first.tristimulus;
    const Tristimulus& b = calculation->second.tristimulus;
    EXPECT_FLOAT_EQ(a.X + b.X, 100.00794f);
    EXPECT_FLOAT_EQ(a.Y + b.Y, 100.0f);
    EXPECT_FLOAT_EQ(a.Z + b.Z, 100.03279f);
  }
}

std::string one_decimal(double value) {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
  return std::string(text, end.ptr);
}

// The header names the bands where the CIE locus gives a compensative wavelength: up to
// the compensative wavelength of its end at 699 nm, and from that of 360 nm on, each
// cut to one decimal towards the inside of its band.
TEST(CieBasis, BandEdgesAreThoseOfTheCieLocus) {
  const ObserverLocus& locus = cie().locus();
  const auto first_band_end = locus.compensative(699);
  const auto second_band_start = locus.compensative(360);
  ASSERT_TRUE(first_band_end && second_band_start);
  const auto& edges = cie().facts().band_edges_nm;
  const std::string header = std::string(edges[0]) + " nm -- " + std::string(edges[1]) + " nm    " +
                             std::string(edges[2]) + " nm -- " + std::string(edges[3]) + " nm";
  const std::string expected =
      "360 nm -- " + one_decimal(std::floor(static_cast<double>(*first_band_end) * 10) / 10) +
      " nm    " + one_decimal(std::ceil(static_cast<double>(*second_band_start) * 10) / 10) +
      " nm -- 830 nm";
  EXPECT_EQ(header, expected) << header << "\n" << expected;
}

// Each observer's basis takes its range, its names and the end of its locus chain from
// the observer: the one rule (the first wavelength beyond 600 nm within 1e-6 of the
// largest x) ends the chain at 699 nm for 1931, 701 nm for 1964 and 702 nm for both 2015
// observers; a typed wavelength below the data's first has no calculation.
TEST(CieBasis, EachObserverGivesItsRangeNamesAndLocusEnd) {
  struct Case {
    std::string_view observer;
    std::string_view first_nm;
    int chain_end_nm;
    std::string_view diagram;
    std::string_view field;
    std::string_view table_name;
  };
  const Case cases[] = {
      {"1931", "360", 699, "CIE 1931 xy", "2\u00b0 observer", "CIE 1931 2\u00b0/D65"},
      {"1964", "360", 701, "CIE 1964 x10 y10", "10\u00b0 observer", "CIE 1964 10\u00b0/D65"},
      {"2015-2", "390", 702, "CIE 2015 xF yF", "2\u00b0 observer", "CIE 2015 2\u00b0/D65"},
      {"2015-10", "390", 702, "CIE 2015 xF,10 yF,10", "10\u00b0 observer", "CIE 2015 10\u00b0/D65"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.observer);
    const auto basis = built_in_basis(observer_of(c.observer), "D65");
    const BasisFacts& facts = basis->facts();
    EXPECT_EQ(facts.spectrum_first_nm, c.first_nm);
    EXPECT_EQ(facts.spectrum_last_nm, "830");
    EXPECT_EQ(facts.band_edges_nm[0], c.first_nm);
    EXPECT_EQ(facts.band_edges_nm[3], "830");
    EXPECT_EQ(facts.diagram, c.diagram);
    EXPECT_EQ(facts.observer, c.field);
    EXPECT_EQ(facts.table_name, c.table_name);
    EXPECT_EQ(basis->locus().last_nm(), c.chain_end_nm);
    EXPECT_EQ(basis->spectral_locus().front().wavelength, std::stod(std::string(c.first_nm)));
    EXPECT_EQ(basis->spectral_locus().back().wavelength, c.chain_end_nm);
    const float first = std::stof(std::string(c.first_nm));
    EXPECT_EQ(facts.shortest_typed_nm, first);
    EXPECT_FALSE(basis->calculate(std::nextafter(first, 0.0f)).has_value());
    EXPECT_TRUE(basis->calculate(first).has_value());
  }
}

}  // namespace
}  // namespace optcolour::cie
