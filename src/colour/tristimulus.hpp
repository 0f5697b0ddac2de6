#pragma once

namespace optcolour::colour {

// Tristimulus values "X opt", "Y opt", "Z opt" (or a cumulative triple), in percent of
// the whole spectrum from 380 to 770 nm.
struct Tristimulus {
  float X;
  float Y;
  float Z;
};

}  // namespace optcolour::colour
