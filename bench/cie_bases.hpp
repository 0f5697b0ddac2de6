#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cie/illuminant_choice.hpp"
#include "cie/standard_observer.hpp"

namespace optcolour::bench {

// Every CIE basis the calculator builds in, numbered for a benchmark's argument: both
// observers under each built-in illuminant, and a daylight.
struct CieBasisChoice {
  cie::StandardObserver observer;
  std::string illuminant;
};

inline std::vector<CieBasisChoice> every_cie_basis() {
  std::vector<CieBasisChoice> choices;
  for (const auto observer : {cie::StandardObserver::cie1931_2deg, cie::StandardObserver::cie1964_10deg}) {
    for (const cie::BuiltInIlluminant& built_in : cie::built_in_illuminants()) {
      choices.push_back({observer, std::string(built_in.name)});
    }
    choices.push_back({observer, "D5000K"});
  }
  return choices;
}

inline CieBasisChoice cie_basis_numbered(std::int64_t number) {
  return every_cie_basis().at(static_cast<std::size_t>(number));
}

inline std::int64_t cie_basis_count() { return static_cast<std::int64_t>(every_cie_basis().size()); }

}  // namespace optcolour::bench
