#!/usr/bin/env python3
"""Renders a mesh of `optcolour solid` (ASCII PLY) from one viewpoint as an SVG picture:
an orthographic view, the faces turned away left out, the rest drawn from the farthest
to the nearest, each in the mean colour of its corners, lit from the viewer's side.
rsvg-convert makes a PNG of it:

  optcolour solid --steps 49 --points 120 --illuminant D65 > solid.ply
  tools/render_solid.py solid.ply "CIE 1931 2°, D65" > solid.svg
  rsvg-convert -o solid.png solid.svg

Only the standard library; the picture is 720 pixels square.
"""
import math
import sys

AZIMUTH = math.radians(-55)
ELEVATION = math.radians(28)
SIZE = 720


def read_ply(path):
    with open(path, encoding="utf-8") as ply:
        lines = ply.read().splitlines()
    end = lines.index("end_header")
    counts = {line.split()[1]: int(line.split()[2]) for line in lines[:end] if line.startswith("element ")}
    vertices, colours = [], []
    for line in lines[end + 1:end + 1 + counts["vertex"]]:
        cells = line.split()
        vertices.append(tuple(float(cell) for cell in cells[:3]))
        colours.append(tuple(int(cell) for cell in cells[3:6]))
    faces = [tuple(int(cell) for cell in line.split()[1:4])
             for line in lines[end + 1 + counts["vertex"]:end + 1 + counts["vertex"] + counts["face"]]]
    return vertices, colours, faces


def sub(p, q):
    return (p[0] - q[0], p[1] - q[1], p[2] - q[2])


def cross(p, q):
    return (p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0])


def dot(p, q):
    return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]


def render(vertices, colours, faces, caption):
    eye = (math.cos(ELEVATION) * math.cos(AZIMUTH), math.cos(ELEVATION) * math.sin(AZIMUTH), math.sin(ELEVATION))
    right = (-math.sin(AZIMUTH), math.cos(AZIMUTH), 0.0)
    up = cross(eye, right)
    light = (eye[0] + 0.3 * up[0], eye[1] + 0.3 * up[1], eye[2] + 0.3 * up[2])
    light_length = math.sqrt(dot(light, light))
    centre = (0.0, 0.0, 50.0)
    scale = SIZE / 330
    drawn = []
    for face in faces:
        p, q, r = (vertices[i] for i in face)
        normal = cross(sub(q, p), sub(r, p))
        length = math.sqrt(dot(normal, normal))
        if length == 0 or dot(normal, eye) <= 0:
            continue
        shade = 0.45 + 0.55 * max(0.0, dot(normal, light) / (length * light_length))
        rgb = [min(255, round(shade * sum(colours[i][c] for i in face) / 3)) for c in range(3)]
        points = []
        for vertex in (p, q, r):
            offset = sub(vertex, centre)
            points.append((SIZE / 2 + scale * dot(offset, right), SIZE / 2 - 20 - scale * dot(offset, up)))
        depth = sum(dot(sub(vertex, centre), eye) for vertex in (p, q, r)) / 3
        drawn.append((depth, points, "#%02x%02x%02x" % tuple(rgb)))
    drawn.sort(key=lambda face: face[0])
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
           f'<rect width="{SIZE}" height="{SIZE}" fill="#2b2b2b"/>']
    for _, points, colour in drawn:
        corners = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
        out.append(f'<polygon points="{corners}" fill="{colour}" stroke="{colour}" stroke-width="0.4"/>')
    out.append(f'<text x="16" y="{SIZE - 16}" fill="#ddd" font-family="sans-serif" font-size="16">'
               f'The object-colour solid in CIELAB, {caption}; L* up</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: render_solid.py MESH.ply CAPTION > PICTURE.svg")
    sys.stdout.write(render(*read_ply(sys.argv[1]), sys.argv[2]))
