#include "limits/limits_mode.hpp"

#include <unistd.h>

#include <optional>
#include <string>

#include "colour/lab_hue_limit.hpp"
#include "colour/limit_locus.hpp"
#include "limits/limit_rows.hpp"
#include "output/refusal.hpp"
#include "output/standard_output.hpp"
#include "process/ending_signals.hpp"

namespace optcolour::limits {

int write_limits(const LimitsRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis,
                 output::Writer& out) {
  out.append(limits_header(request.format));
  std::string line;
  const colour::BandListing listing(solid);
  for (const double Y : request.luminance_factors) {
    std::optional<colour::LimitLocus> xy_locus;
    std::optional<colour::LabHueLocus> lab_locus;
    if (request.hue == HueSpace::lab) {
      lab_locus.emplace(solid, Y);
    } else {
      xy_locus.emplace(solid, Y);
    }
    // Once a write has failed nothing more goes out, so the rest is not computed. Asked
    // to end by a signal, the limits end after the row they are at.
    for (long j = 0; j < request.points && out.error() == 0 && process::received_ending_signal() == 0;
         ++j) {
      const extended degrees = colour::LimitLocus::hue_of(j, request.points);
      line.clear();
      const colour::LimitPoint point = lab_locus ? lab_locus->point_at(degrees).point : xy_locus->point_at(degrees);
      append_limit_row(listing, basis, Y, stored_double(degrees), point, request.format, line);
      out.append(line);
    }
  }
  return output::standard_output_status("limits", "the limits", out.flush());
}

int run_limits(const LimitsRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis) {
  // A reader that takes nothing more would hold the last row back for ever: the same
  // signal again ends the limits at once.
  process::catch_ending_signals(process::RepeatedSignal::ends_at_once);
  output::Writer out(STDOUT_FILENO);
  return write_limits(request, solid, basis, out);
}

}  // namespace optcolour::limits
