#pragma once

#include <string_view>

#include "colour/basis.hpp"
#include "output/writer.hpp"

namespace optcolour::solid {

// How the mesh is written: ASCII PLY, Wavefront OBJ with vertex colours, or one row per
// vertex as CSV or JSON Lines.
enum class MeshFormat { ply, obj, csv, json_lines };

// What `optcolour solid [--steps N] [--points M] [--format F] [--volume]` asks for.
struct SolidRequest {
  long steps = 99;
  long points = 360;
  MeshFormat format = MeshFormat::ply;
  bool volume = false;
  bool format_named = false;  // whether --format chose it: the volume is written as CSV only
};

// The bounds of a mesh: at least one ring of three points, at most ten million ring
// points in all; the darkest ring (L* = 100/(steps + 1)) must lie at a luminance factor
// whose limit is found, which holds up to 100,000 rings.
inline constexpr long most_steps = 100'000;
inline constexpr long most_ring_points = 10'000'000;

// The mesh or the volume on standard output, each row naming the basis. Returns the exit
// status: 0, also when the reader goes away; 1 when the output cannot be written.
int run_solid(const SolidRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis);

// Writes the mesh or the volume through the writer; returns the exit status, having said
// why it is not 0.
int write_solid(const SolidRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis,
                output::Writer& out);

}  // namespace optcolour::solid
