/*
 * Resolves built-in illuminant names to spectra and lists the catalogue. The catalogue fixes the
 * order, the group and whether an entry is daylight. Daylight entries are computed from
 * daylight_components at a corrected temperature. The others are found by name, first in the
 * colord tables and then in the CIE 15 tables, and put onto the grid. Typed names are upper-cased,
 * and FLn becomes Fn, before any lookup.
 */
#include "cie/built_in_illuminants.hpp"

#include <string>

#include "cie/daylight.hpp"
#include "cie/illuminant_tables.hpp"

namespace optcolour::cie {
namespace {

constexpr std::string_view equal_energy = "equal-energy illuminant";
constexpr std::string_view standard = "CIE standard illuminants";
constexpr std::string_view other_cie = "other CIE illuminants";
constexpr std::string_view indoor = "indoor daylight";
constexpr std::string_view fluorescent = "fluorescent lamps (FL1 ... FL12)";
constexpr std::string_view fluorescent_3 = "fluorescent lamps";
constexpr std::string_view high_pressure = "high-pressure discharge lamps";
constexpr std::string_view led = "white LEDs";
constexpr std::string_view not_cie = "not a CIE illuminant";

// A built-in illuminant: a table by its name, or daylight of a nominal temperature.
struct Entry {
  std::string_view name;
  std::string_view group;
  // Non-zero marks an entry computed as daylight; entries with 0, D65 among them, come from
  // tables.
  int daylight_nominal_kelvin;  // 0 for a table
};

// This order is the order of built_in_illuminants(). Each entry with 0 needs a table of the same
// name, because both users dereference the found table directly.
const Entry catalogue[] = {
    {"E", equal_energy, 0},
    {"A", standard, 0},         {"D65", standard, 0},
    {"C", other_cie, 0},        {"D50", other_cie, 5000},   {"D55", other_cie, 5500},
    {"D75", other_cie, 7500},   {"B", other_cie, 0},
    {"ID65", indoor, 0},        {"ID50", indoor, 0},
    {"F1", fluorescent, 0},     {"F2", fluorescent, 0},     {"F3", fluorescent, 0},
    {"F4", fluorescent, 0},     {"F5", fluorescent, 0},     {"F6", fluorescent, 0},
    {"F7", fluorescent, 0},     {"F8", fluorescent, 0},     {"F9", fluorescent, 0},
    {"F10", fluorescent, 0},    {"F11", fluorescent, 0},    {"F12", fluorescent, 0},
    {"FL3.1", fluorescent_3, 0},  {"FL3.2", fluorescent_3, 0},  {"FL3.3", fluorescent_3, 0},
    {"FL3.4", fluorescent_3, 0},  {"FL3.5", fluorescent_3, 0},  {"FL3.6", fluorescent_3, 0},
    {"FL3.7", fluorescent_3, 0},  {"FL3.8", fluorescent_3, 0},  {"FL3.9", fluorescent_3, 0},
    {"FL3.10", fluorescent_3, 0}, {"FL3.11", fluorescent_3, 0}, {"FL3.12", fluorescent_3, 0},
    {"FL3.13", fluorescent_3, 0}, {"FL3.14", fluorescent_3, 0}, {"FL3.15", fluorescent_3, 0},
    {"HP1", high_pressure, 0},  {"HP2", high_pressure, 0},  {"HP3", high_pressure, 0},
    {"HP4", high_pressure, 0},  {"HP5", high_pressure, 0},
    {"LED-B1", led, 0},   {"LED-B2", led, 0},  {"LED-B3", led, 0}, {"LED-B4", led, 0},
    {"LED-B5", led, 0},   {"LED-BH1", led, 0}, {"LED-RGB1", led, 0}, {"LED-V1", led, 0},
    {"LED-V2", led, 0},
    {"D93", not_cie, 0},
};

const TabulatedIlluminant* table_named(std::string_view name) {
  // The colord tables are searched first, so a name found in both sets takes the colord table.
  for (const auto tables : {colord_illuminants(), cie15_illuminants()}) {
    for (const TabulatedIlluminant& table : tables) {
      if (table.name == name) return &table;
    }
  }
  return nullptr;
}

// CIE 15:2018 names F1 … F12 FL1 … FL12.
std::string_view canonical(std::string_view name) {
  // Only an FL name without a dot is mapped. FL7 compares "7" with each Fn's digits and gives F7;
  // FL3.1 is kept; FL13 matches nothing and stays as it is.
  if (!name.starts_with("FL") || name.find('.') != std::string_view::npos) return name;
  for (const Entry& entry : catalogue) {
    if (entry.group == fluorescent && entry.name.substr(1) == name.substr(2)) return entry.name;
  }
  return name;
}

}  // namespace

double named_daylight_kelvin(int nominal_kelvin) {
  // The product is taken in long double before narrowing: D75 gives 7500·1.4388/1.4380 ≈ 7504.17
  // K, and D55 ≈ 5503.06 K.
  return static_cast<double>(nominal_kelvin * 1.4388L / 1.4380L);
}

std::vector<BuiltInIlluminant> built_in_illuminants() {
  std::vector<BuiltInIlluminant> list;
  for (const Entry& entry : catalogue) {
    if (entry.daylight_nominal_kelvin != 0) {
      const OneNmTable& S0 = daylight_components.S0;
      // A daylight entry's range is that of the 1-nm S0 table: if the table starts at 300 nm and
      // has 531 values, it ends at 300 + 531 − 1 = 830 nm.
      list.push_back({entry.name, entry.group, S0.first_nm, S0.first_nm + static_cast<int>(S0.values.size()) - 1});
      continue;
    }
    const TabulatedIlluminant* table = table_named(entry.name);
    // Tabulated entries report the range of their source data, not the grid they are later
    // resampled onto.
    list.push_back({entry.name, entry.group, table->source_first_nm, table->source_last_nm});
  }
  return list;
}

std::optional<Illuminant> built_in_illuminant(std::string_view typed, const SpectralGrid& grid) {
  // Names are taken in any case ("d65", "led-b1"); the catalogue's are upper-case.
  std::string upper_case(typed);
  for (char& c : upper_case) {
    // Only ASCII letters change; '.', '-' and digits stay as typed.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const std::string_view name = canonical(upper_case);
  for (const Entry& entry : catalogue) {
    // Only catalogue names are accepted, even if a table of some other name exists.
    if (entry.name != name) continue;
    if (entry.daylight_nominal_kelvin != 0) {
      return Illuminant{std::string(name),
                        daylight_spectrum(named_daylight_kelvin(entry.daylight_nominal_kelvin), daylight_components, grid),
                        {}};
    }
    // The returned name is the canonical one, so typing FL5 gives an illuminant named F5.
    return Illuminant{std::string(name), table_named(name)->table.on(grid), {}};
  }
  return std::nullopt;
}

}  // namespace optcolour::cie
