#pragma once

#include <optional>

#include "colour/lab_hue_search.hpp"
#include "colour/limit_point.hpp"
#include "colour/object_colour_solid.hpp"
#include "colour/two_transition.hpp"

namespace optcolour::colour {

// The limit of one luminance factor at a CIELAB hue where it is a two-transition colour,
// solved on the edge `from` of those colours rather than on the x, y hue: each trial is
// one colour, no limit point, and only the colour found is checked to be on the limit,
// as limit_point() checks every two-transition start. A Y above 50 is solved, as the
// limits are, on the complements of the colours of 100 − Y, whose narrow bands keep
// their digits.
class TwoTransitionHue {
 public:
  TwoTransitionHue(const ObjectColourSolid& solid, extended Y);

  // A two-transition limit point's edge `from` (of 100 − Y for the complements), its
  // CIELAB hue angle and how fast the edge moves with it.
  struct Edge {
    extended from;
    extended lab_degrees;
    extended per_degree;  // d(from)/d(h_ab); not finite where unknown
  };
  // Nothing for a limit point of this luminance that is not a two-transition colour.
  std::optional<Edge> edge_of(const LimitPoint& point) const;

  // The limit at the CIELAB hue from the colours whose edges run from one limit point's
  // to another's, between which h_ab passes the hue once: nothing where h_ab does not
  // change sign there or the colour at the hue is not on the limit.
  std::optional<LabHuePoint> between(const Edge& low, const Edge& high, extended lab_degrees) const;

 private:
  struct Trial {
    TwoTransitionColour colour;
    extended off;    // h_ab less the one sought, within −180 to 180 degrees
    extended slope;  // its derivative in the edge
  };
  Trial tried(TwoTransitionColour colour, extended lab_degrees) const;
  extended wrapped(extended from) const;

  const ObjectColourSolid& solid_;
  bool complement_;
  extended Y_;  // the luminance the colours are found at
};

}  // namespace optcolour::colour
