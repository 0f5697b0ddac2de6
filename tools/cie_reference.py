#!/usr/bin/env python3
"""An independent reference for the CIE calculation, used to write the expected values
of its tests. It shares no code with the program: the CIE's 1-nm observer table
(tools/cie1931_2deg_1nm.csv or cie1964_10deg_1nm.csv) is read as exact decimals, the
illuminant is E (1 everywhere), a colord-data .sp file taken as straight between its
samples and constant beyond them, or CIE daylight of a temperature (D6504K: the CIE's
method in exact fractions on colord-data's S0, S1, S2, M1 and M2 rounded to three
decimals), every integral is exact, and a wavelength in a
direction from the white point is found by scanning the 1-nm samples and bisecting
along the locus, not by the program's closed form. X, Y, Z follow the CIE:
k = 100 / (the integral of S times y-bar), so the white has Y = 100.

    tools/cie_reference.py 600 520                       # 1931 2 degrees under E
    tools/cie_reference.py --observer 1964 --illuminant /usr/share/colord/illuminant/CIE-D65.sp 600
    tools/cie_reference.py --white --illuminant /usr/share/colord/illuminant/CIE-D65.sp
    tools/cie_reference.py --illuminant /usr/share/colord/illuminant/CIE-C.sp --bands "360-440.4 557.1-830"
    tools/cie_reference.py --white --illuminant D6504K    # also prints x_D, y_D, M1, M2
"""
import argparse
import csv
import math
import os
import struct
from fractions import Fraction as F

HERE = os.path.dirname(os.path.abspath(__file__))
FIRST, LAST = 360, 830


def observer_rows(observer):
    name = 'cie1931_2deg_1nm.csv' if observer == '1931' else 'cie1964_10deg_1nm.csv'
    with open(os.path.join(HERE, name), newline='') as table:
        rows = list(csv.reader(table))[1:]
    assert [F(row[0]) for row in rows] == list(range(FIRST, LAST + 1))
    return [[F(row[k]) for row in rows] for k in (1, 2, 3)]


DAYLIGHT_COMPONENTS = '/usr/share/colord/ref/CIE-1986-daylight-SPD.cmf'


def daylight_factors(kelvin):
    """The CIE's daylight: x_D, y_D of the temperature, and M1, M2 rounded to three
    decimals (half away from zero)."""
    T = F(kelvin)
    if T <= 7000:
        x = F('-4.6070e9') / T**3 + F('2.9678e6') / T**2 + F('0.09911e3') / T + F('0.244063')
    else:
        x = F('-2.0064e9') / T**3 + F('1.9018e6') / T**2 + F('0.24748e3') / T + F('0.237040')
    y = -3 * x * x + F('2.870') * x - F('0.275')
    M = F('0.0241') + F('0.2562') * x - F('0.7341') * y
    M1 = (F('-1.3515') - F('1.7703') * x + F('5.9114') * y) / M
    M2 = (F('0.0300') - F('31.4424') * x + F('30.0717') * y) / M

    def thousandths(v):
        whole = math.floor(abs(v) * 1000 + F(1, 2))
        return F(whole if v >= 0 else -whole, 1000)
    return x, y, thousandths(M1), thousandths(M2)


def five_nm_sets(path):
    text = open(path).read()
    start = F(text.split('SPECTRAL_START_NM')[1].split()[0])
    end = F(text.split('SPECTRAL_END_NM')[1].split()[0])
    rows = text.split('BEGIN_DATA\n')[1].split('END_DATA')[0].strip().split('\n')
    return start, end, [[F(v) for v in row.split()] for row in rows]


def illuminant_samples(path):
    """The illuminant at 360..830 nm: E, daylight ("D6504K"), or a .sp file's 5-nm
    values; straight between the 5-nm values and constant beyond."""
    if path == 'E':
        return [F(1)] * (LAST - FIRST + 1)
    if path.startswith('D') and path.endswith('K'):
        _, _, M1, M2 = daylight_factors(int(path[1:-1]))
        start, end, (S0, S1, S2) = five_nm_sets(DAYLIGHT_COMPONENTS)
        values = [a + M1 * b + M2 * c for a, b, c in zip(S0, S1, S2)]
    else:
        start, end, (values,) = five_nm_sets(path)
    step = (end - start) / (len(values) - 1)

    def at(nm):
        if nm <= start:
            return values[0]
        if nm >= end:
            return values[-1]
        k = math.floor((nm - start) / step)
        u = (nm - start - k * step) / step
        return values[k] if u == 0 else values[k] + u * (values[k + 1] - values[k])
    return [at(F(nm)) for nm in range(FIRST, LAST + 1)]


class Basis:
    def __init__(self, observer, illuminant):
        self.cmf = observer_rows(observer)
        S = illuminant_samples(illuminant)
        self.weighted = [[s * c for s, c in zip(S, channel)] for channel in self.cmf]
        self.cumulative = []
        for channel in self.weighted:
            total, sums = F(0), [F(0)]
            for a, b in zip(channel, channel[1:]):
                total += (a + b) / 2
                sums.append(total)
            self.cumulative.append(sums)
        self.k = 100 / self.cumulative[1][-1]
        self.white = [self.k * s[-1] for s in self.cumulative]
        Sw = sum(self.white)
        self.xw, self.yw = self.white[0] / Sw, self.white[1] / Sw
        # The chain ends at the largest x; the 1931 locus keeps its colour from there.
        xs = [c[0] / (c[0] + c[1] + c[2]) for c in zip(*self.cmf)]
        largest = max(xs)
        last = next(i for i, x in enumerate(xs) if x >= largest - F(1, 10**6))
        self.locus_last = FIRST + last
        still = all(x >= largest - F(1, 10**6) for x in xs[last:])
        self.own_last = self.locus_last if still else LAST

    def spectral(self, nm):
        nm = min(F(nm), F(self.own_last))
        k = math.floor(nm)
        u, i = nm - k, k - FIRST
        return [c[i] if u == 0 else c[i] * (1 - u) + c[i + 1] * u for c in self.cmf]

    def up_to(self, nm):
        nm = F(nm)
        if nm >= LAST:
            return [s[-1] for s in self.cumulative]
        k = math.floor(nm)
        u, i = nm - k, k - FIRST
        return [s[i] + u * c[i] + u * u / 2 * (c[i + 1] - c[i])
                for c, s in zip(self.weighted, self.cumulative)]

    def side(self, nm, dx, dy):
        X, Y, Z = self.spectral(nm)
        S = X + Y + Z
        ex, ey = X - S * self.xw, Y - S * self.yw
        return ex * dy - ey * dx, ex * dx + ey * dy

    def towards(self, dx, dy):
        """The wavelength from the white point in the direction dx, dy; None for a purple."""
        before, _ = self.side(FIRST, dx, dy)
        for nm in range(FIRST + 1, self.locus_last + 1):
            now, ahead = self.side(nm, dx, dy)
            if (before < 0) != (now < 0) and ahead > 0:
                a, b = F(nm - 1), F(nm)
                for _ in range(60):
                    m = (a + b) / 2
                    if (self.side(m, dx, dy)[0] < 0) == (before < 0):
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


def calculation(basis, typed):
    nm = F(single(typed))
    X, Y, Z = basis.spectral(nm)
    S = X + Y + Z
    opposite = basis.towards(S * basis.xw - X, S * basis.yw - Y)
    result = {}
    if opposite is not None:
        found = F(single(thousandths(single(opposite))))
        l, lc = (nm, found) if found > nm else (found, nm)
        a, b = basis.up_to(l), basis.up_to(lc)
        first = [basis.k * (q - p) for p, q in zip(a, b)]
        result.update(l=float(l), lc=float(lc), compensative=float(opposite))
    else:
        first = [basis.k * v for v in basis.up_to(nm)]
        result.update(end_pigments=True)
    pigments = []
    for values in (first, [w - v for w, v in zip(basis.white, first)]):
        X, Y, Z = [single(v) for v in values]
        S = single(X + Y + Z)
        x, y = single(X / S), single(Y / S)
        M = single(math.sqrt(single((Y - X) ** 2 + (Y - Z) ** 2)))
        M = single(round(M * 100) / 100)
        dx, dy = F(x) - basis.xw, F(y) - basis.yw
        l1, l2 = basis.towards(dx, dy), basis.towards(-dx, -dy)
        l1 = None if l1 is None else thousandths(float(l1))
        l2 = None if l2 is None else thousandths(float(l2))
        pigments.append(dict(X=X, Y=Y, Z=Z, x=x, y=y, M=M, l1=l1, l2=l2))
    result['pigments'] = pigments
    return result


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--observer', default='1931', choices=['1931', '1964'])
    parser.add_argument('--illuminant', default='E')
    parser.add_argument('--white', action='store_true')
    parser.add_argument('--bands', action='append', default=[],
                        help='a reflectance of 1 on bands "from-to from-to" (nm, as optcolour limits '
                             'writes them), 0 elsewhere: its X, Y, Z and x, y')
    parser.add_argument('wavelengths', nargs='*')
    arguments = parser.parse_args()
    basis = Basis(arguments.observer, arguments.illuminant)
    if arguments.white:
        print('white', [float(v) for v in basis.white], 'point', float(basis.xw), float(basis.yw))
        if arguments.illuminant.startswith('D') and arguments.illuminant.endswith('K'):
            x, y, M1, M2 = daylight_factors(int(arguments.illuminant[1:-1]))
            print('daylight x_D', float(x), 'y_D', float(y), 'M1', float(M1), 'M2', float(M2))
    for bands in arguments.bands:
        # Each edge read as the exact decimal it is written as.
        XYZ = [F(0)] * 3
        for band in bands.split():
            a, b = (F(edge) for edge in band.split('-'))
            XYZ = [s + basis.k * (q - p) for s, p, q in zip(XYZ, basis.up_to(a), basis.up_to(b))]
        S = sum(XYZ)
        print(bands, 'X Y Z', [float(v) for v in XYZ], 'x y', float(XYZ[0] / S), float(XYZ[1] / S))
    for argument in arguments.wavelengths:
        print(argument, calculation(basis, argument))
