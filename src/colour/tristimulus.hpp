#pragma once

namespace optcolour::colour {

// Tristimulus values "X opt", "Y opt", "Z opt" (or a cumulative triple) on the scale
// where the basis's white, the perfect reflector, has Y = 100. On the classic tables that
// white is the whole equal-energy spectrum from 380 to 770 nm, 100, 100, 100, so the
// values are percent of the whole spectrum; on the CIE functions it is the illuminant's
// light over the observer's range (360 or 390 to 830 nm), whose X and Z are the white's
// own (95.04…, 108.88… under D65), so there only Y is a percentage, of the white's Y.
struct Tristimulus {
  float X;
  float Y;
  float Z;
};

}  // namespace optcolour::colour
