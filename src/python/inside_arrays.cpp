/*
 * Judges an array of x, y, Y colours against the object-colour solid for Python, in three stages.
 * First, with the GIL, it checks every colour and refuses the first one with an infinite number or
 * a chromaticity that colour::judgeable rejects, before any basis is built. Then, without the GIL,
 * it fills four arrays of the colours' shape through their raw cells and checks for signals as it
 * goes. Last, with the GIL again, it raises a pending KeyboardInterrupt or returns the arrays in a
 * dict keyed by the judgement's column names.
 */
#include "python/inside_arrays.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "colour/inside_judgement.hpp"
#include "numbers/shortest_text.hpp"
#include "output/refusal.hpp"
#include "python/basis_argument.hpp"
#include "python/interrupt_check.hpp"
#include "python/number_argument.hpp"
#include "python/numpy_columns.hpp"

namespace optcolour::python {
namespace py = pybind11;
namespace {

// Written to every ratio and limit cell that has no value, and to all three for a colour with a
// NaN.
constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

}  // namespace

py::dict inside(const py::object& given, const py::object& observer, const py::object& illuminant,
                const py::object& interpolation) {
  const Numbers colours = numbers_argument(given, "xyY");
  // A 0-d array has no last axis, so ndim 0 is refused before shape(ndim - 1) is read.
  if (colours.ndim() == 0 || colours.shape(colours.ndim() - 1) != 3) {
    throw py::value_error("not three numbers x y Y: the last axis of the colours must have length 3");
  }
  const Shape full = shape_of(colours);
  // The result drops the axis of three: colours of shape (4, 5, 3) give arrays of shape (4, 5) and
  // a count of 20.
  const Shape shape(full.begin(), full.end() - 1);
  const std::size_t count = element_count(shape);
  const double* xyY = colours.data();
  // Every refusal happens in this pass, before the basis is made or any output is filled.
  for (std::size_t i = 0; i < count; ++i) {
    const double x = xyY[3 * i], y = xyY[3 * i + 1], Y = xyY[3 * i + 2];
    const auto refuse = [&](std::string_view words) {
      throw py::value_error("colour " + std::to_string(i) + ": " + std::string(words) + ": " +
                            output::quoted(numbers::shortest_text(x) + " " + numbers::shortest_text(y) + " " +
                                           numbers::shortest_text(Y)));
    };
    // Infinity is tested before NaN, so (inf, NaN, 50) is refused rather than skipped.
    if (std::isinf(x) || std::isinf(y) || std::isinf(Y)) refuse("not three numbers x y Y");
    // A colour with a NaN is not refused; the loop below makes it a row that is not inside, so
    // judgeable never sees a NaN.
    if (std::isnan(x) || std::isnan(y) || std::isnan(Y)) continue;
    if (!colour::judgeable(x, y)) refuse(colour::far_chromaticity_words);
  }
  const std::shared_ptr<const colour::Basis> basis = basis_argument(observer, illuminant, interpolation);
  const colour::ObjectColourSolid& solid = spectrum_solid_argument(*basis);

  py::array_t<bool> judged(shape);
  py::array_t<double> ratio(shape), limit_x(shape), limit_y(shape);
  bool* inside_cells = judged.mutable_data();
  double* ratio_cells = ratio.mutable_data();
  double* x_cells = limit_x.mutable_data();
  double* y_cells = limit_y.mutable_data();
  InterruptCheck check;
  {
    // From here until the scope ends, only the raw cells are written and xyY is read; no Python
    // object is touched.
    py::gil_scoped_release computing;
    colour::LimitFinder limits(solid);
    // An interruption stops the loop with later cells unwritten; those arrays are never returned,
    // because the error is thrown below.
    for (std::size_t i = 0; i < count && !check.interrupted(); ++i) {
      const colour::ColourXyY colour{xyY[3 * i], xyY[3 * i + 1], xyY[3 * i + 2]};
      if (std::isnan(colour.x) || std::isnan(colour.y) || std::isnan(colour.Y)) {
        inside_cells[i] = false;
        ratio_cells[i] = x_cells[i] = y_cells[i] = no_value;
        continue;
      }
      const colour::InsideJudgement judgement = colour::judge(limits, colour);
      inside_cells[i] = judgement.inside;
      // A judgement may lack a ratio or a limit, and each missing value becomes NaN.
      ratio_cells[i] = judgement.ratio.value_or(no_value);
      x_cells[i] = judgement.limit ? stored_double(judgement.limit->x) : no_value;
      y_cells[i] = judgement.limit ? stored_double(judgement.limit->y) : no_value;
    }
  }
  // The GIL is held again here, and Python's KeyboardInterrupt is already set, so it is thrown as
  // it stands.
  if (check.was_interrupted()) throw py::error_already_set();
  py::dict columns;
  // The judgement's columns, named as the command line's rows name them.
  const py::array judgement_arrays[] = {judged, ratio, limit_x, limit_y};
  for (std::size_t column = 0; column < std::size(judgement_arrays); ++column) {
    columns[py::str(std::string(colour::inside_columns[colour::judgement_columns_from + column]))] =
        judgement_arrays[column];
  }
  return columns;
}

}  // namespace optcolour::python
