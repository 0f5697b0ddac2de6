#pragma once

#include <pybind11/numpy.h>

#include "python/numpy_columns.hpp"

namespace optcolour::python {

// optcolour.full_colours: the calculation of every wavelength, as `optcolour table`
// computes its rows: a dict of arrays of the wavelengths' shape keyed by the table's
// columns, each value as the table stores it (single precision for the pair, the
// pigments and M; double for l1, l2), NaN where the table's cell is empty. A NaN
// wavelength gives a row of NaN and empty words; one the basis cannot compute raises
// ValueError, and what are not numbers (number_argument.hpp) TypeError. The GIL is let
// go while the rows are computed, and taken back now and then for Python's signals.
//   full_colours(600.0)["pigment1_X"] -> array(45.02, dtype=float32)   (CIE 1931 2°, E)
pybind11::dict full_colours(const pybind11::object& wavelengths, const pybind11::object& observer,
                            const pybind11::object& illuminant,
                            const pybind11::object& interpolation, bool classic);

}  // namespace optcolour::python
