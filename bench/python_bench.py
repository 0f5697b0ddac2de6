#!/usr/bin/env python3
"""The module's speed, run by hand (not a test): full_colours over 1,000,000
wavelengths, and one 360-point macadam_limits call including the call's overhead.

    PYTHONPATH=build/python python3 bench/python_bench.py

Each figure is the median of several runs, as processor time (what one core spends,
which other processes on the machine change less) and as wall time."""
import statistics
import time

import numpy as np

import optcolour


def timed(call, runs):
    cpu, wall = [], []
    for _ in range(runs):
        c0, w0 = time.process_time(), time.perf_counter()
        call()
        cpu.append(time.process_time() - c0)
        wall.append(time.perf_counter() - w0)
    return statistics.median(cpu), statistics.median(wall)


def main():
    wavelengths = np.linspace(360, 830, 1_000_000)
    for name, basis in (("1931 2°/E", {}), ("1964 10°/D65", {"observer": "1964", "illuminant": "D65"}),
                        ("classic", {"classic": True})):
        grid = np.linspace(380, 760, 1_000_000) if basis.get("classic") else wavelengths
        optcolour.full_colours(600.0, **basis)  # the basis is built once and kept
        cpu, wall = timed(lambda: optcolour.full_colours(grid, **basis), 5)
        print(f"full_colours, 1e6 wavelengths, {name}: {1e6 / cpu:,.0f} a second "
              f"({cpu:.3f} s processor, {wall:.3f} s wall)")
    for illuminant in ("E", "D65"):
        optcolour.macadam_limits(50, illuminant=illuminant)
        for Y in (1, 10, 50, 90):
            cpu, wall = timed(lambda: optcolour.macadam_limits(Y, points=360, illuminant=illuminant), 21)
            print(f"macadam_limits, 360 points, 1931 2°/{illuminant}, Y = {Y}: "
                  f"{cpu * 1e3:.2f} ms processor, {wall * 1e3:.2f} ms wall")


if __name__ == "__main__":
    main()
