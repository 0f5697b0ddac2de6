"""The program's own output, which the module's arrays are checked against."""
import csv
import io
import os
import subprocess
from decimal import Decimal

import numpy as np

# The columns `optcolour table` writes in single precision; the rest of its numbers are
# doubles.
SINGLE_COLUMNS = {
    "l_nm", "lc_nm",
    *(f"pigment{p}_{v}" for p in (1, 2) for v in ("X", "Y", "Z", "x", "y", "M")),
}


def program():
    path = os.environ.get("OPTCOLOUR_PROGRAM")
    assert path, "OPTCOLOUR_PROGRAM names the built program (ctest sets it)"
    return path


def run(*arguments, stdin=""):
    """The program's standard output as rows of a CSV table, with its header."""
    done = subprocess.run([program(), *arguments], input=stdin, capture_output=True, text=True, check=True)
    return list(csv.DictReader(io.StringIO(done.stdout)))


def refusal(*arguments, stdin=""):
    """What the program says on standard error when it refuses the arguments."""
    done = subprocess.run([program(), *arguments], input=stdin, capture_output=True, text=True)
    assert done.returncode == 2, done
    return done.stderr


def output_lines(*arguments):
    done = subprocess.run([program(), *arguments], capture_output=True, text=True, check=True)
    return done.stdout.splitlines()


def header(*arguments):
    return output_lines(*arguments)[0].split(",")


def shortest_text(value):
    """The shortest decimal that reads back to the value in its own precision, as the
    program writes its numbers; None for a value the program writes as an empty cell."""
    if not np.isfinite(value):
        return None
    if isinstance(value, np.float32):
        return Decimal(np.format_float_positional(value, unique=True, trim="-"))
    return Decimal(repr(float(value)))


def cell_value(text):
    return None if text == "" else Decimal(text)


def assert_same_number(module_value, cell, where):
    """The module's number is the program's to the last bit: both are the shortest text of
    one value, and no two values share it."""
    assert shortest_text(module_value) == cell_value(cell), f"{where}: module {module_value!r}, program {cell!r}"
