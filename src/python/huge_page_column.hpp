#pragma once

#include <pybind11/numpy.h>

#include <cstddef>

#include "python/numpy_columns.hpp"

namespace optcolour::python {

// Memory for a column of at least one huge page (2 MiB), mapped on its own and asked to
// be backed by huge pages: a million rows of full colours in numpy's own arrays touch
// some 25,000 fresh small pages, each a fault that costs more than a row's computation,
// where huge pages take some forty. The memory lives as long as its array; nothing
// where the column is smaller, or where the system maps no such memory.
void* huge_page_memory(std::size_t bytes, pybind11::capsule& owner);

// A new array of numbers of the shape, its elements to be written through data(): in
// huge pages where it fills one, numpy's own memory otherwise. Made with the GIL.
template <typename Number>
pybind11::array_t<Number> large_column(const Shape& shape) {
  pybind11::capsule owner;
  if (void* memory = huge_page_memory(element_count(shape) * sizeof(Number), owner)) {
    return pybind11::array_t<Number>(shape, static_cast<Number*>(memory), owner);
  }
  return pybind11::array_t<Number>(shape);
}

}  // namespace optcolour::python
