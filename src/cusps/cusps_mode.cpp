/*
 * Writes the cusps of an object colour solid as a table on standard output, one row per cusp.
 * write_cusps emits the header, builds one band listing for the whole solid and computes the cusps
 * for request.points hues; each row joins a cusp's limit values with its listed bands and the
 * basis text. It stops appending once the writer reports an error, and the exit status comes from
 * the final flush. run_cusps first catches the ending signals in ends_at_once mode.
 */
#include "cusps/cusps_mode.hpp"

#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "colour/cusp.hpp"
#include "colour/limit_locus.hpp"
#include "colour/limit_values.hpp"
#include "colour/listed_bands.hpp"
#include "process/ending_signals.hpp"
#include "output/refusal.hpp"
#include "output/standard_output.hpp"

namespace optcolour::cusps {
namespace {

// The row calls in write_cusps must follow this order, one per name.
constexpr std::string_view column_names[] = {"hue_angle_deg", "L", "C", "a", "b", "x", "y", "Y", "transitions",
                                             "bands_nm", "basis"};

}  // namespace

int write_cusps(const CuspsRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis,
                output::Writer& out) {
  out.append(output::header_line(request.format, column_names));
  const colour::BandListing listing(solid);
  const std::vector<colour::LabHuePoint> found = colour::cusps(solid, static_cast<int>(request.points));
  std::string line;
  // After the first write error the remaining rows are skipped; the flush then reports it.
  for (std::size_t j = 0; j < found.size() && out.error() == 0; ++j) {
    const colour::LimitValues values = colour::limit_values(solid, found[j].point);
    const colour::ListedBands listed = listing.listed(found[j].point.bands);
    line.clear();
    output::RowWriter row(request.format, column_names, line);
    // The hue is computed from the index j and the point count, not read from found[j].
    row.number(stored_double(colour::LimitLocus::hue_of(static_cast<long>(j), request.points)));
    for (const double value : {values.L, values.C, values.a, values.b, values.x, values.y, values.Y}) row.number(value);
    row.number(listed.transitions);
    std::vector<std::pair<double, double>> bands;
    // Each band becomes a from-to pair for the bands_nm column.
    for (const colour::Band& band : listed.bands) bands.emplace_back(stored_double(band.from), stored_double(band.to));
    row.ranges(bands);
    row.text(basis);
    row.end();
    out.append(line);
  }
  return output::standard_output_status("cusps", "the cusps", out.flush());
}

int run_cusps(const CuspsRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis) {
  process::catch_ending_signals(process::RepeatedSignal::ends_at_once);
  output::Writer out(STDOUT_FILENO);
  return write_cusps(request, solid, basis, out);
}

}  // namespace optcolour::cusps
