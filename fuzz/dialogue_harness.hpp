#pragma once

#include <cstddef>
#include <cstdint>

#include "colour/basis.hpp"

namespace optcolour::fuzz {

// One fuzz input through the whole dialogue on the basis: the first byte chooses what
// stands in the results file's place, the rest are the keys. A property that does not
// hold aborts (FUZZ_CHECK).
void run_dialogue_input(const std::uint8_t* data, std::size_t size, const colour::Basis& basis);

}  // namespace optcolour::fuzz
