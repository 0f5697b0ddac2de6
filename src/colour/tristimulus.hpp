#pragma once

namespace optcolour::colour {

// Tristimulus values "X opt", "Y opt", "Z opt" (or a cumulative triple), in percent of
// the whole spectrum: 380 to 770 nm in the embedded tables, the observer's range (360 or
// 390 to 830 nm) for the CIE functions themselves.
struct Tristimulus {
  float X;
  float Y;
  float Z;
};

}  // namespace optcolour::colour
