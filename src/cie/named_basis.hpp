#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "cie/cie_basis.hpp"
#include "cie/observer.hpp"

namespace optcolour::cie {

// The basis of the observer under the illuminant a name or a file gives (as
// chosen_illuminant() takes it), or the one line that says what is wrong with the
// illuminant or with the basis it makes.
std::variant<std::unique_ptr<const CieBasis>, std::string> named_basis(const Observer& observer,
                                                                       std::string_view illuminant);

}  // namespace optcolour::cie
