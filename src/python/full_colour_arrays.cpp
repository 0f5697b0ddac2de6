#include "python/full_colour_arrays.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "colour/basis.hpp"
#include "python/basis_argument.hpp"
#include "python/interrupt_check.hpp"
#include "python/number_argument.hpp"
#include "python/number_text.hpp"
#include "python/numpy_columns.hpp"

namespace optcolour::python {
namespace py = pybind11;
namespace {

constexpr float no_single = std::numeric_limits<float>::quiet_NaN();
constexpr double no_double = std::numeric_limits<double>::quiet_NaN();

// The words of the table's pigment and branch columns, numbered from 1: the empty word 0
// is a NaN row's.
enum PigmentWord : std::size_t { middle = 1, middle_gap, short_end, long_end };
const std::vector<std::string_view> pigment_words = {"", "middle", "middle_gap", "short_end", "long_end"};
enum BranchWord : std::size_t { pair_branch = 1, end_branch };
const std::vector<std::string_view> branch_words = {"", "pair", "end"};

// The columns of one pigment, pigment1 or pigment2.
class PigmentColumns {
 public:
  explicit PigmentColumns(const Shape& shape)
      : kind_(shape, pigment_words),
        X_(shape), Y_(shape), Z_(shape), x_(shape), y_(shape), M_(shape), l1_(shape), l2_(shape),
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

  void put(py::dict& columns, const std::string& name) const {
    columns[py::str(name)] = kind_.array();
    const std::pair<const char*, py::object> named[] = {
        {"_X", X_}, {"_Y", Y_}, {"_Z", Z_}, {"_x", x_}, {"_y", y_}, {"_M", M_}, {"_l1_nm", l1_}, {"_l2_nm", l2_}};
    for (const auto& [suffix, column] : named) columns[py::str(name + suffix)] = column;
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
    return "the wavelength " + number_text(wavelength) + " lies below " + number_text(shortest) +
           " nm, where the calculator's data begin";
  }
  return "the wavelength " + number_text(wavelength) + " cannot be calculated";
}

}  // namespace

py::dict full_colours(const py::object& given, const py::object& observer, const py::object& illuminant,
                      bool classic) {
  const Numbers wavelengths = numbers_argument(given, "wavelengths");
  const std::shared_ptr<const colour::Basis> basis = basis_argument(observer, illuminant, classic);
  const Shape shape = shape_of(wavelengths);
  const std::size_t count = element_count(shape);
  const double* typed = wavelengths.data();

  py::array_t<float> input(shape), l(shape), lc(shape);
  WordColumn branch(shape, branch_words);
  PigmentColumns first(shape), second(shape);
  float* input_cells = input.mutable_data();
  float* l_cells = l.mutable_data();
  float* lc_cells = lc.mutable_data();

  std::optional<std::size_t> refused;
  InterruptCheck check;
  {
    py::gil_scoped_release computing;
    for (std::size_t i = 0; i < count && !check.interrupted(); ++i) {
      if (std::isnan(typed[i])) {
        input_cells[i] = l_cells[i] = lc_cells[i] = no_single;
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
      input_cells[i] = calculation->input;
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
  columns["input_nm"] = input;
  columns["branch"] = branch.array();
  columns["l_nm"] = l;
  columns["lc_nm"] = lc;
  first.put(columns, "pigment1");
  second.put(columns, "pigment2");
  columns["basis"] = same_text_column(basis->facts().table_name, shape);
  return columns;
}

}  // namespace optcolour::python
