#pragma once

#include <optional>
#include <vector>

#include "colour/lab_hue_search.hpp"
#include "colour/lab_hue_two_transition.hpp"
#include "colour/limit_locus.hpp"
#include "colour/object_colour_solid.hpp"

namespace optcolour::colour {

// The limit of one luminance factor Y at CIELAB hue angles, found on a LimitLocus of Y.
// The map from x, y to a*, b* bends each axis by a cube root, and near black and white
// the limit of some bases folds back in a*, b* where it runs along the solid's flat face
// (h_ab falls over a few degrees of the x, y hue, or less): a ray from the grey in a*, b*
// then meets it three times. The section is first sampled at evenly spaced x, y hues,
// and more closely where h_ab turns backwards between two samples or otherwise than
// their slopes foretell; every stretch between samples that the CIELAB hue passes is
// solved, and the outermost point (largest C*ab) is the one at that hue. Where both
// samples are two-transition colours the stretch is solved on their edge (a few
// colours and one check that the colour found is on the limit); elsewhere on the x, y
// hue, two limit points a hue.
class LabHueLocus {
 public:
  LabHueLocus(const ObjectColourSolid& solid, extended Y);

  LabHuePoint point_at(extended lab_degrees);

 private:
  LimitLocus locus_;
  LabHueSearch search_;
  TwoTransitionHue two_transition_;
  struct Sample {
    extended xy_degrees;
    extended lab_degrees;
    extended xy_per_lab;  // the slope d(x, y hue)/d(h_ab) there
    std::optional<TwoTransitionHue::Edge> edge;  // where it is a two-transition colour
  };
  Sample sample_at(extended xy_degrees);
  // The x, y hue where h_ab is `value` (unwrapped) on stretch k, from its ends and
  // their slopes; NaN where h_ab does not rise along it.
  extended hermite_guess(std::size_t k, extended value) const;
  // Adds the samples strictly between two, where h_ab may fold between them.
  void sample_between(const Sample& from, const Sample& to, int depth);

  ExtendedTristimulus white_;
  std::vector<Sample> samples_;  // in rising x, y hue from 0
  // Their h_ab unwrapped along the section, one more at 360° (the first turned once).
  std::vector<extended> unwrapped_;
  // The greatest unwrapped h_ab of the stretches up to each, and the least from each on:
  // both never fall, so a binary search finds the stretches that may hold a hue.
  std::vector<extended> highest_up_to_;
  std::vector<extended> lowest_from_;
};

// The limit of Y at `count` CIELAB hue angles 0, 360/count, … degrees.
std::vector<LabHuePoint> lab_hue_ring(const ObjectColourSolid& solid, extended Y, int count);

}  // namespace optcolour::colour
