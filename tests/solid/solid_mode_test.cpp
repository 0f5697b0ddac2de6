// The solid's mesh: closed and facing outwards whatever its size, its file formats
// holding the same geometry, every ring vertex a true limit point at its CIELAB hue and
// its ring's L*; and the refusals of a basis without a spectrum.
#include "solid/solid_mode.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "colour/cielab.hpp"
#include "colour/solid_mesh.hpp"
#include "colour/tristimulus_vectors.hpp"
#include "program_run.hpp"
#include "text_fields.hpp"
#include "written_rows.hpp"
#include "weighted_integrals.hpp"

namespace optcolour::solid {
namespace {

using testing::number;
using testing::split;

// Captures as text what write_solid writes for the request from the basis's object colours,
// labelled with the basis's table name.
std::string solid_text(const SolidRequest& request, const cie::CieBasis& basis) {
  return testing::written_by([&](output::Writer& out) {
    return write_solid(request, *basis.object_colours(), basis.facts().table_name, out);
  });
}

using Face = std::array<std::size_t, 3>;
using Point = std::array<double, 3>;

// Closed and consistently oriented: every directed edge once, and its reverse once too;
// V − E + F = 2.
void expect_closed_and_oriented(std::size_t vertex_count, const std::vector<Face>& faces) {
  // Counts each directed edge; a face listed as (0, 1, 2) adds the edges 0→1, 1→2 and 2→0.
  std::map<std::pair<std::size_t, std::size_t>, int> edges;
  for (const Face& face : faces) {
    for (int corner = 0; corner < 3; ++corner) {
      ASSERT_LT(face[corner], vertex_count);
      ++edges[{face[corner], face[(corner + 1) % 3]}];
    }
  }
  for (const auto& [edge, count] : edges) {
    // A count above one means two faces run an edge the same way, so one of them is flipped.
    EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
    const auto reverse = edges.find({edge.second, edge.first});
    // A missing reverse means the edge borders only one face, which leaves a hole in the surface.
    EXPECT_TRUE(reverse != edges.end() && reverse->second == 1) << edge.first << "-" << edge.second;
  }
  // Every undirected edge appears as two directed ones. A tetrahedron has 12 directed edges, so E
  // = 6, and 4 − 6 + 4 = 2.
  const auto E = static_cast<long>(edges.size() / 2);
  EXPECT_EQ(static_cast<long>(vertex_count) - E + static_cast<long>(faces.size()), 2);
}

// The volume the faces enclose, by the divergence theorem: positive where they face out.
double signed_volume(const std::vector<Point>& vertices, const std::vector<Face>& faces) {
  double sum = 0;
  for (const Face& f : faces) {
    const Point& p = vertices[f[0]];
    const Point& q = vertices[f[1]];
    const Point& r = vertices[f[2]];
    // The triple product p · (q × r) is six times the signed volume of the tetrahedron from the
    // origin to the face; over a closed mesh the parts outside the surface cancel.
    sum += p[0] * (q[1] * r[2] - q[2] * r[1]) - p[1] * (q[0] * r[2] - q[2] * r[0]) + p[2] * (q[0] * r[1] - q[1] * r[0]);
  }
  return sum / 6;
}

// The mesh's own faces, for meshes from a single triangle ring to many rings.
TEST(SolidMesh, EveryEdgeOnceEachWayAndEulerTwo) {
  // The smallest case, 1 × 3, is one ring of three points between two poles: five vertices and,
  // since 3F = 2E and Euler's 2 give F = 2V − 4, six faces.
  for (const auto& [steps, points] : {std::pair{1L, 3L}, {2L, 4L}, {5L, 7L}, {12L, 36L}}) {
    SCOPED_TRACE(std::to_string(steps) + " x " + std::to_string(points));
    const colour::SolidMesh mesh(steps, points);
    std::vector<Face> faces;
    for (std::size_t k = 0; k < mesh.face_count(); ++k) faces.push_back(mesh.face(k));
    expect_closed_and_oriented(mesh.vertex_count(), faces);
  }
}

// Vertex positions in file order as a*, b*, L*, colours from 0 to 255, and zero-based triangle
// indices.
struct PlyMesh {
  std::vector<Point> vertices;
  std::vector<std::array<int, 3>> colours;
  std::vector<Face> faces;
};

PlyMesh read_ply(const std::string& text) {
  const std::vector<std::string> lines = split(text, '\n');
  PlyMesh mesh;
  std::size_t line = 0;
  std::size_t vertex_count = 0;
  std::size_t face_count = 0;
  EXPECT_EQ(lines[0], "ply");
  EXPECT_EQ(lines[1], "format ascii 1.0");
  for (; lines[line] != "end_header"; ++line) {
    // 15 and 13 are the lengths of the two prefixes; the count follows them on the line.
    if (lines[line].starts_with("element vertex ")) vertex_count = static_cast<std::size_t>(number(lines[line].substr(15)));
    if (lines[line].starts_with("element face ")) face_count = static_cast<std::size_t>(number(lines[line].substr(13)));
  }
  for (std::size_t v = 0; v < vertex_count; ++v) {
    // Pre-incrementing starts the vertices on the line after end_header, the line the header loop
    // stops on.
    const std::vector<std::string> cells = split(lines[++line], ' ');
    EXPECT_EQ(cells.size(), 6u);
    mesh.vertices.push_back({number(cells[0]), number(cells[1]), number(cells[2])});
    mesh.colours.push_back({static_cast<int>(number(cells[3])), static_cast<int>(number(cells[4])),
                            static_cast<int>(number(cells[5]))});
  }
  for (std::size_t f = 0; f < face_count; ++f) {
    const std::vector<std::string> cells = split(lines[++line], ' ');
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], "3");
    mesh.faces.push_back({static_cast<std::size_t>(number(cells[1])), static_cast<std::size_t>(number(cells[2])),
                          static_cast<std::size_t>(number(cells[3]))});
  }
  // The text ends with one line end, so splitting leaves a single empty last piece and nothing
  // after it.
  EXPECT_EQ(lines[line + 1], "");
  EXPECT_EQ(line + 2, lines.size());
  return mesh;
}

// The written mesh on several bases and sizes: closed, facing outwards (a positive
// volume), its poles at L* 0 and 100; its vertices those of the CSV rows, each of which
// is a true limit point: its bands integrated by a second integrator give its X, Y, Z,
// whose CIELAB is the row's, at the ring's L* and the CIELAB hue asked for within 1e-7°.
// OBJ holds the same vertices and faces, counted from 1, colours from 0 to 1.
TEST(SolidMesh, TheFilesHoldAClosedOutwardMeshOfTrueLimitPoints) {
  const struct {
    const char* observer;
    const char* illuminant;
    long steps;
    long points;
  } cases[] = {{"1931", "D65", 5, 24}, {"1964", "A", 3, 13}, {"2015-2", "LED-V1", 7, 8}, {"1931", "E", 1, 3}};
  for (const auto& c : cases) {
    const auto basis = cie::built_in_basis(cie::observer_of(c.observer), c.illuminant);
    SCOPED_TRACE(std::string(basis->facts().table_name) + " " + std::to_string(c.steps) + " x " +
                 std::to_string(c.points));
    const PlyMesh ply = read_ply(solid_text({c.steps, c.points, MeshFormat::ply, false}, *basis));
    // Two poles plus steps rings of points vertices each: 5 × 24 gives 122.
    ASSERT_EQ(ply.vertices.size(), static_cast<std::size_t>(c.steps * c.points + 2));
    expect_closed_and_oriented(ply.vertices.size(), ply.faces);
    EXPECT_GT(signed_volume(ply.vertices, ply.faces), 0);
    // Vertices hold a*, b*, L*, so the first is the black pole at L* 0 and the last is the white
    // pole at 100.
    EXPECT_EQ(ply.vertices.front(), (Point{0, 0, 0}));
    EXPECT_EQ(ply.vertices.back(), (Point{0, 0, 100}));
    EXPECT_EQ(ply.colours.front(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(ply.colours.back(), (std::array<int, 3>{255, 255, 255}));

    const std::vector<std::string> obj = split(solid_text({c.steps, c.points, MeshFormat::obj, false}, *basis), '\n');
    std::size_t v = 0;
    std::size_t f = 0;
    for (const std::string& line : obj) {
      const std::vector<std::string> cells = split(line, ' ');
      if (cells[0] == "v") {
        ASSERT_EQ(cells.size(), 7u);
        // OBJ must give the same numbers exactly, with its colours equal to the PLY ones divided
        // by 255 and its face indices counted from 1.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(number(cells[1 + i]), ply.vertices[v][i]);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(number(cells[4 + i]), ply.colours[v][i] / 255.0);
        ++v;
      } else if (cells[0] == "f") {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(number(cells[1 + i]), static_cast<double>(ply.faces[f][i] + 1));
        ++f;
      }
    }
    EXPECT_EQ(v, ply.vertices.size());
    EXPECT_EQ(f, ply.faces.size());

    const std::vector<std::string> rows = split(solid_text({c.steps, c.points, MeshFormat::csv, false}, *basis), '\n');
    // A header row, one row per vertex in file order, and the empty piece after the last line end.
    ASSERT_EQ(rows.size(), ply.vertices.size() + 2);
    EXPECT_EQ(rows[0], "luminance_factor,hue_angle_deg,x,y,X,Y,Z,L,a,b,C,h,transitions,bands_nm,basis");
    const test::WeightedIntegrals integrals(*basis);
    // Scales the integrals so that whole()'s Y becomes 100; each row's X, Y and Z are checked on
    // that scale.
    const extended k = 100 / integrals.whole().Y;
    const colour::SolidMesh mesh(c.steps, c.points);
    for (long i = 0; i < c.steps; ++i) {
      for (long j = 0; j < c.points; ++j) {
        const std::size_t vertex = mesh.vertex(i, j);
        // Row 0 is the header, so vertex v is on row v + 1; these loops cover only the rings, not
        // the poles.
        const std::vector<std::string> cells = split(rows[vertex + 1], ',');
        ASSERT_EQ(cells.size(), 15u);
        // Point j of a ring sits j / points of a turn round, so with 24 points the points are 15°
        // apart.
        const double hue = 360.0 * static_cast<double>(j) / static_cast<double>(c.points);
        EXPECT_EQ(number(cells[1]), hue);
        // Columns 7 to 9 are L*, a* and b*, and must equal the PLY position exactly.
        EXPECT_EQ(number(cells[8]), ply.vertices[vertex][0]);
        EXPECT_EQ(number(cells[9]), ply.vertices[vertex][1]);
        EXPECT_EQ(number(cells[7]), ply.vertices[vertex][2]);
        EXPECT_NEAR(number(cells[7]), static_cast<double>(mesh.lightness(i)), 1e-10);
        // remainder folds the difference into −180 to 180: point 23 of 24 asks for 345°, atan2
        // gives −15°, and the difference of −360 folds to 0.
        EXPECT_NEAR(std::remainder(std::atan2(number(cells[9]), number(cells[8])) * 180 / std::numbers::pi - hue, 360), 0,
                    1e-7);
        colour::ExtendedTristimulus integrated{0, 0, 0};
        // bands_nm lists space-separated from-to pairs; a band "450-600" adds up_to(600) −
        // up_to(450).
        for (const std::string& band : split(cells[13], ' ')) {
          const std::size_t dash = band.find('-');
          integrated = integrated + k * (integrals.up_to(number(std::string_view(band).substr(dash + 1))) -
                                         integrals.up_to(number(std::string_view(band).substr(0, dash))));
        }
        EXPECT_NEAR(static_cast<double>(integrated.X), number(cells[4]), 1e-7);
        EXPECT_NEAR(static_cast<double>(integrated.Y), number(cells[5]), 1e-7);
        EXPECT_NEAR(static_cast<double>(integrated.Z), number(cells[6]), 1e-7);
        // The CIELAB of the recomputed X, Y and Z, taken against the basis white, must agree with
        // the row's a* and b*.
        const colour::Cielab lab = colour::cielab(integrated, basis->object_colours()->white());
        EXPECT_NEAR(static_cast<double>(lab.a), number(cells[8]), 1e-6);
        EXPECT_NEAR(static_cast<double>(lab.b), number(cells[9]), 1e-6);
      }
    }
  }
}

// A finer mesh encloses nearly the volume the mode computes, from below (its faces are
// chords of a convex-ish surface).
TEST(SolidMesh, AFineMeshEnclosesNearlyTheVolume) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "D65");
  const PlyMesh ply = read_ply(solid_text({49, 180, MeshFormat::ply, false}, *basis));
  // With the last field true, the mode writes a volume table in place of the mesh: a header and
  // one row.
  const std::vector<std::string> volume = split(solid_text({49, 180, MeshFormat::ply, true}, *basis), '\n');
  ASSERT_EQ(volume.size(), 3u);
  EXPECT_EQ(volume[0], "observer,illuminant,volume,estimated_error");
  const std::vector<std::string> cells = split(volume[1], ',');
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0], "CIE 1931 2°");
  EXPECT_EQ(cells[1], "D65");
  const double enclosed = signed_volume(ply.vertices, ply.faces);
  // The enclosed volume must fall short of the written one, but by less than 1%.
  EXPECT_LT(enclosed, number(cells[2]));
  EXPECT_GT(enclosed, 0.99 * number(cells[2]));
}

TEST(SolidProgram, TheMeshGoesToStandardOutput) {
  const testing::CommandRun run = testing::run_command({"solid", "--steps", "1", "--points", "3", "--format", "obj"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.errors, "");
  // The 1 × 3 mesh gives two further lines, five vertices, six faces, and the empty piece after
  // the last line end.
  EXPECT_EQ(split(run.output, '\n').size(), 2 + 5 + 6 + 1u);
  // full_device gives an output that reports no space, which the program turns into exit status 1
  // and one error line.
  const testing::CommandRun full = testing::run_command({"solid", "--steps", "3"}, testing::CommandOutput::full_device);
  EXPECT_EQ(full.exit_status, 1);
  EXPECT_EQ(full.errors, "optcolour solid: cannot write the mesh to standard output: No space left on device\n");
}

}  // namespace
}  // namespace optcolour::solid
