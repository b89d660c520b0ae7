#!/usr/bin/python3
"""Times numpy.loadtxt on a data file: the peer of the reading benchmark.

usage: numpy_loadtxt.py FILE SKIPROWS REPEATS
Prints the mean and the fastest time of one reading in milliseconds.
"""
import sys
import time

import numpy

path, skiprows, repeats = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
times = []
for _ in range(repeats):
    start = time.perf_counter()
    numpy.loadtxt(path, skiprows=skiprows)
    times.append((time.perf_counter() - start) * 1000.0)
print(f"{sum(times) / len(times):.3f} {min(times):.3f}")
