#pragma once

#include "app/session.hpp"

namespace optcolour::app {

// The pigments of a calculation with a compensative wavelength: the middle pigment
// and the middle-gap pigment with their chromaticity and the pair's colour moment.
// Sets the reference chromaticity to the middle pigment's.
void middle_pair_results(Session& session);

// The short-end and long-end pigments of a calculation in the end-pigment branch.
void end_pair_results(Session& session);

// The hue-equal wavelengths l1 and l2 of the reference chromaticity, which closes the
// calculation's record. After the end pair the menu choice picks the reference.
enum class Branch { middle_pair, end_pair };
void hue_equal_results(Session& session, Branch branch);

}  // namespace optcolour::app
