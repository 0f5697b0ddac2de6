/*
 * Turns the solid's mesh into the lines of an ASCII PLY or a Wavefront OBJ file. The header is
 * built from the mesh's counts and the basis name, then there is one line per vertex and one per
 * face, each appended to a string the caller owns. PLY takes colours as 0 to 255 and counts
 * vertices from 0, while OBJ takes colours as fractions and counts from 1.
 */
#include "solid/mesh_files.hpp"

#include <charconv>

namespace optcolour::solid {
namespace {

template <typename Number>
void append_number(Number value, std::string& line) {
  char text[64];
  // to_chars with no format gives the shortest round-tripping text for a floating value and plain
  // decimal for an integer; its returned pointer marks the text's end, so only the written
  // characters are appended.
  line.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

std::string mesh_header(MeshFormat format, const colour::SolidMesh& mesh, std::string_view basis) {
  const std::string description = "optcolour solid: the object-colour solid of " + std::string(basis) + " in CIELAB, " +
                                  std::to_string(mesh.steps()) + " rings of " + std::to_string(mesh.points()) +
                                  " points; x y z = a* b* L*";
  if (format == MeshFormat::obj) return "# " + description + "\n# vertices v a* b* L* red green blue (0 to 1)\n";
  return "ply\nformat ascii 1.0\ncomment " + description + "\nelement vertex " +
         std::to_string(mesh.vertex_count()) +
         "\nproperty double x\nproperty double y\nproperty double z\nproperty uchar red\nproperty uchar green\n"
         "property uchar blue\nelement face " +
         std::to_string(mesh.face_count()) + "\nproperty list uchar int vertex_indices\nend_header\n";
}

void append_vertex(MeshFormat format, const MeshVertex& vertex, std::string& line) {
  if (format == MeshFormat::obj) line += "v ";
  append_number(vertex.a, line);
  line += ' ';
  append_number(vertex.b, line);
  line += ' ';
  append_number(vertex.L, line);
  for (const int component : {vertex.rgb.red, vertex.rgb.green, vertex.rgb.blue}) {
    line += ' ';
    if (format == MeshFormat::obj) {
      // OBJ vertex colours are fractions of 255: 128 becomes 128/255 = 0.5019607843137255.
      append_number(component / 255.0, line);
    } else {
      append_number(component, line);
    }
  }
  line += '\n';
}

void append_face(MeshFormat format, const std::array<std::size_t, 3>& face, std::string& line) {
  line += format == MeshFormat::obj ? "f" : "3";
  for (const std::size_t vertex : face) {
    line += ' ';
    // OBJ indices start at 1, so the black pole, vertex 0, is written as 1.
    append_number(format == MeshFormat::obj ? vertex + 1 : vertex, line);
  }
  line += '\n';
}

}  // namespace optcolour::solid
