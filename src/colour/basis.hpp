#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "colour/calculation.hpp"
#include "colour/chromaticity.hpp"
#include "colour/extended_tristimulus.hpp"
#include "colour/failure.hpp"
#include "colour/object_colour_solid.hpp"
#include "colour/tristimulus.hpp"

namespace optcolour::colour {

// What a run is told about the data it computes from.
struct BasisFacts {
  std::string_view name;               // as the closing note and the picture name it: "CIE 1964 10°, D65"
  std::string_view table_name;         // the table's basis column: "classic", "CIE 1964 10°/D65"
  std::string_view results_file_name;  // where the dialogue's records go
  float shortest_typed_nm;             // a shorter typed wavelength is refused
  // The two bands where a wavelength has a compensative wavelength, as the dialogue's
  // header names them, each edge cut to one decimal towards the inside of its band:
  // "380", "493.8", "569.6", "760". The outer two are also the table's default range.
  std::array<std::string_view, 4> band_edges_nm;
  // The ends of the spectrum a pigment's bands reach to, as the picture's legend names
  // them (on the classic tables the whole spectrum the pigments are percent of).
  std::string_view spectrum_first_nm;
  std::string_view spectrum_last_nm;
  // What spectral_locus() is made of, as the picture's legend names it.
  std::string_view locus_source;
  // How the picture names its diagram and observer: "CIE 1931 xy", "2° observer".
  std::string_view diagram;
  std::string_view observer;
  // How the picture names the white point: its label ("E", "D65"), its legend entry, and
  // the white the dot colours are adapted from ("equal-energy white", "D65 white").
  std::string_view white_label;
  std::string_view white_legend;
  std::string_view white_phrase;
  // How the dialogue's closing note names the basis its records were computed on; the
  // classic tables' note has always named none.
  std::string_view note_name;
};

// A point of the spectral locus as the chromaticity diagram draws it.
struct LocusSample {
  double wavelength;
  Chromaticity point;
};

// The data a run computes from: the classic calculator's embedded tables, or the CIE
// colour-matching functions themselves. Chosen once, then handed to every mode as a
// const reference; every mode computes through calculate(), which assembles the same
// calculation from whatever the basis finds.
class Basis {
 public:
  virtual ~Basis() = default;

  virtual const BasisFacts& facts() const = 0;

  // The white's tristimulus values, on one scale for every basis: the white (the perfect
  // reflector) has Y = 100, and the pigments' values are on the same scale (the classic
  // equal-energy white is 100, 100, 100).
  virtual ExtendedTristimulus white() const = 0;
  Chromaticity white_point() const;

  // The spectral locus from its shortest to its longest distinct wavelength, in order;
  // the straight line between its ends is the purple line.
  virtual const std::vector<LocusSample>& spectral_locus() const = 0;

  // The chromaticity the calculation itself gives the spectral colour of a wavelength,
  // which the compensative wavelength is found on; nothing where the basis's data hold
  // none of their own (the classic tables between 495 and 565 nm), and the drawn locus
  // stands in. A wavelength past the locus's long end is that end's colour.
  virtual std::optional<Chromaticity> spectral_chromaticity(double /*wavelength*/) const {
    return std::nullopt;
  }

  // All object colours under the basis, which the MacAdam limits bound; nothing where
  // the basis has no spectrum to integrate (the classic tables).
  virtual const ObjectColourSolid* object_colours() const { return nullptr; }

  // The calculation of a typed wavelength; nothing for one below the data's shortest
  // wavelength, infinite or not a number, which has no spectral colour to compute from.
  // A wavelength beyond the data's longest is computed: nothing is reflected there.
  std::optional<Calculation> calculate(float typed_nm) const;

 protected:
  // The compensative wavelength of a typed one, cut to three decimals: nothing where
  // the purple line lies opposite (the end-pigment branch).
  virtual std::optional<float> compensative(float typed_nm) const = 0;

  // The two pigments of a branch, with the reads that ran out of data.
  struct PigmentPair {
    Tristimulus first;
    Tristimulus second;
    std::vector<Failure> failures;
  };
  virtual PigmentPair middle_pair(float l, float lc) const = 0;
  virtual PigmentPair end_pair(float typed_nm) const = 0;

  virtual HueSides hue_sides(float xc, float yc) const = 0;

 private:
  Pigment pigment_of(const Tristimulus& tristimulus) const;
};

// The solid of a basis, for whatever integrates the spectrum (the MacAdam limits, the
// inside judgement), or the words that refuse a basis without one, the same for the
// command line and Python:
//   "the classic basis has no spectrum to integrate; choose a CIE basis"
std::variant<const ObjectColourSolid*, std::string> spectrum_solid(const Basis& basis);

}  // namespace optcolour::colour
