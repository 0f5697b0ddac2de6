#pragma once

#include <pybind11/numpy.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace optcolour::python {

using Shape = std::vector<pybind11::ssize_t>;

// Numbers as the module takes them: any array, sequence or scalar numpy can read as
// doubles, laid out in C order.
using Numbers = pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast>;

// The shape of an array as a list of its lengths, for new arrays of the same shape.
Shape shape_of(const pybind11::array& array);

// The number of elements of arrays of the shape.
std::size_t element_count(const Shape& shape);

// A new array of numbers of the shape, its elements to be written through data().
template <typename Number>
pybind11::array_t<Number> number_column(const Shape& shape) {
  return pybind11::array_t<Number>(shape);
}

// A column of words from a few, as a numpy array of Python strings (dtype object) that
// share one str per word: eight bytes a row, where numpy's own unicode strings take four
// a character and, for a million rows, memory the allocator maps afresh at every call.
// The words are chosen without the GIL, as their indices; the array is made with it.
class WordColumn {
 public:
  // Every element is words[0] until set.
  WordColumn(const Shape& shape, std::vector<std::string_view> words);

  // Called without the GIL: writes only the column's own memory.
  void set(std::size_t element, std::size_t word) { chosen_[element] = static_cast<unsigned char>(word); }

  // Called with the GIL.
  pybind11::array array() const;

 private:
  Shape shape_;
  std::vector<std::string_view> words_;
  std::vector<unsigned char> chosen_;
};

}  // namespace optcolour::python
