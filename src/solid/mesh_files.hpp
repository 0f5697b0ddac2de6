#pragma once

#include <string>
#include <string_view>

#include "colour/solid_mesh.hpp"
#include "colour/srgb_colour.hpp"
#include "solid/solid_mode.hpp"

namespace optcolour::solid {

// A vertex of the mesh as the files give it: a*, b*, L* and its display colour.
struct MeshVertex {
  double a;
  double b;
  double L;
  colour::Srgb8 rgb;
};

// The lines before the vertices: PLY's header with the counts, OBJ's comments.
std::string mesh_header(MeshFormat format, const colour::SolidMesh& mesh, std::string_view basis);

// One vertex line: PLY "a b L red green blue" (colours 0 to 255), OBJ "v a b L r g b"
// (colours 0 to 1), numbers in the shortest text that reads back to them.
//   PLY: "12.5 -3 50 255 128 0\n"    OBJ: "v 12.5 -3 50 1 0.5019607843137255 0\n"
void append_vertex(MeshFormat format, const MeshVertex& vertex, std::string& line);

// One face line: PLY "3 i j k" (from 0), OBJ "f i j k" (from 1).
void append_face(MeshFormat format, const std::array<std::size_t, 3>& face, std::string& line);

}  // namespace optcolour::solid
