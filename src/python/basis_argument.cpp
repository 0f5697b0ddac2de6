/*
 * Turns the module's Python arguments into a colour basis and raises ValueError, worded as the
 * command line words it, for anything it cannot use. basis_argument parses the observer and the
 * interpolation first. It then picks one of three ways: the shared classic basis, `named` for a
 * name or path, or `given` for a pair of arrays. The slow building runs with the GIL released.
 * Notes on how a spectrum was filled in become Python warnings only after the GIL is held again.
 */
#include "python/basis_argument.hpp"

#include <pybind11/numpy.h>

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cie/built_in_illuminants.hpp"
#include "cie/cie_basis.hpp"
#include "cie/illuminant_choice.hpp"
#include "cie/named_basis.hpp"
#include "cie/observer.hpp"
#include "classic/classic_basis.hpp"
#include "output/refusal.hpp"

namespace optcolour::python {
namespace py = pybind11;
namespace {

using Built = std::variant<std::unique_ptr<const cie::CieBasis>, std::string>;

// An observer named as the command line names it; 1931 and 2 may be given as numbers.
const cie::Observer& observer_of(const py::object& observer) {
  // py::str turns a number such as 2 or 1931 into its text, so observer_named sees the same words
  // as the command line.
  const std::string name = py::str(observer);
  const cie::Observer* found = cie::observer_named(name);
  if (found == nullptr) throw py::value_error("unknown observer " + output::quoted(name) + ": " + cie::observer_names());
  return *found;
}

// How a file's or the arrays' points are filled in, named as --interpolation names it;
// None leaves the choice to the points' spacing.
cie::Interpolation interpolation_of(const py::object& interpolation) {
  if (interpolation.is_none()) return cie::Interpolation::automatic;
  const std::string name = py::str(interpolation);
  if (name == "linear") return cie::Interpolation::linear;
  if (name == "sprague") return cie::Interpolation::sprague;
  throw py::value_error("unknown interpolation " + output::quoted(name) + ": linear or sprague");
}

// Only names in this list are cached by `named`; any other name (a file, for one) is built again
// at each call.
bool is_built_in(const std::string& name) {
  for (const cie::BuiltInIlluminant& built_in : cie::built_in_illuminants()) {
    if (built_in.name == name) return true;
  }
  return false;
}

// The variant holds either the built basis or the message explaining the refusal; the unique_ptr
// becomes a shared_ptr so cached and fresh bases are handed out alike.
std::shared_ptr<const colour::Basis> basis_of(Built built) {
  if (auto* problem = std::get_if<std::string>(&built)) throw py::value_error(*problem);
  return std::move(std::get<0>(built));
}

// What the program says on standard error about how a lamp's spectrum was filled in
// (its end values kept, negative noise counted as 0), Python hears as warnings.
void warn(const std::vector<std::string>& notes) {
  for (const std::string& note : notes) {
    // Stack level 2 makes the warning point at the caller of the module function; a nonzero result
    // means warnings are set to be errors, and the pending Python exception is raised as it is.
    if (PyErr_WarnEx(PyExc_UserWarning, note.c_str(), 2) != 0) throw py::error_already_set();
  }
}

// Building a basis integrates the spectrum; Python waits for it with the GIL let go.
std::shared_ptr<const colour::Basis> named(const cie::Observer& observer, const std::string& name,
                                           cie::Interpolation interpolation) {
  using Key = std::pair<const cie::Observer*, std::string>;
  // Keyed by the observer's address, so a hit needs observer_named to return the same object each
  // time; the map is read and written only while the GIL is held.
  static std::map<Key, std::shared_ptr<const colour::Basis>> built_in;
  const bool keep = is_built_in(name);
  if (keep) {
    if (const auto found = built_in.find({&observer, name}); found != built_in.end()) return found->second;
  }
  Built built;
  std::vector<std::string> notes;
  {
    py::gil_scoped_release computing;
    built = cie::named_basis(observer, name, interpolation, &notes);
  }
  // A refusal raises before any warning is given.
  std::shared_ptr<const colour::Basis> basis = basis_of(std::move(built));
  warn(notes);
  // Another thread may have built it meanwhile; the first one stays.
  if (keep) return built_in.try_emplace({&observer, name}, basis).first->second;
  return basis;
}

std::shared_ptr<const colour::Basis> given(const cie::Observer& observer, const py::object& pair,
                                           cie::Interpolation interpolation) {
  const py::tuple parts = py::tuple(pair);
  if (parts.size() != 2) {
    throw py::value_error("an illuminant is a name, a file, or two arrays (wavelengths, values), not " +
                          std::to_string(parts.size()) + (parts.size() == 1 ? " array" : " arrays"));
  }
  using Numbers = py::array_t<double, py::array::c_style | py::array::forcecast>;
  // forcecast converts lists and integer arrays to contiguous doubles; a value that cannot be
  // converted yields a null handle, caught by the check below.
  const Numbers wavelengths = Numbers::ensure(parts[0]);
  const Numbers values = Numbers::ensure(parts[1]);
  if (!wavelengths || !values || wavelengths.ndim() != 1 || values.ndim() != 1) {
    throw py::value_error("an illuminant's wavelengths and values are two one-dimensional arrays of numbers");
  }
  // The spans borrow the arrays' memory, which stays alive for the whole call.
  auto illuminant = cie::given_illuminant({wavelengths.data(), static_cast<std::size_t>(wavelengths.size())},
                                          {values.data(), static_cast<std::size_t>(values.size())},
                                          observer.grid(), interpolation);
  if (auto* problem = std::get_if<std::string>(&illuminant)) throw py::value_error(*problem);
  warn(std::get<cie::Illuminant>(illuminant).notes);
  Built built;
  {
    py::gil_scoped_release computing;
    built = cie::CieBasis::make(observer, std::get<cie::Illuminant>(illuminant));
  }
  return basis_of(std::move(built));
}

}  // namespace

std::shared_ptr<const colour::Basis> basis_argument(const py::object& observer, const py::object& illuminant,
                                                    const py::object& interpolation, bool classic) {
  const cie::Observer& chosen = observer_of(observer);
  const cie::Interpolation filling = interpolation_of(interpolation);
  // A path object names a file as its text does.
  const bool named_illuminant = py::isinstance<py::str>(illuminant) || py::hasattr(illuminant, "__fspath__");
  // os.fspath gives a str back unchanged and a path object's text otherwise, so both reach `named`
  // as one name.
  const std::string name = named_illuminant ? std::string(py::str(py::module_::import("os").attr("fspath")(illuminant)))
                                            : std::string();
  if (classic) {
    // Observers are compared by address, as the observer table hands out one object per observer.
    if (&chosen != &cie::observer_of("1931") || name != "E") {
      throw py::value_error("the classic tables are of the 1931 observer under E alone; "
                            "leave classic out for another observer or illuminant");
    }
    // Built on the first classic call and shared by every later one.
    static const auto classic_basis = std::make_shared<const classic::ClassicBasis>();
    return classic_basis;
  }
  if (named_illuminant) return named(chosen, name, filling);
  return given(chosen, illuminant, filling);
}

const colour::ObjectColourSolid& spectrum_solid_argument(const colour::Basis& basis) {
  // The result is either a pointer to the solid or the refusal text, which becomes the ValueError.
  auto found = colour::spectrum_solid(basis);
  if (auto* problem = std::get_if<std::string>(&found)) throw pybind11::value_error(*problem);
  return *std::get<const colour::ObjectColourSolid*>(found);
}

}  // namespace optcolour::python
