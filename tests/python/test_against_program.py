"""The module's numbers are the program's: the rows of `optcolour table`, `limits`,
`inside`, `solid` and `cusps` for the same inputs, bit for bit, on several bases."""
import numpy as np
import pytest

import optcolour
from program_output import SINGLE_COLUMNS, assert_same_number, header, output_lines, run

# A basis as the command line and the module name it.
BASES = [
    pytest.param([], {"classic": True}, id="classic"),
    pytest.param(["--cie"], {}, id="1931/E"),
    pytest.param(["--observer", "1964", "--illuminant", "D65"], {"observer": "1964", "illuminant": "D65"},
                 id="1964/D65"),
    pytest.param(["--illuminant", "A"], {"illuminant": "A"}, id="1931/A"),
    pytest.param(["--observer", "10", "--illuminant", "D5000K"], {"observer": 10, "illuminant": "D5000K"},
                 id="1964/D5000K"),
    pytest.param(["--observer", "2015-2", "--illuminant", "LED-B1"], {"observer": "2015-2", "illuminant": "LED-B1"},
                 id="2015-2/LED-B1"),
    pytest.param(["--observer", "2015-10", "--illuminant", "P2856K"], {"observer": "2015-10", "illuminant": "P2856K"},
                 id="2015-10/P2856K"),
]


def assert_same_table(rows, columns, skip=()):
    for i, row in enumerate(rows):
        for name, cell in row.items():
            if name in skip:
                continue
            value = columns[name][i]
            if columns[name].dtype.kind in "UO":
                assert value == cell, f"row {i} {name}"
            else:
                assert_same_number(value, cell, f"row {i} {name}")


@pytest.mark.parametrize("arguments, basis", BASES)
def test_full_colours_are_the_tables_rows(arguments, basis):
    # Every 0.25 nm across the data (from 390 nm on the 2015 observers), both branches and
    # the edges between them; the module is given each wavelength as Python reads the
    # table's decimal.
    first = "390" if str(basis.get("observer", "")).startswith("2015") else "360"
    rows = run("table", first, "830", "0.25", *arguments) if arguments else run("table", "380", "760", "0.25")
    columns = optcolour.full_colours(np.array([float(row["input_nm"]) for row in rows]), **basis)
    assert list(columns) == header("table", "600", *arguments)
    for name, column in columns.items():
        expected = np.float32 if name in SINGLE_COLUMNS else np.float64
        if column.dtype.kind not in "UO":
            assert column.dtype == expected, name
    assert_same_table(rows, columns)


@pytest.mark.parametrize("interpolation", [None, "linear", "sprague"])
def test_an_illuminant_given_as_arrays_is_the_same_file(tmp_path, interpolation):
    nm = np.arange(375.0, 786.0, 5.0)
    values = 50 + 40 * np.sin(nm / 37.0)
    lamp = tmp_path / "lamp.csv"
    lamp.write_text("".join(f"{w!r},{v!r}\n" for w, v in zip(nm, values)))
    filling = [] if interpolation is None else ["--interpolation", interpolation]
    rows = run("table", "360", "830", "1", "--illuminant", str(lamp), *filling)
    given = {"interpolation": interpolation}
    columns = optcolour.full_colours(np.arange(360.0, 831.0), illuminant=(nm, values), **given)
    assert_same_table(rows, columns, skip={"basis"})
    assert set(columns["basis"]) == {"CIE 1931 2°/spectrum"}
    assert rows[0]["basis"] == "CIE 1931 2°/file lamp.csv"
    # A path names the same file as its text.
    assert_same_table(rows, optcolour.full_colours(np.arange(360.0, 831.0), illuminant=lamp, **given))


@pytest.mark.parametrize("hue", ["xy", "lab"])
@pytest.mark.parametrize("arguments, basis", BASES[1:4])
def test_macadam_limits_are_the_limits_rows(arguments, basis, hue):
    Ys = ["0.001", "10", "50", "93.5"]
    rows = run("limits", *Ys, "--points", "90", "--hue", hue, *arguments)
    columns = optcolour.macadam_limits([float(Y) for Y in Ys], points=90, hue=hue, **basis)
    assert list(columns) == header("limits", "50", *arguments)
    assert columns["x"].shape == (4 * 90,)
    flat = columns
    for i, row in enumerate(rows):
        for name, cell in row.items():
            if name == "bands_nm":
                bands = [tuple(float(edge) for edge in band.split("-")) for band in cell.split(" ")]
                assert flat[name][i] == bands, f"row {i}"
            elif name == "transitions":
                assert flat[name][i] == int(cell), f"row {i}"
            elif name == "basis":
                assert flat[name][i] == cell, f"row {i}"
            else:
                assert_same_number(flat[name][i], cell, f"row {i} {name}")


@pytest.mark.parametrize("arguments, basis", BASES[1:3])
def test_inside_is_the_inside_rows(arguments, basis):
    white = optcolour.white_point(basis.get("observer", "1931"), basis.get("illuminant", "E"))
    rng = np.random.default_rng(20)
    colours = np.column_stack([rng.uniform(0, 0.8, 200), rng.uniform(0, 0.8, 200), rng.uniform(1, 99, 200)])
    colours[:3] = [[white[0], white[1], 40], [0.3, 0.3, 0], [0.3, 0.3, 100]]
    text = "".join(f"{x!r} {y!r} {Y!r}\n" for x, y, Y in colours)
    rows = run("inside", *arguments, stdin=text)
    columns = optcolour.inside(colours, **basis)
    for i, row in enumerate(rows):
        assert columns["inside"][i] == (row["inside"] == "true"), f"row {i}"
        for name in ("ratio", "limit_x", "limit_y"):
            assert_same_number(columns[name][i], row[name], f"row {i} {name}")
    assert columns["inside"][:3].tolist() == [True, False, False]
    assert 0 < columns["inside"].sum() < len(colours)


@pytest.mark.parametrize("observer", ["1964", "2015-2"])
def test_white_points_and_illuminants_are_the_list_the_program_prints(observer):
    # "  D65      300-830 nm  0.31382  0.33100": the name, the data's range, x and y to 5 places.
    listed = {}
    for line in output_lines("--list-illuminants", "--observer", observer):
        fields = line.split()
        if len(fields) == 5 and fields[2] == "nm":
            listed[fields[0]] = (float(fields[3]), float(fields[4]))
    assert optcolour.illuminants() == list(listed)
    for name, (x, y) in listed.items():
        white = optcolour.white_point(observer, name)
        assert (round(white[0], 5), round(white[1], 5)) == (x, y), name
        whole = optcolour.white(observer, name)
        assert (whole["x"], whole["y"]) == white and whole["Y"] == pytest.approx(100, abs=1e-12), name
        total = whole["X"] + whole["Y"] + whole["Z"]
        assert whole["X"] / total == pytest.approx(whole["x"], abs=1e-15), name
        assert whole["Y"] / total == pytest.approx(whole["y"], abs=1e-15), name


def test_observers_are_the_ones_the_program_takes():
    observers = optcolour.observers()
    assert [o["name"] for o in observers] == ["1931", "1964", "2015-2", "2015-10"]
    assert [o["names"] for o in observers] == [["1931", "2"], ["1964", "10"], ["2015-2"], ["2015-10"]]
    assert [(o["first_nm"], o["last_nm"]) for o in observers] == [(360, 830), (360, 830), (390, 830), (390, 830)]
    assert observers[2]["diagram"] == "CIE 2015 xF yF"
    for o in observers:
        for name in o["names"]:
            assert optcolour.full_colours(600, observer=name)["basis"] == o["title"] + "/E"
            first = output_lines("table", str(o["first_nm"]), str(o["first_nm"]), "1", "--observer", name)
            assert first[1].startswith(str(o["first_nm"]) + ","), name


@pytest.mark.parametrize("arguments, basis", BASES[1:3])
def test_solid_mesh_is_the_programs_mesh(arguments, basis):
    size = ["--steps", "4", "--points", "12"]
    rows = run("solid", *size, "--format", "csv", *arguments)
    ply = output_lines("solid", *size, *arguments)
    mesh = optcolour.solid_mesh(4, 12, **basis)
    assert mesh["vertices"].shape == (50, 3) and mesh["vertices"].dtype == np.float64
    assert mesh["faces"].shape == (96, 3) and mesh["faces"].dtype == np.int32
    assert mesh["colours"].shape == (50, 3) and mesh["colours"].dtype == np.uint8
    vertices = ply[ply.index("end_header") + 1:][:50]
    faces = ply[ply.index("end_header") + 51:]
    for i, (row, line) in enumerate(zip(rows, vertices)):
        for column, name in enumerate(("L", "a", "b")):
            assert_same_number(mesh["vertices"][i][column], row[name], f"vertex {i} {name}")
        assert mesh["colours"][i].tolist() == [int(cell) for cell in line.split(" ")[3:]], f"vertex {i}"
    assert mesh["faces"].tolist() == [[int(cell) for cell in line.split(" ")[1:]] for line in faces]


@pytest.mark.parametrize("arguments, basis", BASES[1:3])
def test_solid_volume_and_cusps_are_the_programs(arguments, basis):
    [row] = run("solid", "--volume", "--steps", "9", "--points", "36", *arguments)
    volume = optcolour.solid_volume(9, 36, **basis)
    assert volume["observer"] == row["observer"] and volume["illuminant"] == row["illuminant"]
    assert_same_number(volume["volume"], row["volume"], "volume")
    assert_same_number(volume["estimated_error"], row["estimated_error"], "estimated_error")
    rows = run("cusps", "--points", "12", *arguments)
    columns = optcolour.cusps(12, **basis)
    assert list(columns) == list(rows[0])
    for i, row in enumerate(rows):
        for name, cell in row.items():
            if name == "bands_nm":
                assert columns[name][i] == [tuple(float(e) for e in band.split("-")) for band in cell.split(" ")]
            elif name == "basis":
                assert columns[name][i] == cell
            else:
                assert_same_number(columns[name][i], cell, f"row {i} {name}")
