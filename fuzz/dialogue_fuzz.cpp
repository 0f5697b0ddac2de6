// The dialogue on the classic basis, its embedded tables (dialogue_harness.cpp says
// what every run must show).
#include <cstddef>
#include <cstdint>

#include "classic/classic_basis.hpp"
#include "dialogue_harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const optcolour::classic::ClassicBasis basis;
  optcolour::fuzz::run_dialogue_input(data, size, basis);
  return 0;
}
