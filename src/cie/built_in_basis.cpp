#include "cie/built_in_basis.hpp"

#include <stdexcept>
#include <string>
#include <variant>

#include "cie/illuminant_choice.hpp"

namespace optcolour::cie {

std::unique_ptr<const CieBasis> built_in_basis(StandardObserver observer, std::string_view illuminant) {
  auto chosen = chosen_illuminant(illuminant);
  const auto* found = std::get_if<Illuminant>(&chosen);
  if (found == nullptr) throw std::invalid_argument("not a built-in illuminant: " + std::string(illuminant));
  auto basis = CieBasis::make(observer, *found);
  return std::move(std::get<std::unique_ptr<const CieBasis>>(basis));
}

}  // namespace optcolour::cie
