#pragma once

#include <pybind11/numpy.h>

namespace optcolour::python {

using Numbers = pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast>;

// optcolour.macadam_limits: the MacAdam limit of each luminance factor at `points` hue
// angles, as `optcolour limits` computes its rows: a dict of arrays of shape
// Y.shape + (points,) keyed by its columns, `transitions` as floats (so that a NaN row has
// NaN there too) and `bands_nm` as objects, each a list of (from, to) pairs in nm. A NaN
// Y gives NaN rows without bands; a Y outside 0.000001–99.999999 or points outside
// 3–1000000 raise ValueError. The GIL is let go while the points are found.
//   macadam_limits(50, points=4)["x"] -> array([0.47…, 0.33…, 0.18…, 0.33…])
pybind11::dict macadam_limits(const Numbers& luminance_factors, long points, const pybind11::object& observer,
                              const pybind11::object& illuminant);

// optcolour.inside: whether colours x, y, Y (the last axis of the array, of length 3)
// can be object colours, as `optcolour inside` judges them: a dict of arrays `inside`
// (bool), `ratio`, `limit_x`, `limit_y` of the colours' shape, NaN where its cell is
// empty. A colour with a NaN is not inside and has NaN; a Y within 0.000001 of 0 or
// 100 raises ValueError. The GIL is let go while the colours are judged.
pybind11::dict inside(const Numbers& colours, const pybind11::object& observer, const pybind11::object& illuminant);

}  // namespace optcolour::python
