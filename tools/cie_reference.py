#!/usr/bin/env python3
"""An independent reference for the --cie calculation, used to write the expected
values of its tests. It shares no code with the program: the CIE's 1-nm table
(tools/cie1931_2deg_1nm.csv) is read as exact decimals, integrated exactly, and a
wavelength in a direction from the white point is found by scanning the 1-nm samples
and bisecting along the locus, not by the program's closed form.

    tools/cie_reference.py 600 520     # the calculation of each wavelength
"""
import csv
import math
import os
import struct
import sys
from fractions import Fraction as F

CMF_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'cie1931_2deg_1nm.csv')
FIRST, LAST, LOCUS_LAST = 360, 830, 699


def one_nm_rows(path):
    with open(path, newline='') as table:
        rows = list(csv.reader(table))[1:]
    assert [F(row[0]) for row in rows] == list(range(FIRST, LAST + 1))
    return [[F(row[k]) for row in rows] for k in (1, 2, 3)]


CMF = one_nm_rows(CMF_FILE)
CUMULATIVE = []
for channel in CMF:
    total, sums = F(0), [F(0)]
    for a, b in zip(channel, channel[1:]):
        total += (a + b) / 2
        sums.append(total)
    CUMULATIVE.append(sums)


def spectral(nm):
    nm = min(F(nm), F(LOCUS_LAST))
    k = math.floor(nm)
    u, i = nm - k, k - FIRST
    return [c[i] if u == 0 else c[i] * (1 - u) + c[i + 1] * u for c in CMF]


def share_up_to(nm):
    nm = F(nm)
    if nm >= LAST:
        return [F(1)] * 3
    k = math.floor(nm)
    u, i = nm - k, k - FIRST
    return [(s[i] + u * c[i] + u * u / 2 * (c[i + 1] - c[i])) / s[-1]
            for c, s in zip(CMF, CUMULATIVE)]


def side(nm, dx, dy):
    X, Y, Z = spectral(nm)
    S = X + Y + Z
    return (X - S / 3) * dy - (Y - S / 3) * dx, (X - S / 3) * dx + (Y - S / 3) * dy


def towards(dx, dy):
    """The wavelength from the white point in the direction dx, dy; None for a purple."""
    before, _ = side(FIRST, dx, dy)
    for nm in range(FIRST + 1, LOCUS_LAST + 1):
        now, ahead = side(nm, dx, dy)
        if (before < 0) != (now < 0) and ahead > 0:
            a, b = F(nm - 1), F(nm)
            for _ in range(60):
                m = (a + b) / 2
                if (side(m, dx, dy)[0] < 0) == (before < 0):
                    a = m
                else:
                    b = m
            return (a + b) / 2
        before = now
    return None


def single(v):
    return struct.unpack('f', struct.pack('f', float(v)))[0]


def thousandths(v):
    return math.floor(v * 1000) / 1000


def calculation(typed):
    nm = F(single(typed))
    X, Y, Z = spectral(nm)
    S = X + Y + Z
    opposite = towards(S / 3 - X, S / 3 - Y)
    result = {}
    if opposite is not None:
        found = F(single(thousandths(single(opposite))))
        l, lc = (nm, found) if found > nm else (found, nm)
        a, b = share_up_to(l), share_up_to(lc)
        first = [100 * (q - p) for p, q in zip(a, b)]
        result.update(l=float(l), lc=float(lc), compensative=float(opposite))
    else:
        first = [100 * v for v in share_up_to(nm)]
        result.update(end_pigments=True)
    pigments = []
    for values in (first, [100 - v for v in first]):
        X, Y, Z = [single(v) for v in values]
        S = single(X + Y + Z)
        x, y = single(X / S), single(Y / S)
        M = single(math.sqrt(single((Y - X) ** 2 + (Y - Z) ** 2)))
        M = single(round(M * 100) / 100)
        dx, dy = F(x) - F(1, 3), F(y) - F(1, 3)
        l1, l2 = towards(dx, dy), towards(-dx, -dy)
        l1 = None if l1 is None else thousandths(float(l1))
        l2 = None if l2 is None else thousandths(float(l2))
        pigments.append(dict(X=X, Y=Y, Z=Z, x=x, y=y, M=M, l1=l1, l2=l2))
    result['pigments'] = pigments
    return result


if __name__ == '__main__':
    for argument in sys.argv[1:]:
        print(argument, calculation(argument))
