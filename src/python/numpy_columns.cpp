#include "python/numpy_columns.hpp"

#include <cstring>
#include <functional>
#include <numeric>
#include <string>

namespace optcolour::python {
namespace py = pybind11;

Shape shape_of(const py::array& array) { return Shape(array.shape(), array.shape() + array.ndim()); }

std::size_t element_count(const Shape& shape) {
  return std::accumulate(shape.begin(), shape.end(), std::size_t{1},
                         [](std::size_t count, py::ssize_t length) { return count * static_cast<std::size_t>(length); });
}

WordColumn::WordColumn(const Shape& shape, std::size_t width)
    : array_(py::dtype("<U" + std::to_string(width)), shape),
      data_(static_cast<char32_t*>(array_.mutable_data())),
      width_(width) {
  std::memset(data_, 0, element_count(shape) * width * sizeof(char32_t));
}

void WordColumn::set(std::size_t element, std::string_view word) {
  char32_t* cell = data_ + element * width_;
  for (std::size_t i = 0; i < word.size() && i < width_; ++i) cell[i] = static_cast<unsigned char>(word[i]);
}

py::object same_text_column(std::string_view utf8, const Shape& shape) {
  const py::module_ numpy = py::module_::import("numpy");
  py::tuple lengths(shape.size());
  for (std::size_t axis = 0; axis < shape.size(); ++axis) lengths[axis] = shape[axis];
  return numpy.attr("broadcast_to")(numpy.attr("str_")(py::str(utf8.data(), utf8.size())), lengths);
}

}  // namespace optcolour::python
