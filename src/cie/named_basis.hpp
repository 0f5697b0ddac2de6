#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cie/cie_basis.hpp"
#include "cie/observer.hpp"
#include "cie/spectrum_points.hpp"

namespace optcolour::cie {

// The basis of the observer under the illuminant a name or a file gives (as
// chosen_illuminant() takes it), or the one line that says what is wrong with the
// illuminant or with the basis it makes. A user's spectrum is filled in as
// `interpolation` says, and what the program says about it goes to `notes`, if given.
std::variant<std::unique_ptr<const CieBasis>, std::string> named_basis(
    const Observer& observer, std::string_view illuminant, Interpolation interpolation = Interpolation::automatic,
    std::vector<std::string>* notes = nullptr);

}  // namespace optcolour::cie
