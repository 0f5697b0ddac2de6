#pragma once

#include <pybind11/numpy.h>

#include "python/numpy_columns.hpp"

namespace optcolour::python {

// optcolour.inside: whether colours x, y, Y (the last axis of the array, of length 3)
// can be object colours, as `optcolour inside` judges them: a dict of arrays `inside`
// (bool), `ratio`, `limit_x`, `limit_y` of the colours' shape, NaN where its cell is
// empty. A colour with a NaN is not inside and has NaN; what the program refuses raises
// ValueError in its words: an infinite number, an x or y beyond ±1000000, a Y within
// 0.000001 of 0 or 100. The GIL is let go while the colours are judged, and taken back
// now and then for Python's signals.
pybind11::dict inside(const pybind11::object& colours, const pybind11::object& observer, const pybind11::object& illuminant,
                      const pybind11::object& interpolation);

}  // namespace optcolour::python
