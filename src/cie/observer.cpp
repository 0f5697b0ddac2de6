/*
 * Holds the four observers in a fixed table and looks them up by name: observer_named matches the
 * name or, where one is given, the other name, observer_of throws where observer_named finds
 * nothing, and observer_names lists them in table order for messages.
 */
#include "cie/observer.hpp"

#include <stdexcept>

namespace optcolour::cie {
namespace {

const Observer all_observers[] = {
    {"1931", "2", "CIE 1931 2\u00b0", "2\u00b0 observer", "CIE 1931 xy", cie1931_2deg_samples},
    {"1964", "10", "CIE 1964 10\u00b0", "10\u00b0 observer", "CIE 1964 x10 y10", cie1964_10deg_samples},
    // CIE 170-2 names the chromaticities of its functions x_F, y_F.
    {"2015-2", "", "CIE 2015 2\u00b0", "2\u00b0 observer", "CIE 2015 xF yF", cie2015_2deg_samples},
    {"2015-10", "", "CIE 2015 10\u00b0", "10\u00b0 observer", "CIE 2015 xF,10 yF,10", cie2015_10deg_samples},
};

}  // namespace

std::span<const Observer> observers() { return all_observers; }

const Observer* observer_named(std::string_view name) {
  for (const Observer& observer : all_observers) {
    // The emptiness check keeps an empty name from matching the 2015 observers, whose other name
    // is empty.
    if (name == observer.name || (!observer.other_name.empty() && name == observer.other_name)) return &observer;
  }
  return nullptr;
}

std::string observer_names() {
  std::string names;
  for (const Observer& observer : all_observers) {
    if (!names.empty()) names += ", ";
    names += observer.name;
    // The list reads "1931 (or 2), 1964 (or 10), 2015-2, 2015-10".
    if (!observer.other_name.empty()) names.append(" (or ").append(observer.other_name).append(")");
  }
  return names;
}

const Observer& observer_of(std::string_view name) {
  const Observer* observer = observer_named(name);
  if (observer == nullptr) throw std::invalid_argument("no observer " + std::string(name));
  return *observer;
}

}  // namespace optcolour::cie
