#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "colour/extended_tristimulus.hpp"
#include "cie/observer.hpp"

namespace optcolour::cie {

// The spectral locus of an observer as the chromaticity diagram shows it: the
// colour-matching functions are linear between their 1-nm samples, so the locus is the
// chain of straight pieces between the samples' chromaticities, from the data's first
// wavelength up to where it stops moving on. One rule ends it for every observer: the
// first wavelength beyond 600 nm whose x lies within 1e-6 of the observer's largest x.
// The 1931 observer keeps one chromaticity from there, 699 nm, on (to the six digits the
// CIE gives); the 1964 observer's turns back at 701 nm and the 2015 observers' at 702 nm,
// and run along x + y = 1 over points the chain already has. The purple line closes the
// chain.
class ObserverLocus {
 public:
  // The observer's locus as seen from the white point with these tristimulus values.
  ObserverLocus(const ObserverSamples& observer, const colour::ExtendedTristimulus& white);

  // The last wavelength of the chain.
  int last_nm() const { return first_nm_ + static_cast<int>(turn_.size()) - 1; }

  // The colour-matching values of the spectral colour of a wavelength from the data's
  // first on: the observer's own; where the locus keeps one chromaticity to the end, those
  // of the chain's last wavelength.
  colour::ExtendedTristimulus spectral_colour(extended wavelength) const;

  // The wavelength on the chain of the spectral colour that lies from the white point in
  // the direction dx, dy of the chromaticity diagram; nothing when that direction meets
  // the purple line (or is no direction).
  //   1931, E: (0.337363 − 1/3, 0.658848 − 1/3) -> 554.99995
  std::optional<extended> wavelength_towards(extended dx, extended dy) const;

  // The wavelength of the spectral colour opposite the wavelength's own through the
  // white point; nothing when the purple line lies opposite.
  //   1931, equal-energy white (1, 1, 1): 600 -> 489.9985; 520 -> nothing; 699 -> 493.8848
  std::optional<extended> compensative(extended wavelength) const;

  // Where a colour lies as seen from the white point: its chromaticity minus the
  // white's, times the sums X + Y + Z of both.
  struct FromWhite {
    extended dx;
    extended dy;
  };

 private:
  colour::ExtendedTristimulus sample(std::size_t i) const;

  // What a direction from the white point meets, where that is settled without the arc
  // tangents: a direction well inside a piece, or well inside the purple line's turn,
  // lies where the angles would find it; one near a sample or an end of the chain is
  // left to them.
  enum class Meets { piece, purple_line, undecided };
  struct QuickLook {
    Meets meets;
    std::size_t piece;
  };
  QuickLook quick_look(extended dx, extended dy) const;

  std::span<const ColourMatching> observer_;
  colour::ExtendedTristimulus white_;
  int first_nm_;
  // Where the spectral colours stop being the observer's own: the chain's end when the
  // locus keeps its chromaticity from there on, the table's end otherwise.
  int own_colour_last_nm_;
  // The direction of the first wavelength from the white point, where the turns start.
  double start_angle_;
  // Where each sample of the chain lies as seen from the white point, worked out once:
  // every look-up solves its piece from two of them.
  std::vector<FromWhite> seen_;
  // How far round the white point each sample of the chain lies, in radians from the
  // first; it grows from 0 there, and the purple line takes the rest of the turn.
  std::vector<double> turn_;

  // For the quick look: the samples as seen from the white point in double precision,
  // with their squared lengths; the turns again, measured by a stand-in for the angle
  // that costs one division (a quarter turn is 1), and for each of equal steps of it the
  // last sample at or before the step's start, which bound the search for a direction's
  // piece. No steps where the angles alone can decide.
  struct SeenInDouble {
    double dx;
    double dy;
    double length_squared;
  };
  std::vector<SeenInDouble> seen_in_double_;
  double start_pseudo_angle_ = 0;
  std::vector<double> pseudo_turn_;
  std::vector<std::uint32_t> sample_before_step_;
};

}  // namespace optcolour::cie
