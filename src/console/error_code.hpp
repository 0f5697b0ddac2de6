#pragma once

namespace optcolour::console {

// The codes of the failures the error box reports, with the number it shows.
enum class ErrorCode : int {
  out_of_data = 4,
  overflow = 6,
  bad_file_name_or_number = 52,
  file_not_found = 53,
  device_unavailable = 68,
  permission_denied = 70,
  path_file_access_error = 75,
  path_not_found = 76,
};

}  // namespace optcolour::console
