#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cie/built_in_illuminants.hpp"
#include "cie/observer.hpp"

namespace optcolour::bench {

// Every CIE basis the calculator builds in, numbered for a benchmark's argument: every
// observer under each built-in illuminant, a daylight and a Planckian radiator.
struct CieBasisChoice {
  const cie::Observer* observer;
  std::string illuminant;
};

inline std::vector<CieBasisChoice> every_cie_basis() {
  std::vector<CieBasisChoice> choices;
  for (const cie::Observer& observer : cie::observers()) {
    for (const cie::BuiltInIlluminant& built_in : cie::built_in_illuminants()) {
      choices.push_back({&observer, std::string(built_in.name)});
    }
    choices.push_back({&observer, "D5000K"});
    choices.push_back({&observer, "P2856K"});
  }
  return choices;
}

inline CieBasisChoice cie_basis_numbered(std::int64_t number) {
  return every_cie_basis().at(static_cast<std::size_t>(number));
}

inline std::int64_t cie_basis_count() { return static_cast<std::int64_t>(every_cie_basis().size()); }

}  // namespace optcolour::bench
