#pragma once

#include <pybind11/numpy.h>

namespace optcolour::python {

// optcolour.solid_mesh: the boundary of the object-colour solid in CIELAB as `optcolour
// solid` meshes it, `steps` rings (1 to 100000) of `points` CIELAB hues (at least 3, at
// most 10000000 ring points in all) between the black and the white pole: a dict with
// `vertices` (n×3 float64: L*, a*, b*, the black pole first, then the rings from the
// darkest, the white pole last), `faces` (m×3 int32, counter-clockwise seen from
// outside) and `colours` (n×3 uint8, the vertices' sRGB, clipped). Out-of-range
// arguments raise ValueError with the command line's words.
//   solid_mesh(1, 3)["faces"] -> [[0, 2, 1], [0, 3, 2], [0, 1, 3], [4, 1, 2], [4, 2, 3], [4, 3, 1]]
pybind11::dict solid_mesh(long steps, long points, const pybind11::object& observer,
                          const pybind11::object& illuminant,
                          const pybind11::object& interpolation);

// optcolour.solid_volume: the solid's volume in CIELAB as `optcolour solid --volume`
// computes it: a dict with observer, illuminant, volume and estimated_error.
pybind11::dict solid_volume(long steps, long points, const pybind11::object& observer,
                            const pybind11::object& illuminant,
                          const pybind11::object& interpolation);

// optcolour.cusps: at each of `points` CIELAB hue angles (3 to 1000000) the point of the
// solid with the largest chroma, as `optcolour cusps` computes it: a dict of arrays keyed
// by its columns (hue_angle_deg, L, C, a, b, x, y, Y, transitions as floats, bands_nm as
// lists of (from, to) pairs, basis).
pybind11::dict cusps(long points, const pybind11::object& observer, const pybind11::object& illuminant,
                          const pybind11::object& interpolation);

}  // namespace optcolour::python
