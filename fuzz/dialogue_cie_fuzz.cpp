// The dialogue on the CIE 1931 functions themselves (`optcolour --cie`); its band
// edges, shortest wavelength and pigments differ from the classic basis's, so the same
// keys reach other branches (dialogue_harness.cpp says what every run must show).
#include <cstddef>
#include <cstdint>

#include "cie/built_in_basis.hpp"
#include "dialogue_harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto basis = optcolour::cie::built_in_basis();
  optcolour::fuzz::run_dialogue_input(data, size, *basis);
  return 0;
}
