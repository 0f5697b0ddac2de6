#pragma once

namespace optcolour::cie {

// The CIE's two standard colorimetric observers.
enum class StandardObserver { cie1931_2deg, cie1964_10deg };

}  // namespace optcolour::cie
