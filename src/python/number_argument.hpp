#pragma once

#include <pybind11/pybind11.h>

#include <string_view>

#include "python/numpy_columns.hpp"

namespace optcolour::python {

// An argument of numbers as the program would read them: an array, a sequence or a
// scalar of integers or floating-point numbers, laid out in C order as doubles. None,
// any other kind (booleans, dates, times, complex numbers, text, objects) raises
// TypeError, and a masked array with a masked value ValueError (its values there mean
// nothing; .filled(numpy.nan) makes them NaN rows). `what` names the argument:
//   numbers_argument(None, "wavelengths") -> TypeError "wavelengths must be numbers, not None"
Numbers numbers_argument(const pybind11::object& given, std::string_view what);

}  // namespace optcolour::python
