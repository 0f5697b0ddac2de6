#!/usr/bin/env python3
"""An independent reference for the --cie calculation, used to write the expected
values of its tests. It shares no code with the program: the CIE's 5-nm table is
interpolated to 1 nm by Sprague's formulas in exact rational arithmetic, integrated
exactly, and a wavelength in a direction from the white point is found by scanning the
1-nm samples and bisecting along the locus, not by the program's closed form.

    tools/cie_reference.py 600 520     # the calculation of each wavelength
"""
import math
import struct
import sys
from fractions import Fraction as F

CMF_FILE = '/usr/share/colord/cmf/CIE1931-2deg-XYZ.cmf'
FIRST, LAST, LOCUS_LAST = 360, 830, 699


def five_nm_rows(path):
    lines = open(path).read().split('\n')
    start = lines.index('BEGIN_DATA')
    return [[F(t) for t in lines[start + k].split()] for k in (1, 2, 3)]


def sprague(r):
    first = lambda w, p: sum(F(a) * b for a, b in zip(w, p)) / 209
    near, far = (508, -540, 488, -367, 144, -24), (884, -1960, 3033, -2648, 1080, -180)
    p = [first(far, r[:6]), first(near, r[:6])] + list(r) + \
        [first(near, r[::-1][:6]), first(far, r[::-1][:6])]
    out = []
    for j in range(len(r) - 1):
        a, b, c, d, e, f = p[j:j + 6]
        coefficients = [c,
                        (2 * a - 16 * b + 16 * d - 2 * e) / 24,
                        (-a + 16 * b - 30 * c + 16 * d - e) / 24,
                        (-9 * a + 39 * b - 70 * c + 66 * d - 33 * e + 7 * f) / 24,
                        (13 * a - 64 * b + 126 * c - 124 * d + 61 * e - 12 * f) / 24,
                        (-5 * a + 25 * b - 50 * c + 50 * d - 25 * e + 5 * f) / 24]
        for s in range(5):
            out.append(sum(k * F(s, 5) ** n for n, k in enumerate(coefficients)))
    return out + [r[-1]]


CMF = [sprague(row) for row in five_nm_rows(CMF_FILE)]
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
