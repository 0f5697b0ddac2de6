#include "python/limit_arrays.hpp"

#include <pybind11/stl.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "colour/lab_hue_limit.hpp"
#include "colour/limit_locus.hpp"
#include "colour/limit_values.hpp"
#include "colour/listed_bands.hpp"
#include "output/refusal.hpp"
#include "python/basis_argument.hpp"
#include "python/interrupt_check.hpp"
#include "python/number_argument.hpp"
#include "python/number_text.hpp"
#include "python/numpy_columns.hpp"

namespace optcolour::python {
namespace py = pybind11;
namespace {

constexpr double no_value = std::numeric_limits<double>::quiet_NaN();
constexpr long fewest_points = 3;
constexpr long most_points = 1'000'000;
// The arrays are made whole, some 420 bytes a row with its bands: 2,000,000 rows take
// some 840 MB, twice the most points one Y may have.
constexpr std::size_t most_rows = 2'000'000;

const colour::ObjectColourSolid& solid_of(const colour::Basis& basis) {
  // Every basis the arguments name is one of the CIE functions, which have a spectrum.
  return *basis.object_colours();
}

using Bands = std::vector<std::pair<double, double>>;

}  // namespace

py::dict macadam_limits(const py::object& given, long points, const py::object& observer,
                        const py::object& illuminant, const std::string& hue) {
  const Numbers luminance_factors = numbers_argument(given, "Y");
  if (hue != "xy" && hue != "lab") throw py::value_error("unknown hue " + output::quoted(hue) + ": xy or lab");
  const bool lab_hues = hue == "lab";
  if (points < fewest_points || points > most_points) {
    throw py::value_error("points needs a whole number from 3 to 1000000, not " + output::quoted(std::to_string(points)));
  }
  const std::size_t count = luminance_factors.size();
  if (count > most_rows / static_cast<std::size_t>(points)) {
    throw py::value_error("Y.size times points may be at most " + std::to_string(most_rows) +
                          " (each row takes some 420 bytes), not " + std::to_string(count) + " times " +
                          std::to_string(points));
  }
  const double* Ys = luminance_factors.data();
  for (std::size_t i = 0; i < count; ++i) {
    if (!std::isnan(Ys[i]) && !colour::limit_is_found(Ys[i])) {
      throw py::value_error("Y must be a number from 0.000001 to 99.999999, not " + output::quoted(number_text(Ys[i])));
    }
  }
  const std::shared_ptr<const colour::Basis> basis = basis_argument(observer, illuminant);
  const colour::ObjectColourSolid& solid = solid_of(*basis);
  const colour::BandListing listing(solid);

  Shape shape = shape_of(luminance_factors);
  shape.push_back(points);
  constexpr std::size_t value_count = 13;  // the numbers from luminance_factor to transitions
  std::vector<py::array_t<double>> numbers;
  std::vector<double*> cells;
  for (std::size_t column = 0; column < value_count; ++column) {
    numbers.emplace_back(shape);
    cells.push_back(numbers.back().mutable_data());
  }
  const std::size_t rows = count * static_cast<std::size_t>(points);
  std::vector<Bands> bands(rows);
  InterruptCheck check;
  {
    py::gil_scoped_release computing;
    for (std::size_t i = 0; i < count && !check.was_interrupted(); ++i) {
      const double Y = Ys[i];
      std::optional<colour::LimitLocus> locus;
      std::optional<colour::LabHueLocus> lab_locus;
      if (!std::isnan(Y) && lab_hues) lab_locus.emplace(solid, Y);
      if (!std::isnan(Y) && !lab_hues) locus.emplace(solid, Y);
      for (long j = 0; j < points && !check.interrupted(); ++j) {
        const std::size_t row = i * static_cast<std::size_t>(points) + static_cast<std::size_t>(j);
        const extended degrees = colour::LimitLocus::hue_of(j, points);
        cells[0][row] = Y;
        cells[1][row] = stored_double(degrees);
        if (!locus && !lab_locus) {
          for (std::size_t column = 2; column < value_count; ++column) cells[column][row] = no_value;
          continue;
        }
        const colour::LimitPoint point = lab_locus ? lab_locus->point_at(degrees).point : locus->point_at(degrees);
        const colour::LimitValues values = colour::limit_values(solid, point);
        const double found[] = {values.x, values.y, values.X, values.Y, values.Z,
                                values.L, values.a, values.b, values.C, values.h};
        for (std::size_t k = 0; k < std::size(found); ++k) cells[2 + k][row] = found[k];
        const colour::ListedBands listed = listing.listed(point.bands);
        cells[12][row] = listed.transitions;
        for (const colour::Band& band : listed.bands) bands[row].emplace_back(stored_double(band.from), stored_double(band.to));
      }
    }
  }

  if (check.was_interrupted()) throw py::error_already_set();
  py::array band_column(py::dtype("O"), shape);
  py::object* band_cells = static_cast<py::object*>(band_column.mutable_data());
  for (std::size_t row = 0; row < rows; ++row) band_cells[row] = py::cast(bands[row]);

  static constexpr const char* names[] = {"luminance_factor", "hue_angle_deg", "x", "y", "X", "Y", "Z",
                                          "L", "a", "b", "C", "h", "transitions"};
  py::dict columns;
  for (std::size_t column = 0; column < value_count; ++column) columns[names[column]] = numbers[column];
  columns["bands_nm"] = band_column;
  columns["basis"] = same_text_column(basis->facts().table_name, shape);
  return columns;
}

}  // namespace optcolour::python
