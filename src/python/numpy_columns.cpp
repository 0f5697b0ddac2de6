/*
 * Provides helpers for building arrays of a given shape. WordColumn keeps one small index per
 * element, which can be set without the GIL, and builds its object array of shared Python strings
 * only when array() is called with the GIL.
 */
#include "python/numpy_columns.hpp"

#include <functional>
#include <numeric>
#include <string>
#include <utility>

namespace optcolour::python {
namespace py = pybind11;

Shape shape_of(const py::array& array) { return Shape(array.shape(), array.shape() + array.ndim()); }

std::size_t element_count(const Shape& shape) {
  // An empty shape gives 1, the one element of a 0-d array; any zero length gives 0, and (4, 5)
  // gives 20.
  return std::accumulate(shape.begin(), shape.end(), std::size_t{1},
                         [](std::size_t count, py::ssize_t length) { return count * static_cast<std::size_t>(length); });
}

WordColumn::WordColumn(const Shape& shape, std::vector<std::string_view> words)
    : shape_(shape), words_(std::move(words)), chosen_(element_count(shape), 0) {}

py::array WordColumn::array() const {
  std::vector<py::str> strings;
  // One str is made per word, not per row; each cell below takes its own new reference to it.
  for (const std::string_view word : words_) strings.emplace_back(word.data(), word.size());
  py::array column(py::dtype("O"), shape_);
  auto** cells = static_cast<PyObject**>(column.mutable_data());
  for (std::size_t i = 0; i < chosen_.size(); ++i) {
    PyObject* word = strings[chosen_[i]].ptr();
    Py_INCREF(word);
    Py_XDECREF(cells[i]);  // numpy starts an object array with None, or with nothing
    cells[i] = word;
  }
  return column;
}

}  // namespace optcolour::python
