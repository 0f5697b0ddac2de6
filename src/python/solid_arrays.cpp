/*
 * Meshes the object-colour solid, measures its volume and finds its cusps, each for Python. Each
 * function checks its sizes, builds the basis and solid with the GIL, and lets the GIL go for the
 * computation. solid_mesh fills preallocated vertex, face and colour arrays, checking for signals
 * after each ring point. solid_volume and cusps compute in one call without such checks. cusps
 * then fills its columns and band lists with the GIL held.
 */
#include "python/solid_arrays.hpp"

#include <pybind11/stl.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "colour/cielab.hpp"
#include "colour/cusp.hpp"
#include "colour/lab_hue_limit.hpp"
#include "colour/limit_locus.hpp"
#include "colour/limit_values.hpp"
#include "colour/listed_bands.hpp"
#include "colour/solid_mesh.hpp"
#include "colour/solid_volume.hpp"
#include "colour/srgb_colour.hpp"
#include "output/refusal.hpp"
#include "python/basis_argument.hpp"
#include "python/interrupt_check.hpp"
#include "python/numpy_columns.hpp"

namespace optcolour::python {
namespace py = pybind11;
namespace {

// The upper bounds the checks below enforce for rings, for ring points in all, and for cusps.
constexpr long most_steps = 100'000;
constexpr long most_ring_points = 10'000'000;
constexpr long most_cusps = 1'000'000;

void check_mesh_size(long steps, long points) {
  if (steps < 1 || steps > most_steps) {
    throw py::value_error("steps needs a whole number from 1 to 100000, not " + output::quoted(std::to_string(steps)));
  }
  if (points < 3 || points > most_ring_points) {
    throw py::value_error("points needs a whole number from 3 to 10000000, not " +
                          output::quoted(std::to_string(points)));
  }
  // Each factor can pass on its own while their product fails: 1000 steps of 20,000 points make
  // 20,000,000 and are refused.
  if (steps * points > most_ring_points) {
    throw py::value_error("steps times points may be at most 10000000, not " + std::to_string(steps) + " x " +
                          std::to_string(points));
  }
}

// Rounds the colour to single precision and passes the white scaled to Y = 1, so a white of X 95
// and Y 100 becomes 0.95.
colour::Srgb8 display_colour(const colour::ObjectColourSolid& solid, const colour::ExtendedTristimulus& colour) {
  const colour::ExtendedTristimulus& w = solid.white();
  return colour::srgb_colour({stored_single(colour.X), stored_single(colour.Y), stored_single(colour.Z)},
                             {w.X / w.Y, 1, w.Z / w.Y});
}

}  // namespace

py::dict solid_mesh(long steps, long points, const py::object& observer, const py::object& illuminant,
                  const py::object& interpolation) {
  check_mesh_size(steps, points);
  const std::shared_ptr<const colour::Basis> basis = basis_argument(observer, illuminant, interpolation);
  const colour::ObjectColourSolid& solid = spectrum_solid_argument(*basis);
  // The mesh fixes the vertex and face counts and the index of every vertex and face; only the
  // positions and colours are computed here.
  const colour::SolidMesh mesh(steps, points);
  const auto n = static_cast<py::ssize_t>(mesh.vertex_count());
  const auto m = static_cast<py::ssize_t>(mesh.face_count());
  py::array_t<double> vertices({n, py::ssize_t{3}});
  py::array_t<std::int32_t> faces({m, py::ssize_t{3}});
  py::array_t<std::uint8_t> colours({n, py::ssize_t{3}});
  double* vertex_cells = vertices.mutable_data();
  std::int32_t* face_cells = faces.mutable_data();
  std::uint8_t* colour_cells = colours.mutable_data();
  InterruptCheck check;
  {
    py::gil_scoped_release computing;
    // Writes vertex v's L*, a*, b* and its sRGB bytes to the same row of the two n x 3 arrays.
    const auto put = [&](std::size_t v, double L, double a, double b, const colour::Srgb8& rgb) {
      vertex_cells[3 * v] = L;
      vertex_cells[3 * v + 1] = a;
      vertex_cells[3 * v + 2] = b;
      colour_cells[3 * v] = static_cast<std::uint8_t>(rgb.red);
      colour_cells[3 * v + 1] = static_cast<std::uint8_t>(rgb.green);
      colour_cells[3 * v + 2] = static_cast<std::uint8_t>(rgb.blue);
    };
    // The poles are written first, at L* 0 and 100 on the neutral axis; the black's colour comes
    // from 0, 0, 0 and the white's from the solid's white.
    put(mesh.black_pole(), 0, 0, 0, display_colour(solid, {0, 0, 0}));
    put(mesh.white_pole(), 100, 0, 0, display_colour(solid, solid.white()));
    for (long i = 0; i < steps && !check.interrupted(); ++i) {
      // Each ring turns its lightness into a luminance factor against a white Y of 100, and builds
      // its locus once for all its points.
      colour::LabHueLocus locus(solid, colour::luminance_of_lightness(mesh.lightness(i), 100));
      for (long j = 0; j < points && !check.interrupted(); ++j) {
        const colour::LabHuePoint point = locus.point_at(colour::LimitLocus::hue_of(j, points));
        put(mesh.vertex(i, j), stored_double(point.lab.L), stored_double(point.lab.a), stored_double(point.lab.b),
            display_colour(solid, point.point.colour));
      }
    }
    // The faces follow from the mesh alone; this loop also runs after an interruption, whose
    // result is then thrown away.
    for (std::size_t k = 0; k < mesh.face_count(); ++k) {
      const std::array<std::size_t, 3> face = mesh.face(k);
      for (int corner = 0; corner < 3; ++corner) face_cells[3 * k + corner] = static_cast<std::int32_t>(face[corner]);
    }
  }
  if (check.was_interrupted()) throw py::error_already_set();
  py::dict result;
  result["vertices"] = vertices;
  result["faces"] = faces;
  result["colours"] = colours;
  return result;
}

py::dict solid_volume(long steps, long points, const py::object& observer, const py::object& illuminant,
                  const py::object& interpolation) {
  check_mesh_size(steps, points);
  const std::shared_ptr<const colour::Basis> basis = basis_argument(observer, illuminant, interpolation);
  colour::SolidVolume volume{0, 0};
  {
    py::gil_scoped_release computing;
    // Runs without signal checks, so Ctrl-C is handled only after the whole volume is computed.
    volume = colour::solid_volume(spectrum_solid_argument(*basis), steps, points);
  }
  const std::string_view name = basis->facts().table_name;
  // The observer is the table name before its first slash and the illuminant is what follows it; a
  // name without a slash is all observer, with an empty illuminant.
  const std::size_t slash = name.find('/');
  py::dict result;
  result["observer"] = std::string(name.substr(0, slash));
  result["illuminant"] = std::string(slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1));
  result["volume"] = stored_double(volume.volume);
  result["estimated_error"] = stored_double(volume.estimated_error);
  return result;
}

py::dict cusps(long points, const py::object& observer, const py::object& illuminant,
                  const py::object& interpolation) {
  if (points < 3 || points > most_cusps) {
    throw py::value_error("points needs a whole number from 3 to 1000000, not " + output::quoted(std::to_string(points)));
  }
  const std::shared_ptr<const colour::Basis> basis = basis_argument(observer, illuminant, interpolation);
  const colour::ObjectColourSolid& solid = spectrum_solid_argument(*basis);
  std::vector<colour::LabHuePoint> found;
  {
    py::gil_scoped_release computing;
    // The cusps are found in one call without the GIL; everything after this block runs with it.
    found = colour::cusps(solid, static_cast<int>(points));
  }
  const Shape shape{static_cast<py::ssize_t>(points)};
  static constexpr const char* names[] = {"hue_angle_deg", "L", "C", "a", "b", "x", "y", "Y"};
  std::vector<py::array_t<double>> numbers;
  for (std::size_t column = 0; column < std::size(names); ++column) numbers.emplace_back(shape);
  py::array_t<int> transitions(shape);
  py::array band_column(py::dtype("O"), shape);
  py::object* band_cells = static_cast<py::object*>(band_column.mutable_data());
  const colour::BandListing listing(solid);
  for (std::size_t j = 0; j < found.size(); ++j) {
    const colour::LimitValues values = colour::limit_values(solid, found[j].point);
    const colour::ListedBands listed = listing.listed(found[j].point.bands);
    // The hue angle is computed again from j and points, with the same formula the loci use.
    const double row[] = {stored_double(colour::LimitLocus::hue_of(static_cast<long>(j), points)),
                          values.L, values.C, values.a, values.b, values.x, values.y, values.Y};
    for (std::size_t column = 0; column < std::size(names); ++column) numbers[column].mutable_data()[j] = row[column];
    transitions.mutable_data()[j] = listed.transitions;
    std::vector<std::pair<double, double>> bands;
    // Each band's ends are rounded once to double, and the list becomes a list of (from, to)
    // tuples.
    for (const colour::Band& band : listed.bands) bands.emplace_back(stored_double(band.from), stored_double(band.to));
    band_cells[j] = py::cast(bands);
  }
  py::dict columns;
  for (std::size_t column = 0; column < std::size(names); ++column) columns[names[column]] = numbers[column];
  columns["transitions"] = transitions;
  columns["bands_nm"] = band_column;
  // Every row holds the same str, the basis's table name, as in macadam_limits.
  columns["basis"] = WordColumn(shape, {basis->facts().table_name}).array();
  return columns;
}

}  // namespace optcolour::python
