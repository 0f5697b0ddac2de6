#pragma once

namespace optcolour::app {

// The dialogue's two lines that name the range of the data a run computes from: the
// header's line of the two bands where a wavelength has a compensative wavelength, and
// the refusal of a wavelength below the data.
struct RangeTexts {
  const char* band_edges;
  const char* refusal;
};

// The embedded data stream: 380 to 760 nm, no compensative wavelength from 493.885 to
// 569.671 nm.
inline constexpr RangeTexts classic_range_texts{
    " kompensative Wellenlängen      380 nm -- 493.8 nm    569.6 nm -- 760 nm",
    "   Die Wellenlänge muss mindestens 380 nm betragen."};

// The CIE 1931 functions: 360 to 830 nm, no compensative wavelength between 493.88481
// and 569.58846 nm. Each edge is cut to one decimal towards the inside of its band, so
// every wavelength the header names has a compensative wavelength.
inline constexpr RangeTexts cie_range_texts{
    " kompensative Wellenlängen      360 nm -- 493.8 nm    569.6 nm -- 830 nm",
    "   Die Wellenlänge muss mindestens 360 nm betragen."};

}  // namespace optcolour::app
