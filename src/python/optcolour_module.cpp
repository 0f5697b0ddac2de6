// `import optcolour`: the calculator's computations for Python, on numpy arrays. Each
// function is the one a mode of the program runs, with the program's words for what is
// wrong (as ValueError); nothing here computes a colour itself.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>
#include <utility>
#include <vector>

#include "cie/built_in_illuminants.hpp"
#include "cie/observer.hpp"
#include "colour/basis.hpp"
#include "colour/extended_precision.hpp"
#include "python/basis_argument.hpp"
#include "python/full_colour_arrays.hpp"
#include "python/inside_arrays.hpp"
#include "python/limit_arrays.hpp"
#include "python/solid_arrays.hpp"

namespace py = pybind11;
using namespace py::literals;

namespace {

// Copies the built-in illuminants' names into strings, in the order built_in_illuminants lists
// them; pybind11/stl.h returns them to Python as a list.
std::vector<std::string> illuminants() {
  std::vector<std::string> names;
  for (const optcolour::cie::BuiltInIlluminant& built_in : optcolour::cie::built_in_illuminants()) {
    names.emplace_back(built_in.name);
  }
  return names;
}

// Each observer as the module names it: its name, the other name it takes, its title, the
// label of its chromaticity diagram and the range of its data in nm.
py::list observers() {
  py::list list;
  for (const optcolour::cie::Observer& observer : optcolour::cie::observers()) {
    // The grid supplies first_nm and last_nm for the observer's dict.
    const optcolour::cie::SpectralGrid grid = observer.grid();
    py::list names;
    names.append(std::string(observer.name));
    // names always starts with the observer's name and adds other_name only when it is not empty.
    if (!observer.other_name.empty()) names.append(std::string(observer.other_name));
    list.append(py::dict("name"_a = std::string(observer.name), "names"_a = names,
                         "title"_a = std::string(observer.title), "diagram"_a = std::string(observer.diagram),
                         "first_nm"_a = grid.first_nm, "last_nm"_a = grid.last_nm));
  }
  return list;
}

std::pair<double, double> white_point(const py::object& observer, const py::object& illuminant,
                                      const py::object& interpolation) {
  // The basis is built only to read its white point; the pair reaches Python as a tuple through
  // pybind11/stl.h.
  const optcolour::colour::Chromaticity white =
      optcolour::python::basis_argument(observer, illuminant, interpolation)->white_point();
  return {white.x, white.y};
}

// The white's X, Y, Z (Y = 100) and its chromaticity, each rounded once to double, as
// CIELAB needs them for its Xn, Yn, Zn.
py::dict white(const py::object& observer, const py::object& illuminant, const py::object& interpolation) {
  const auto basis = optcolour::python::basis_argument(observer, illuminant, interpolation);
  const optcolour::colour::ExtendedTristimulus XYZ = basis->white();
  const optcolour::colour::Chromaticity point = basis->white_point();
  // X, Y and Z are each rounded from extended precision to double by stored_double; x and y are
  // passed as the Chromaticity holds them.
  return py::dict("X"_a = optcolour::stored_double(XYZ.X), "Y"_a = optcolour::stored_double(XYZ.Y),
                  "Z"_a = optcolour::stored_double(XYZ.Z), "x"_a = point.x, "y"_a = point.y);
}

}  // namespace

// Every computing function takes observer, illuminant and interpolation as keyword arguments with
// the same defaults: the 1931 observer, illuminant E and interpolation None.
PYBIND11_MODULE(optcolour, module) {
  module.doc() =
      "Optimal colours and MacAdam limits, computed exactly on the CIE colour-matching functions\n"
      "of the 1931 2-degree, 1964 10-degree or CIE 2015 2- and 10-degree observers under any\n"
      "illuminant: the calculations of\n"
      "the optcolour program (its table, limits, inside, solid and cusps modes) as numpy arrays.";
  // OPTCOLOUR_VERSION must be defined when this file is compiled.
  module.attr("__version__") = OPTCOLOUR_VERSION;
  // Each default is made once as a pybind11 argument and reused by every def below. In each def,
  // the argument names must follow the order of the C++ function's parameters.
  const auto observer = "observer"_a = "1931";
  const auto illuminant = "illuminant"_a = "E";
  const auto interpolation = "interpolation"_a = py::none();

  // Wavelengths come first, then the three shared arguments, then classic, which defaults to
  // false; the text becomes the function's Python help.
  module.def("full_colours", &optcolour::python::full_colours, "wavelengths"_a, observer, illuminant, interpolation,
             "classic"_a = false,
             "The full colours of each wavelength in nm, as `optcolour table` computes them: a dict of\n"
             "arrays of the wavelengths' shape keyed by the table's columns (input_nm, branch, l_nm,\n"
             "lc_nm, pigment1, pigment1_X, ..., pigment2_l2_nm, basis). input_nm is the wavelength\n"
             "as given (float64); l_nm, lc_nm, X, Y, Z (Y in percent of the white, 100), x, y and\n"
             "the colour moment M are float32 as the calculator stores them, l1 and l2 (nm) float64;\n"
             "NaN where the table has an empty cell; branch, pigment1, pigment2 and basis are str.\n"
             "classic=True computes on the classic tables (1931 observer under E).\n"
             "observer is '1931' (or 2), '1964' (or 10), '2015-2' or '2015-10'; illuminant is a name\n"
             "('D65', 'LED-B1', 'D5000K', 'P2856K'), a file, or a pair (wavelengths, values) in nm.\n"
             "interpolation fills in a file's or the arrays' points as --interpolation does: None\n"
             "(Sprague where they lie at one step of 5 nm or more, straight lines otherwise),\n"
             "'linear' or 'sprague'; every function takes it.\n"
             "Raises ValueError, in the program's words, for an unknown observer or illuminant or a\n"
             "wavelength the basis cannot compute (below its shortest).");
  // With the defaults, each Y gives 360 rows, one per degree; the range checks themselves are in
  // macadam_limits.
  module.def("macadam_limits", &optcolour::python::macadam_limits, "Y"_a, "points"_a = 360, observer, illuminant, interpolation,
             "hue"_a = "xy",
             "The MacAdam limit of each luminance factor Y (in percent of the white, 0.000001 to\n"
             "99.999999) at `points` (3 to 1000000) hue angles 0, 360/points, ... degrees\n"
             "counter-clockwise from +x around the white point (hue='xy') or CIELAB hue angles h_ab\n"
             "from +a* towards +b* (hue='lab'), as `optcolour limits` computes it:\n"
             "a dict of flat columns, one row per point, Y after Y (Y.size * points rows), keyed by\n"
             "its columns, so that pandas.DataFrame takes it as it is: luminance_factor,\n"
             "hue_angle_deg, x, y, X, Y, Z (Y in percent), L, a, b, C, h (CIELAB against the\n"
             "basis's white, its chroma and hue angle in degrees) as float64; transitions as int (0 where Y is NaN); bands_nm, for each point\n"
             "a list of the (from, to) bands in nm it reflects; basis as str, as the table's basis\n"
             "column names it. A NaN Y gives rows of NaN. Raises ValueError for a Y or points\n"
             "out of range, or an unknown observer or illuminant.");
  // The Python argument is named xyY; it is the only one without a default.
  module.def("inside", &optcolour::python::inside, "xyY"_a, observer, illuminant, interpolation,
             "Whether colours x, y, Y (an array whose last axis has length 3) can be object colours,\n"
             "as `optcolour inside` judges them: a dict of arrays inside (bool), ratio, limit_x and\n"
             "limit_y (float64).\n"
             "Y is in percent of the white, 0 to 100 (not 0 to 1: Y = 0.5 is a very dark colour).\n"
             "ratio is the colour's distance from the white point over the limit's at its Y and hue\n"
             "(inside: ratio <= 1); the white point has ratio 0 at every Y up to 100; any other Y at\n"
             "or beyond 0 or 100, and a NaN, gives inside False and NaN in the other arrays.\n"
             "Raises ValueError for an infinite number or an x or y beyond +-1000000, and for an\n"
             "observer or illuminant the program refuses; a lamp file's notes are UserWarnings.");
  // The defaults of 99 steps of 360 points give 35,640 ring points, well within the 10,000,000
  // that check_mesh_size allows.
  module.def("solid_mesh", &optcolour::python::solid_mesh, "steps"_a = 99, "points"_a = 360, observer, illuminant, interpolation,
             "The boundary of the object-colour solid in CIELAB as `optcolour solid` meshes it: `steps`\n"
             "rings (1 to 100000) at L* = 100i/(steps+1) of `points` CIELAB hue angles each (at least\n"
             "3; steps times points at most 10000000), with the black and the white pole. A dict with\n"
             "vertices (n x 3 float64: L*, a*, b*), faces (m x 3 int32, counter-clockwise seen from\n"
             "outside) and colours (n x 3 uint8 sRGB, clipped).");
  // Takes the same defaults and limits as solid_mesh, because both call check_mesh_size.
  module.def("solid_volume", &optcolour::python::solid_volume, "steps"_a = 99, "points"_a = 360, observer,
             illuminant, interpolation,
             "The volume of the object-colour solid in CIELAB, as `optcolour solid --volume` computes\n"
             "it: a dict with observer, illuminant, volume and estimated_error.");
  // With the default of 360 points, there is one cusp per degree of CIELAB hue.
  module.def("cusps", &optcolour::python::cusps, "points"_a = 360, observer, illuminant, interpolation,
             "At each of `points` CIELAB hue angles (3 to 1000000) the point of the object-colour solid\n"
             "with the largest chroma, as `optcolour cusps` computes it: a dict of arrays keyed by its\n"
             "columns (hue_angle_deg, L, C, a, b, x, y, Y, transitions, bands_nm, basis).");
  // illuminants and observers take no arguments; they only list what the program knows.
  module.def("illuminants", &illuminants, "The names of the built-in illuminants.");
  module.def("observers", &observers,
             "The observers, each a dict: name, names (every name it takes), title, diagram (the\n"
             "label of its chromaticity diagram), first_nm and last_nm (the range of its data).");
  // Returns a tuple (x, y), whereas white below returns a dict.
  module.def("white_point", &white_point, observer, illuminant, interpolation,
             "The white point (x, y) of the observer under the illuminant.");
  module.def("white", &white, observer, illuminant, interpolation,
             "The white of the observer under the illuminant: a dict of its X, Y, Z (Y = 100, the\n"
             "perfect reflector) and its chromaticity x, y, as CIELAB's Xn, Yn, Zn need them.\n"
             "Raises ValueError for an unknown observer or illuminant.");
}
