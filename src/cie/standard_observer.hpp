#pragma once

#include <optional>
#include <string_view>

namespace optcolour::cie {

// The CIE's two standard colorimetric observers.
enum class StandardObserver { cie1931_2deg, cie1964_10deg };

// The observer a name gives: "1931" or "2" the 2° observer, "1964" or "10" the 10°
// observer; nothing for any other name.
inline std::optional<StandardObserver> observer_named(std::string_view name) {
  if (name == "1931" || name == "2") return StandardObserver::cie1931_2deg;
  if (name == "1964" || name == "10") return StandardObserver::cie1964_10deg;
  return std::nullopt;
}

// The names observer_named() takes, as a refusal lists them.
inline constexpr std::string_view observer_names = "1931 (or 2) or 1964 (or 10)";

}  // namespace optcolour::cie
