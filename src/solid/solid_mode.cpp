/*
 * Writes the object-colour solid to standard output in one of two ways: its volume as one CSV row,
 * or its mesh as PLY, OBJ or a per-vertex CSV or JSON Lines table. The mesh goes out black pole
 * first, then the rings from darkest to lightest, then the white pole, then the faces (PLY and OBJ
 * only). Each line is made and handed to the Writer at once. Both paths stop early once a write
 * has failed or an ending signal has arrived, and the exit status comes from the final flush.
 */
#include "solid/solid_mode.hpp"

#include <unistd.h>

#include <string>

#include "colour/cielab.hpp"
#include "colour/lab_hue_limit.hpp"
#include "colour/limit_locus.hpp"
#include "colour/listed_bands.hpp"
#include "colour/solid_mesh.hpp"
#include "colour/solid_volume.hpp"
#include "colour/srgb_colour.hpp"
#include "process/ending_signals.hpp"
#include "output/refusal.hpp"
#include "output/row_writer.hpp"
#include "output/standard_output.hpp"
#include "solid/mesh_files.hpp"
#include "solid/vertex_rows.hpp"

namespace optcolour::solid {
namespace {

constexpr std::string_view volume_columns[] = {"observer", "illuminant", "volume", "estimated_error"};

// Tested before each ring, point and face: after a failed write nothing more can go out, and after
// an ending signal the output stops where it is, so in neither case is the rest computed.
bool ended(const output::Writer& out) { return out.error() != 0 || process::received_ending_signal() != 0; }

// The display colour of a colour of the solid, as the picture colours its curves: the
// white shows white.
colour::Srgb8 display_colour(const colour::ObjectColourSolid& solid, const colour::ExtendedTristimulus& colour) {
  const colour::ExtendedTristimulus& w = solid.white();
  // The second argument scales the white to Y = 1: a white of (95.047, 100, 108.883) is passed as
  // (0.95047, 1, 1.08883).
  return colour::srgb_colour({stored_single(colour.X), stored_single(colour.Y), stored_single(colour.Z)},
                             {w.X / w.Y, 1, w.Z / w.Y});
}

void write_volume(const SolidRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis,
                  output::Writer& out) {
  const colour::SolidVolume volume = colour::solid_volume(solid, request.steps, request.points);
  // The basis's table name is the observer and the illuminant, joined by the first "/".
  const std::size_t slash = basis.find('/');
  std::string line = output::header_line(output::RowFormat::csv, volume_columns);
  output::RowWriter row(output::RowFormat::csv, volume_columns, line);
  // With no "/" in the basis, substr(0, npos) takes the whole name as the observer and the
  // illuminant cell is left empty; "A/B" gives "A" and "B".
  row.text(basis.substr(0, slash));
  row.text(slash == std::string_view::npos ? std::string_view() : basis.substr(slash + 1));
  row.number(stored_double(volume.volume));
  row.number(stored_double(volume.estimated_error));
  row.end();
  out.append(line);
}

void write_mesh(const SolidRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis,
                output::Writer& out) {
  const colour::SolidMesh mesh(request.steps, request.points);
  // CSV and JSON Lines give one row per vertex and no faces; PLY and OBJ give a header and a face
  // list as well.
  const bool table = request.format == MeshFormat::csv || request.format == MeshFormat::json_lines;
  const output::RowFormat row_format =
      request.format == MeshFormat::json_lines ? output::RowFormat::json_lines : output::RowFormat::csv;
  out.append(table ? vertex_header(row_format) : mesh_header(request.format, mesh, basis));
  const colour::BandListing listing(solid);
  std::string line;
  // A pole sits on the grey axis: black at L* 0 with zero tristimulus values, white at L* 100 with
  // the solid's white. Writing black first and white last puts them at the first and the last
  // vertex index.
  const auto pole = [&](bool white) {
    line.clear();
    if (table) {
      append_pole(listing, basis, white, row_format, line);
    } else {
      const colour::ExtendedTristimulus colour = white ? solid.white() : colour::ExtendedTristimulus{0, 0, 0};
      append_vertex(request.format, {0, 0, white ? 100.0 : 0.0, display_colour(solid, colour)}, line);
    }
    out.append(line);
  };
  pole(false);
  // Ring i's lightness becomes a luminance factor on a scale where white is 100, and one
  // LabHueLocus serves every hue of that ring.
  for (long i = 0; i < mesh.steps() && !ended(out); ++i) {
    const extended Y = colour::luminance_of_lightness(mesh.lightness(i), 100);
    colour::LabHueLocus locus(solid, Y);
    for (long j = 0; j < mesh.points() && !ended(out); ++j) {
      // Hue j depends only on j and the point count, so point j lies at the same hue angle on
      // every ring.
      const extended hue = colour::LimitLocus::hue_of(j, mesh.points());
      const colour::LabHuePoint point = locus.point_at(hue);
      line.clear();
      if (table) {
        append_ring_vertex(listing, basis, stored_double(Y), stored_double(hue), point, row_format, line);
      } else {
        append_vertex(request.format,
                      {stored_double(point.lab.a), stored_double(point.lab.b), stored_double(point.lab.L),
                       display_colour(solid, point.point.colour)},
                      line);
      }
      out.append(line);
    }
  }
  pole(true);
  // The table formats end after the white pole, since only PLY and OBJ carry faces.
  if (table) return;
  for (std::size_t k = 0; k < mesh.face_count() && !ended(out); ++k) {
    line.clear();
    append_face(request.format, mesh.face(k), line);
    out.append(line);
  }
}

}  // namespace

int write_solid(const SolidRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis,
                output::Writer& out) {
  // --volume takes the place of the mesh; either way the status reflects the final flush, so a
  // write that failed anywhere is reported.
  if (request.volume) {
    write_volume(request, solid, basis, out);
    return output::standard_output_status("solid", "the volume", out.flush());
  }
  write_mesh(request, solid, basis, out);
  return output::standard_output_status("solid", "the mesh", out.flush());
}

int run_solid(const SolidRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis) {
  // The same ending signal a second time ends the run at once rather than after the current line.
  process::catch_ending_signals(process::RepeatedSignal::ends_at_once);
  output::Writer out(STDOUT_FILENO);
  return write_solid(request, solid, basis, out);
}

}  // namespace optcolour::solid
