#pragma once

#include <memory>
#include <string_view>

#include "cie/cie_basis.hpp"
#include "cie/observer.hpp"

namespace optcolour::cie {

// The basis of a standard observer under one of the built-in illuminants, which all
// give one: what --cie alone computes on is built_in_basis().
std::unique_ptr<const CieBasis> built_in_basis(const Observer& observer = observer_of("1931"),
                                               std::string_view illuminant = "E");

}  // namespace optcolour::cie
