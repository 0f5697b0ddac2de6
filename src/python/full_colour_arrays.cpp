#include "python/full_colour_arrays.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "colour/basis.hpp"
#include "colour/calculation_columns.hpp"
#include "numbers/shortest_text.hpp"
#include "python/basis_argument.hpp"
#include "python/huge_page_column.hpp"
#include "python/interrupt_check.hpp"
#include "python/number_argument.hpp"
#include "python/numpy_columns.hpp"

namespace optcolour::python {
namespace py = pybind11;
namespace {

constexpr float no_single = std::numeric_limits<float>::quiet_NaN();
constexpr double no_double = std::numeric_limits<double>::quiet_NaN();

// The words of the table's pigment and branch columns, numbered from 1: the empty word 0
// is a NaN row's.
enum PigmentWord : std::size_t { middle = 1, middle_gap, short_end, long_end };
const std::vector<std::string_view> pigment_words = {"", colour::middle_word, colour::middle_gap_word,
                                                     colour::short_end_word, colour::long_end_word};
enum BranchWord : std::size_t { pair_branch = 1, end_branch };
const std::vector<std::string_view> branch_words = {"", colour::pair_branch_word, colour::end_branch_word};

// The columns of one pigment, pigment1 or pigment2.
class PigmentColumns {
 public:
  explicit PigmentColumns(const Shape& shape)
      : kind_(shape, pigment_words),
        X_(large_column<float>(shape)), Y_(large_column<float>(shape)), Z_(large_column<float>(shape)),
        x_(large_column<float>(shape)), y_(large_column<float>(shape)), M_(large_column<float>(shape)),
        l1_(large_column<double>(shape)), l2_(large_column<double>(shape)),
        cells_{X_.mutable_data(), Y_.mutable_data(), Z_.mutable_data(), x_.mutable_data(),
               y_.mutable_data(), M_.mutable_data(), l1_.mutable_data(), l2_.mutable_data()} {}

  void set(std::size_t i, PigmentWord kind, const colour::Pigment& pigment) {
    kind_.set(i, kind);
    cells_.X[i] = pigment.tristimulus.X;
    cells_.Y[i] = pigment.tristimulus.Y;
    cells_.Z[i] = pigment.tristimulus.Z;
    cells_.x[i] = pigment.chromaticity.x;
    cells_.y[i] = pigment.chromaticity.y;
    cells_.M[i] = pigment.colour_moment.value_or(no_single);
    cells_.l1[i] = pigment.hue_equal.l1;
    cells_.l2[i] = pigment.hue_equal.l2;
  }

  void set_missing(std::size_t i) {
    for (float* column : {cells_.X, cells_.Y, cells_.Z, cells_.x, cells_.y, cells_.M}) column[i] = no_single;
    cells_.l1[i] = no_double;
    cells_.l2[i] = no_double;
  }

  // Under the names of the table's columns from `first` on: the kind, X, Y, Z, x, y, M,
  // l1, l2.
  void put(py::dict& columns, std::size_t first) const {
    const py::object in_order[] = {kind_.array(), X_, Y_, Z_, x_, y_, M_, l1_, l2_};
    for (std::size_t k = 0; k < colour::pigment_column_count; ++k) {
      columns[py::str(std::string(colour::calculation_columns[first + k]))] = in_order[k];
    }
  }

 private:
  WordColumn kind_;
  py::array_t<float> X_, Y_, Z_, x_, y_, M_;
  py::array_t<double> l1_, l2_;
  struct {
    float *X, *Y, *Z, *x, *y, *M;
    double *l1, *l2;
  } cells_;
};

// Why the basis computes no row for the wavelength, in the words of `optcolour table`.
std::string refusal(double wavelength, const colour::Basis& basis) {
  const float shortest = basis.facts().shortest_typed_nm;
  if (!(static_cast<float>(wavelength) >= shortest)) {
    return "the wavelength " + numbers::shortest_text(wavelength) + " lies below " + numbers::shortest_text(static_cast<double>(shortest)) +
           " nm, where the calculator's data begin";
  }
  return "the wavelength " + numbers::shortest_text(wavelength) + " cannot be calculated";
}

}  // namespace

py::dict full_colours(const py::object& given, const py::object& observer, const py::object& illuminant,
                      const py::object& interpolation, bool classic) {
  const Numbers wavelengths = numbers_argument(given, "wavelengths");
  const std::shared_ptr<const colour::Basis> basis = basis_argument(observer, illuminant, interpolation, classic);
  const Shape shape = shape_of(wavelengths);
  const std::size_t count = element_count(shape);
  const double* typed = wavelengths.data();

  // The input as the caller gave it, so that it compares equal to what was passed.
  py::array_t<double> input = large_column<double>(shape);
  py::array_t<float> l = large_column<float>(shape);
  py::array_t<float> lc = large_column<float>(shape);
  WordColumn branch(shape, branch_words);
  PigmentColumns first(shape), second(shape);
  double* input_cells = input.mutable_data();
  float* l_cells = l.mutable_data();
  float* lc_cells = lc.mutable_data();

  std::optional<std::size_t> refused;
  InterruptCheck check;
  {
    py::gil_scoped_release computing;
    for (std::size_t i = 0; i < count && !check.interrupted(); ++i) {
      if (std::isnan(typed[i])) {
        input_cells[i] = typed[i];
        l_cells[i] = lc_cells[i] = no_single;
        first.set_missing(i);
        second.set_missing(i);
        continue;
      }
      // The table reads a decimal of at most 8 digits straight into single precision;
      // such a decimal lies too far from a midpoint between two singles for a detour
      // through double to round it elsewhere, so the rows are the table's.
      const auto calculation = basis->calculate(static_cast<float>(typed[i]));
      if (!calculation) {
        refused = i;
        break;
      }
      const bool pair = calculation->branch == colour::Branch::pair;
      input_cells[i] = typed[i];
      branch.set(i, pair ? pair_branch : end_branch);
      l_cells[i] = pair ? calculation->l : no_single;
      lc_cells[i] = pair ? calculation->lc : no_single;
      first.set(i, pair ? middle : short_end, calculation->first);
      second.set(i, pair ? middle_gap : long_end, calculation->second);
    }
  }
  if (check.was_interrupted()) throw py::error_already_set();
  if (refused) throw py::value_error(refusal(typed[*refused], *basis));

  py::dict columns;
  // The columns in the order and with the names of the table's rows.
  const auto name = [](std::size_t column) { return py::str(std::string(colour::calculation_columns[column])); };
  columns[name(0)] = input;
  columns[name(1)] = branch.array();
  columns[name(2)] = l;
  columns[name(3)] = lc;
  first.put(columns, colour::first_pigment_column);
  second.put(columns, colour::second_pigment_column);
  const std::size_t basis_column = std::size(colour::calculation_columns) - 1;
  columns[name(basis_column)] = WordColumn(shape, {basis->facts().table_name}).array();
  return columns;
}

}  // namespace optcolour::python
