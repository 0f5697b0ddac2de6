#include "python/limit_arrays.hpp"

#include <pybind11/stl.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "colour/inside_judgement.hpp"
#include "colour/limit_locus.hpp"
#include "colour/limit_values.hpp"
#include "output/refusal.hpp"
#include "python/basis_argument.hpp"
#include "python/numpy_columns.hpp"

namespace optcolour::python {
namespace py = pybind11;
namespace {

constexpr double no_value = std::numeric_limits<double>::quiet_NaN();
constexpr long fewest_points = 3;
constexpr long most_points = 1'000'000;

std::string number_text(double number) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, number).ptr);
}

const colour::ObjectColourSolid& solid_of(const colour::Basis& basis) {
  // Every basis the arguments name is one of the CIE functions, which have a spectrum.
  return *basis.object_colours();
}

using Bands = std::vector<std::pair<double, double>>;

}  // namespace

py::dict macadam_limits(const Numbers& luminance_factors, long points, const py::object& observer,
                        const py::object& illuminant) {
  if (points < fewest_points || points > most_points) {
    throw py::value_error("points needs a whole number from 3 to 1000000, not " + output::quoted(std::to_string(points)));
  }
  const std::size_t count = luminance_factors.size();
  const double* Ys = luminance_factors.data();
  for (std::size_t i = 0; i < count; ++i) {
    if (!std::isnan(Ys[i]) && !colour::limit_is_found(Ys[i])) {
      throw py::value_error("Y must be a number from 0.000001 to 99.999999, not " + output::quoted(number_text(Ys[i])));
    }
  }
  const std::shared_ptr<const colour::Basis> basis = basis_argument(observer, illuminant);
  const colour::ObjectColourSolid& solid = solid_of(*basis);

  Shape shape = shape_of(luminance_factors);
  shape.push_back(points);
  constexpr std::size_t value_count = 11;  // the numbers from luminance_factor to transitions
  std::vector<py::array_t<double>> numbers;
  std::vector<double*> cells;
  for (std::size_t column = 0; column < value_count; ++column) {
    numbers.emplace_back(shape);
    cells.push_back(numbers.back().mutable_data());
  }
  const std::size_t rows = count * static_cast<std::size_t>(points);
  std::vector<Bands> bands(rows);
  {
    py::gil_scoped_release computing;
    for (std::size_t i = 0; i < count; ++i) {
      const double Y = Ys[i];
      std::optional<colour::LimitLocus> locus;
      if (!std::isnan(Y)) locus.emplace(solid, Y);
      for (long j = 0; j < points; ++j) {
        const std::size_t row = i * static_cast<std::size_t>(points) + static_cast<std::size_t>(j);
        const extended degrees = colour::LimitLocus::hue_of(j, points);
        cells[0][row] = Y;
        cells[1][row] = stored_double(degrees);
        if (!locus) {
          for (std::size_t column = 2; column < value_count; ++column) cells[column][row] = no_value;
          continue;
        }
        const colour::LimitPoint point = locus->point_at(degrees);
        const colour::LimitValues values = colour::limit_values(solid, point);
        const double found[] = {values.x, values.y, values.X, values.Y, values.Z, values.L, values.a, values.b};
        for (std::size_t k = 0; k < std::size(found); ++k) cells[2 + k][row] = found[k];
        cells[10][row] = point.transitions;
        for (const colour::Band& band : point.bands) bands[row].emplace_back(stored_double(band.from), stored_double(band.to));
      }
    }
  }

  py::array band_column(py::dtype("O"), shape);
  py::object* band_cells = static_cast<py::object*>(band_column.mutable_data());
  for (std::size_t row = 0; row < rows; ++row) band_cells[row] = py::cast(bands[row]);

  static constexpr const char* names[] = {"luminance_factor", "hue_angle_deg", "x", "y", "X", "Y",
                                          "Z", "L", "a", "b", "transitions"};
  py::dict columns;
  for (std::size_t column = 0; column < value_count; ++column) columns[names[column]] = numbers[column];
  columns["bands_nm"] = band_column;
  return columns;
}

py::dict inside(const Numbers& colours, const py::object& observer, const py::object& illuminant) {
  if (colours.ndim() == 0 || colours.shape(colours.ndim() - 1) != 3) {
    throw py::value_error("not three numbers x y Y: the last axis of the colours must have length 3");
  }
  const Shape full = shape_of(colours);
  const Shape shape(full.begin(), full.end() - 1);
  const std::size_t count = element_count(shape);
  const double* xyY = colours.data();
  for (std::size_t i = 0; i < count; ++i) {
    const double Y = xyY[3 * i + 2];
    if (!std::isnan(Y) && !colour::judgeable(Y)) {
      throw py::value_error("colour " + std::to_string(i) + ": " + std::string(colour::unjudgeable_words) + ": " +
                            output::quoted(number_text(xyY[3 * i]) + " " + number_text(xyY[3 * i + 1]) + " " +
                                           number_text(Y)));
    }
  }
  const std::shared_ptr<const colour::Basis> basis = basis_argument(observer, illuminant);
  const colour::ObjectColourSolid& solid = solid_of(*basis);

  py::array_t<bool> judged(shape);
  py::array_t<double> ratio(shape), limit_x(shape), limit_y(shape);
  bool* inside_cells = judged.mutable_data();
  double* ratio_cells = ratio.mutable_data();
  double* x_cells = limit_x.mutable_data();
  double* y_cells = limit_y.mutable_data();
  {
    py::gil_scoped_release computing;
    for (std::size_t i = 0; i < count; ++i) {
      const colour::ColourXyY colour{xyY[3 * i], xyY[3 * i + 1], xyY[3 * i + 2]};
      if (std::isnan(colour.x) || std::isnan(colour.y) || std::isnan(colour.Y)) {
        inside_cells[i] = false;
        ratio_cells[i] = x_cells[i] = y_cells[i] = no_value;
        continue;
      }
      const colour::InsideJudgement judgement = colour::judge(solid, colour);
      inside_cells[i] = judgement.inside;
      ratio_cells[i] = judgement.ratio.value_or(no_value);
      x_cells[i] = judgement.limit ? stored_double(judgement.limit->x) : no_value;
      y_cells[i] = judgement.limit ? stored_double(judgement.limit->y) : no_value;
    }
  }
  py::dict columns;
  columns["inside"] = judged;
  columns["ratio"] = ratio;
  columns["limit_x"] = limit_x;
  columns["limit_y"] = limit_y;
  return columns;
}

}  // namespace optcolour::python
