/*
 * Turns a Python argument into a C-ordered array of doubles. None is refused. A masked array is
 * refused if any value is masked, and is otherwise unwrapped to its data. numpy.asarray reads the
 * rest, and only signed-integer, unsigned-integer and floating kinds pass to Numbers::ensure,
 * which converts them.
 */
#include "python/number_argument.hpp"

#include <pybind11/numpy.h>

#include <string>

namespace optcolour::python {
namespace py = pybind11;

Numbers numbers_argument(const py::object& given, std::string_view what) {
  const std::string name(what);
  if (given.is_none()) throw py::type_error(name + " must be numbers, not None");
  const py::module_ numpy = py::module_::import("numpy");
  py::object values = given;
  if (py::isinstance(given, numpy.attr("ma").attr("MaskedArray"))) {
    if (numpy.attr("ma").attr("getmaskarray")(given).attr("any")().cast<bool>()) {
      throw py::value_error(name + " has masked values; fill them first, e.g. with .filled(numpy.nan)");
    }
    values = numpy.attr("ma").attr("getdata")(given);
  }
  const py::array array = numpy.attr("asarray")(values);
  // Kind 'b' (bool), 'c' (complex), 'M', 'm', 'U', 'S' and 'O' all fall to the TypeError.
  const char kind = array.dtype().kind();
  if (kind != 'i' && kind != 'u' && kind != 'f') {
    throw py::type_error(name + " must be numbers, not an array of " + std::string(py::str(array.dtype())));
  }
  return Numbers::ensure(array);
}

}  // namespace optcolour::python
