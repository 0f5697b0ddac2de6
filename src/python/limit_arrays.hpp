#pragma once

#include <pybind11/numpy.h>

#include <string>

#include "python/numpy_columns.hpp"

namespace optcolour::python {

// optcolour.macadam_limits: the MacAdam limit of each luminance factor at `points` hue
// angles (around the white point in x, y, or with hue "lab" CIELAB hue angles), as
// `optcolour limits` computes its rows: a dict of arrays of shape
// Y.shape + (points,) keyed by its columns, `transitions` as floats (so that a NaN row has
// NaN there too), `bands_nm` as objects, each a list of (from, to) pairs in nm, and
// `basis` as the table's basis column names it. A NaN Y gives NaN rows without bands; a
// Y outside 0.000001–99.999999, points outside 3–1000000, or more than 2000000 rows in
// all (each takes some 420 bytes) raise ValueError. The GIL is let go while the points
// are found, and taken back now and then for Python's signals.
//   macadam_limits(50, points=4)["x"] -> array([0.47…, 0.33…, 0.18…, 0.33…])
pybind11::dict macadam_limits(const pybind11::object& luminance_factors, long points, const pybind11::object& observer,
                              const pybind11::object& illuminant,
                              const pybind11::object& interpolation, const std::string& hue);

}  // namespace optcolour::python
