#pragma once

#include <pybind11/pybind11.h>

#include <memory>

#include "colour/basis.hpp"

namespace optcolour::python {

// The basis that the module's arguments name, as the command line's --observer,
// --illuminant and the classic default choose it: the observer "1931" (or 2), "1964"
// (or 10), "2015-2" or "2015-10"; the illuminant a built-in name, a daylight such as
// "D5000K", a Planckian radiator such as "P2856K", a file, or a pair (wavelengths,
// values) of arrays, whose points are filled in as the interpolation says: None (straight
// lines, or Sprague's where the points lie at one step of 5 nm or more), "linear" or
// "sprague", as the command line's --interpolation; classic only with 1931 and E. Anything wrong raises ValueError with
// the command line's words:
//   observer="1965" -> "unknown observer '1965': 1931 (or 2), 1964 (or 10), 2015-2, 2015-10"
// A basis of a built-in illuminant is built once and kept; a file or arrays are read
// at every call, since they may differ from one call to the next. Called with the GIL.
std::shared_ptr<const colour::Basis> basis_argument(const pybind11::object& observer,
                                                    const pybind11::object& illuminant,
                                                    const pybind11::object& interpolation, bool classic = false);

// The basis's object-colour solid for what integrates the spectrum; a basis without one
// raises ValueError in the command line's words.
const colour::ObjectColourSolid& spectrum_solid_argument(const colour::Basis& basis);

}  // namespace optcolour::python
