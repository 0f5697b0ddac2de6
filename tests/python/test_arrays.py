"""The module's arrays and arguments: shapes and dtypes for scalars and arrays, NaN
inputs as NaN rows, the command line's words for what is wrong, and the GIL let go."""
import threading

import numpy as np
import pytest

import optcolour
from program_output import refusal


def test_a_scalar_gives_scalars_and_an_array_its_shape():
    one = optcolour.full_colours(600.0)
    assert all(column.shape == () for column in one.values())
    assert one["branch"] == "pair" and one["pigment2"] == "middle_gap"
    grid = optcolour.full_colours(np.array([[600.0, 520.0, 700.0], [450.0, 600.0, 830.0]]))
    assert all(column.shape == (2, 3) for column in grid.values())
    assert grid["branch"].tolist() == [["pair", "end", "pair"], ["pair", "pair", "pair"]]
    assert grid["pigment1"][0, 1] == "short_end" and grid["pigment2"][0, 1] == "long_end"
    # The words are Python strings, one shared object per word.
    assert all(grid[name].dtype == object for name in ("branch", "pigment1", "pigment2"))
    assert grid["branch"][0, 0] is grid["branch"][1, 2]
    # The end-pigment branch has no pair: NaN where the table's cells are empty.
    assert np.isnan(grid["l_nm"][0, 1]) and np.isnan(grid["lc_nm"][0, 1])
    assert grid["pigment1_X"][1, 1] == one["pigment1_X"]
    # Lists, integers and float32 are wavelengths too.
    assert optcolour.full_colours([600])["pigment1_X"][0] == one["pigment1_X"]
    assert optcolour.full_colours(np.float32(600))["pigment1_X"] == one["pigment1_X"]

    # The input is the caller's float64, so it compares equal to what was passed.
    typed = np.array([380.1, 600.123, 555.55])
    assert optcolour.full_colours(typed)["input_nm"].tolist() == typed.tolist()
    assert optcolour.full_colours(typed)["input_nm"].dtype == np.float64

    # The limits are flat columns, one row per point, Y after Y, as a data frame wants them.
    limits = optcolour.macadam_limits(50, points=12)
    assert all(column.shape == (12,) for column in limits.values())
    assert limits["transitions"].dtype.kind == "i"
    assert all(limits[name].dtype == object for name in ("bands_nm", "basis"))
    assert isinstance(limits["basis"][0], str)
    several = optcolour.macadam_limits([[20, 30]], points=5)
    assert all(column.shape == (10,) for column in several.values())
    assert several["luminance_factor"].tolist() == [20] * 5 + [30] * 5

    judged = optcolour.inside([0.3, 0.3, 50])
    assert judged["inside"].shape == () and judged["inside"].dtype == bool
    assert optcolour.inside(np.full((4, 2, 3), 0.3) * [1, 1, 100])["ratio"].shape == (4, 2)


def test_large_columns_hold_the_rows_small_ones_do_and_outlive_their_dict():
    # 600,000 rows fill columns of over 2 MiB, which live in memory of their own; the same
    # wavelengths a few at a time give the rows in numpy's, bit for bit.
    wavelengths = np.linspace(360, 830, 600_000)
    kept = optcolour.full_colours(wavelengths)
    some = slice(123_456, 123_556)
    few = optcolour.full_colours(wavelengths[some])
    for name, column in kept.items():
        assert column.shape == wavelengths.shape and column.flags.c_contiguous, name
        if column.dtype == object:
            assert column[some].tolist() == few[name].tolist(), name
        else:
            assert column[some].tobytes() == few[name].tobytes(), name
    # One column kept alone, after its dict and another result's memory come and go.
    x = kept["pigment1_x"]
    expected = x.copy()
    del kept
    optcolour.full_colours(wavelengths[::-1])
    assert x.tobytes() == expected.tobytes()


def test_nan_inputs_give_nan_rows_among_the_others():
    colours = optcolour.full_colours([600.0, np.nan, 520.0])
    assert colours["branch"].tolist() == ["pair", "", "end"]
    for name, column in colours.items():
        if column.dtype.kind == "f":
            assert np.isnan(column[1]), name
            assert not np.isnan(column[0]), name
    limits = optcolour.macadam_limits([np.nan, 50], points=4)
    assert np.isnan(limits["x"][:4]).all() and limits["transitions"][:4].tolist() == [0, 0, 0, 0]
    assert limits["bands_nm"][:4].tolist() == [[], [], [], []]
    assert limits["hue_angle_deg"][:4].tolist() == [0, 90, 180, 270]
    assert not np.isnan(limits["x"][4:]).any() and (limits["transitions"][4:] >= 2).all()
    judged = optcolour.inside([[np.nan, 0.3, 50], [0.3, np.nan, 50], [0.3, 0.3, np.nan], [0.3, 0.3, 50]])
    assert judged["inside"].tolist() == [False, False, False, True]
    assert np.isnan(judged["ratio"][:3]).all() and not np.isnan(judged["ratio"][3])


def program_words(line):
    """The problem of a refusal line, without the program's name and the help hint."""
    line = line.strip().removesuffix(")")
    problem = line.split(": ", 1)[1]
    return problem.split(" (see optcolour")[0]


@pytest.mark.parametrize("call, arguments, tail", [
    (lambda: optcolour.full_colours(600, observer="1965"), ["table", "--observer", "1965"], None),
    (lambda: optcolour.full_colours(600, illuminant="D66"), ["table", "--illuminant", "D66"], None),
    (lambda: optcolour.full_colours(600, illuminant="D3000K"), ["table", "--illuminant", "D3000K"], None),
    (lambda: optcolour.full_colours(600, illuminant="/nonexistent/lamp.csv"),
     ["table", "--illuminant", "/nonexistent/lamp.csv"], None),
    (lambda: optcolour.full_colours([600, 300]), ["table", "300", "--cie"],
     "lies below 360 nm, where the calculator's data begin"),
    (lambda: optcolour.full_colours(379.5, classic=True), ["table", "379.5"],
     "lies below 380 nm, where the calculator's data begin"),
    (lambda: optcolour.macadam_limits([50, 150]), ["limits", "50", "150"], None),
    (lambda: optcolour.macadam_limits(0), ["limits", "0"], None),
    (lambda: optcolour.macadam_limits(50, points=2), ["limits", "50", "--points", "2"],
     "needs a whole number from 3 to 1000000, not '2'"),
    (lambda: optcolour.macadam_limits(50, hue="hsv"), ["limits", "50", "--hue", "hsv"],
     "unknown hue 'hsv': xy or lab"),
    (lambda: optcolour.solid_mesh(0), ["solid", "--steps", "0"], "needs a whole number from 1 to 100000, not '0'"),
    (lambda: optcolour.solid_volume(100000, 360), ["solid", "--volume", "--steps", "100000"],
     "may be at most 10000000, not 100000 x 360"),
    (lambda: optcolour.cusps(2), ["cusps", "--points", "2"], "needs a whole number from 3 to 1000000, not '2'"),
    (lambda: optcolour.white_point(interpolation="cubic"), ["table", "--interpolation", "cubic"], None),
])
def test_bad_arguments_raise_value_error_in_the_command_lines_words(call, arguments, tail):
    with pytest.raises(ValueError) as raised:
        call()
    # The program says the same, where it names the place of the problem its own way.
    words = program_words(refusal(*arguments, stdin="0.3 0.3 1e-07\n"))
    if tail is None:
        assert str(raised.value) == words
    else:
        assert str(raised.value).endswith(tail) and words.endswith(tail)


@pytest.mark.parametrize("illuminant, words", [
    (([380, 780, 700], [1, 1, 1]), "point 2 (700 nm, 1): the wavelengths must increase"),
    (([380, np.inf], [1, 1]), "point 1 (inf nm, 1): not a finite number"),
    (([401, 780], [1, 1]), "the wavelengths must cover at least 400-700 nm"),
    (([400, 699], [1, 1]), "the wavelengths must cover at least 400-700 nm"),
    (([380, 780], [0, 0]), "every value from 360 to 830 nm is zero"),
    (([380, 780], [1, 1, 1]), "the wavelengths and the values differ in number: 2 and 3"),
    (([380, 780],), "an illuminant is a name, a file, or two arrays (wavelengths, values), not 1 array"),
    (([380, 829, 830, 831], [0, 0, 1, 0]), "spectrum: its weighted functions span fewer than three dimensions"),
])
def test_an_illuminant_of_arrays_is_refused_as_a_file_would_be(illuminant, words):
    with pytest.raises(ValueError) as raised:
        optcolour.full_colours(600, illuminant=illuminant)
    assert str(raised.value) == words


def test_what_the_program_notes_of_a_lamp_python_hears_as_warnings():
    with pytest.warns(UserWarning) as heard:
        optcolour.full_colours(600, illuminant=([390, 500, 730], [1, -2e-9, 1]))
    assert [str(warning.message) for warning in heard] == [
        "1 negative value counted as 0",
        "covers 390-730 nm only: the value at 390 nm is kept from 360 nm, "
        "and the value at 730 nm is kept up to 830 nm"]


def test_inside_judges_every_y_up_to_the_white():
    white = optcolour.white_point(illuminant="D65")
    judged = optcolour.inside([[0.3, 0.3, 1e-7], [0.3, 0.3, 99.9999999], [0.3, 0.3, 0],
                               [white[0], white[1], 100], [0.3, 0.3, 100]], illuminant="D65")
    assert judged["inside"].tolist() == [True, False, False, True, False]
    assert judged["ratio"][3] == 0 and np.isnan(judged["ratio"][[2, 4]]).all()
    assert np.isfinite(judged["ratio"][:2]).all()


def test_the_classic_tables_only_with_1931_under_e():
    assert optcolour.full_colours(600, observer=2, classic=True)["basis"] == "classic"
    for arguments in ({"observer": "1964"}, {"illuminant": "D65"}):
        with pytest.raises(ValueError, match="classic tables are of the 1931 observer under E alone"):
            optcolour.full_colours(600, classic=True, **arguments)


def test_the_gil_is_let_go_while_computing():
    # Another thread counts while the module computes; holding the GIL would stop it.
    counted = 0
    stop = threading.Event()

    def count():
        nonlocal counted
        while not stop.is_set():
            counted += 1

    counter = threading.Thread(target=count)
    counter.start()
    try:
        for call in (lambda: optcolour.full_colours(np.linspace(360, 830, 200_000)),
                     lambda: optcolour.macadam_limits([5, 20, 40, 60, 80, 95], points=360),
                     lambda: optcolour.inside(np.tile([0.4, 0.4, 30], (3000, 1)))):
            before = counted
            call()
            assert counted - before > 1000
    finally:
        stop.set()
        counter.join()


@pytest.mark.parametrize("line", ["inf 0.3 50", "0.3 -inf 50", "1e308 0.3 50", "0.3 -1000001 50"])
def test_inside_refuses_the_colours_the_program_refuses_in_its_words(line):
    colour = [float(number) for number in line.split()]
    with pytest.raises(ValueError) as raised:
        optcolour.inside([[0.3, 0.3, 50], colour])
    # The program: "standard input:1: WORDS: 'LINE'"; the module: "colour 1: WORDS: '...'".
    words = program_words(refusal("inside", stdin="0.3 0.3 50\n" + line + "\n")).split(": ")[1]
    module_words = str(raised.value).split(": ")
    assert module_words[0] == "colour 1" and module_words[1] == words


masked = np.ma.masked_array([600.0, 520.0], mask=[False, True])


@pytest.mark.parametrize("call, error, words", [
    (lambda: optcolour.full_colours(None), TypeError, "wavelengths must be numbers, not None"),
    (lambda: optcolour.full_colours(np.array(["2020-01-01"], dtype="datetime64[D]")), TypeError,
     "wavelengths must be numbers, not an array of datetime64[D]"),
    (lambda: optcolour.full_colours([True, False]), TypeError, "wavelengths must be numbers, not an array of bool"),
    (lambda: optcolour.full_colours(["600"]), TypeError, "wavelengths must be numbers, not an array of <U3"),
    (lambda: optcolour.full_colours([600, None]), TypeError, "wavelengths must be numbers, not an array of object"),
    (lambda: optcolour.full_colours(masked), ValueError,
     "wavelengths has masked values; fill them first, e.g. with .filled(numpy.nan)"),
    (lambda: optcolour.macadam_limits(None), TypeError, "Y must be numbers, not None"),
    (lambda: optcolour.inside(np.ma.masked_array([[0.3, 0.3, 50]], mask=[[0, 0, 1]])), ValueError,
     "xyY has masked values; fill them first, e.g. with .filled(numpy.nan)"),
    (lambda: optcolour.macadam_limits(np.full(3, 50.0), points=1_000_000), ValueError,
     "Y.size times points may be at most 2000000 (each row takes some 420 bytes), not 3 times 1000000"),
    (lambda: optcolour.full_colours(600, illuminant="lamp.txt\x00junk"), ValueError,
     "'lamp.txt\\x00junk': a file name holds no NUL byte"),
])
def test_what_the_program_would_not_take_is_refused_not_computed(call, error, words):
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value) == words


def test_a_masked_array_with_nothing_masked_or_filled_is_computed():
    filled = optcolour.full_colours(masked.filled(np.nan))
    assert np.isnan(filled["l_nm"][1]) and not np.isnan(filled["l_nm"][0])
    unmasked = optcolour.full_colours(np.ma.masked_array([600.0], mask=[False]))
    assert unmasked["l_nm"][0] == filled["l_nm"][0]


def test_a_lamp_with_light_at_one_wavelength_is_refused_as_the_program_refuses_it(tmp_path):
    lamp = tmp_path / "one.txt"
    lamp.write_text("380 0\n829 0\n830 1\n831 0\n")
    with pytest.raises(ValueError) as raised:
        optcolour.inside([0.3, 0.3, 50], illuminant=str(lamp))
    assert str(raised.value) == "file one.txt: its weighted functions span fewer than three dimensions"
    assert program_words(refusal("inside", "--illuminant", str(lamp))) == str(raised.value)
