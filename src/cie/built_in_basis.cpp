/*
 * Wraps named_basis for callers that need a basis outright. A problem text from named_basis is
 * thrown as std::invalid_argument; otherwise the basis is moved out of the variant.
 */
#include "cie/built_in_basis.hpp"

#include <stdexcept>
#include <string>
#include <variant>

#include "cie/named_basis.hpp"

namespace optcolour::cie {

std::unique_ptr<const CieBasis> built_in_basis(const Observer& observer, std::string_view illuminant) {
  auto basis = named_basis(observer, illuminant);
  if (const auto* problem = std::get_if<std::string>(&basis)) throw std::invalid_argument(*problem);
  return std::move(std::get<std::unique_ptr<const CieBasis>>(basis));
}

}  // namespace optcolour::cie
