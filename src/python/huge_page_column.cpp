#include "python/huge_page_column.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace optcolour::python {
namespace py = pybind11;
namespace {

// What the kernel maps a huge page at, on x86-64.
constexpr std::size_t huge_page = std::size_t{2} << 20;

std::uintptr_t rounded_up(std::uintptr_t bytes, std::uintptr_t multiple) {
  return (bytes + multiple - 1) / multiple * multiple;
}

struct Mapping {
  void* start;
  std::size_t length;
};

void unmap(void* mapping) {
  const auto* released = static_cast<Mapping*>(mapping);
  munmap(released->start, released->length);
  delete released;
}

}  // namespace

void* huge_page_memory(std::size_t bytes, py::capsule& owner) {
  if (bytes < huge_page) return nullptr;
  const std::size_t length = rounded_up(bytes, huge_page);
  void* mapped = mmap(nullptr, length + huge_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  // Keep the whole huge pages the mapping holds; give back what lies before and after.
  const auto first = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t start = rounded_up(first, huge_page);
  if (start > first) munmap(mapped, start - first);
  const std::uintptr_t end = first + length + huge_page;
  if (end > start + length) munmap(reinterpret_cast<void*>(start + length), end - (start + length));
  auto* kept = new Mapping{reinterpret_cast<void*>(start), length};
  // Without huge pages the mapping is as good as numpy's own memory.
  madvise(kept->start, length, MADV_HUGEPAGE);
  try {
    owner = py::capsule(kept, unmap);
  } catch (...) {
    unmap(kept);
    throw;
  }
  return kept->start;
}

}  // namespace optcolour::python
