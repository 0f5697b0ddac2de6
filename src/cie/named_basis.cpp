/*
 * Chooses the illuminant, then builds the basis from it: a refused name or file comes back as its
 * message, the illuminant's notes are copied out only when `notes` is given, and CieBasis::make
 * may still refuse the illuminant.
 */
#include "cie/named_basis.hpp"

#include "cie/illuminant_choice.hpp"

namespace optcolour::cie {

std::variant<std::unique_ptr<const CieBasis>, std::string> named_basis(const Observer& observer,
                                                                       std::string_view illuminant,
                                                                       Interpolation interpolation,
                                                                       std::vector<std::string>* notes) {
  auto chosen = chosen_illuminant(illuminant, observer.grid(), interpolation);
  if (auto* problem = std::get_if<std::string>(&chosen)) return std::move(*problem);
  if (notes != nullptr) *notes = std::get<Illuminant>(chosen).notes;
  return CieBasis::make(observer, std::get<Illuminant>(chosen));
}

}  // namespace optcolour::cie
