/*
 * Computes MacAdam limits for Python as flat columns, with one row per point and each Y's points
 * together. With the GIL it checks hue, points, the total number of rows and every Y, then builds
 * the basis, the solid and a band listing and allocates every column. Without the GIL it fills the
 * numeric cells and gathers each row's bands in C++ vectors, checking for signals. Only after the
 * GIL is retaken are the bands turned into Python lists and the columns named after limit_columns.
 */
#include "python/limit_arrays.hpp"

#include <pybind11/stl.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "colour/lab_hue_limit.hpp"
#include "colour/limit_locus.hpp"
#include "colour/limit_record.hpp"
#include "colour/listed_bands.hpp"
#include "numbers/shortest_text.hpp"
#include "output/refusal.hpp"
#include "python/basis_argument.hpp"
#include "python/interrupt_check.hpp"
#include "python/number_argument.hpp"
#include "python/numpy_columns.hpp"

namespace optcolour::python {
namespace py = pybind11;
namespace {

constexpr double no_value = std::numeric_limits<double>::quiet_NaN();
// The arrays are made whole, some 420 bytes a row with its bands: 2,000,000 rows take
// some 840 MB, twice the most points one Y may have.
constexpr std::size_t most_rows = 2'000'000;

using Bands = std::vector<std::pair<double, double>>;

}  // namespace

py::dict macadam_limits(const py::object& given, long points, const py::object& observer,
                        const py::object& illuminant, const py::object& interpolation,
                        const std::string& hue) {
  const Numbers luminance_factors = numbers_argument(given, "Y");
  if (hue != "xy" && hue != "lab") throw py::value_error("unknown hue " + output::quoted(hue) + ": xy or lab");
  const bool lab_hues = hue == "lab";
  if (points < colour::fewest_points || points > colour::most_points) {
    throw py::value_error("points needs a whole number from " + std::string(colour::points_range) + ", not " +
                          output::quoted(std::to_string(points)));
  }
  const std::size_t count = luminance_factors.size();
  // Dividing instead of multiplying keeps the product from being formed: with 360 points,
  // 2,000,000 / 360 is 5555, so 5555 Ys pass and 5556 are refused.
  if (count > most_rows / static_cast<std::size_t>(points)) {
    throw py::value_error("Y.size times points may be at most " + std::to_string(most_rows) +
                          " (each row takes some 420 bytes), not " + std::to_string(count) + " times " +
                          std::to_string(points));
  }
  const double* Ys = luminance_factors.data();
  for (std::size_t i = 0; i < count; ++i) {
    // A NaN Y passes and later gives rows of NaN; any other Y must be one that limit_is_found
    // accepts.
    if (!std::isnan(Ys[i]) && !colour::limit_is_found(Ys[i])) {
      throw py::value_error("Y must be a number from " + std::string(colour::luminance_factor_range) + ", not " +
                            output::quoted(numbers::shortest_text(Ys[i])));
    }
  }
  const std::shared_ptr<const colour::Basis> basis = basis_argument(observer, illuminant, interpolation);
  const colour::ObjectColourSolid& solid = spectrum_solid_argument(*basis);
  // Built with the GIL, before it is let go, and used for every row's bands.
  const colour::BandListing listing(solid);

  // One row per point, Y after Y: flat columns, which a data frame takes as they are.
  const std::size_t rows = count * static_cast<std::size_t>(points);
  const Shape shape{static_cast<py::ssize_t>(rows)};
  // These are the first twelve names in limit_columns, in the same order as values below.
  constexpr std::size_t value_count = 12;  // the numbers from luminance_factor to h
  std::vector<py::array_t<double>> numbers;
  std::vector<double*> cells;
  for (std::size_t column = 0; column < value_count; ++column) {
    numbers.emplace_back(shape);
    cells.push_back(numbers.back().mutable_data());
  }
  py::array_t<int> transitions(shape);
  int* transition_cells = transitions.mutable_data();
  // The bands are kept as C++ vectors because Python lists cannot be made without the GIL; they
  // are converted after the loop.
  std::vector<Bands> bands(rows);
  InterruptCheck check;
  {
    py::gil_scoped_release computing;
    // The outer test only reads the flag, while the inner loop calls interrupted() once per row,
    // which takes the GIL at most every 20 ms.
    for (std::size_t i = 0; i < count && !check.was_interrupted(); ++i) {
      const double Y = Ys[i];
      std::optional<colour::LimitLocus> locus;
      std::optional<colour::LabHueLocus> lab_locus;
      // One locus is built per Y and shared by all its points, a CIELAB one or an xy one as hue
      // chose; a NaN Y gets neither.
      if (!std::isnan(Y) && lab_hues) lab_locus.emplace(solid, Y);
      if (!std::isnan(Y) && !lab_hues) locus.emplace(solid, Y);
      for (long j = 0; j < points && !check.interrupted(); ++j) {
        // For example, with 360 points the sixth point (j = 5) of the third Y (i = 2) is row 725.
        const std::size_t row = i * static_cast<std::size_t>(points) + static_cast<std::size_t>(j);
        const extended degrees = colour::LimitLocus::hue_of(j, points);
        // A NaN Y's row keeps Y and its hue angle, has NaN in the other ten values and 0
        // transitions, and leaves its bands empty.
        if (!locus && !lab_locus) {
          cells[0][row] = Y;
          cells[1][row] = stored_double(degrees);
          for (std::size_t column = 2; column < value_count; ++column) cells[column][row] = no_value;
          transition_cells[row] = 0;
          continue;
        }
        const colour::LimitPoint point = lab_locus ? lab_locus->point_at(degrees).point : locus->point_at(degrees);
        colour::LimitRecord record = colour::limit_record(listing, Y, stored_double(degrees), point);
        const double values[] = {record.luminance_factor, record.hue_angle_deg, record.x, record.y,
                                 record.X,                record.Y,             record.Z, record.L,
                                 record.a,                record.b,             record.C, record.h};
        for (std::size_t column = 0; column < value_count; ++column) cells[column][row] = values[column];
        transition_cells[row] = record.transitions;
        bands[row] = std::move(record.bands_nm);
      }
    }
  }

  // The error is thrown before any Python list is built from the bands.
  if (check.was_interrupted()) throw py::error_already_set();
  py::array band_column(py::dtype("O"), shape);
  py::object* band_cells = static_cast<py::object*>(band_column.mutable_data());
  // Through pybind11/stl.h, each row's vector of pairs becomes a list of (from, to) tuples, which
  // is empty for a NaN row.
  for (std::size_t row = 0; row < rows; ++row) band_cells[row] = py::cast(bands[row]);

  // The columns in the order and with the names of the command line's rows.
  py::dict columns;
  for (std::size_t column = 0; column < value_count; ++column) {
    columns[py::str(std::string(colour::limit_columns[column]))] = numbers[column];
  }
  // Columns 12 to 14 of limit_columns name transitions, bands and basis, so their positions must
  // match the command line's rows.
  columns[py::str(std::string(colour::limit_columns[12]))] = transitions;
  columns[py::str(std::string(colour::limit_columns[13]))] = band_column;
  // With one word, every row holds the same str: the basis's table name.
  columns[py::str(std::string(colour::limit_columns[14]))] = WordColumn(shape, {basis->facts().table_name}).array();
  return columns;
}

}  // namespace optcolour::python
