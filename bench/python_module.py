#!/usr/bin/env python3
"""Figures for the Python module beside numpy and the command line, several rounds in turn.

Each round times, on the same generated readings (-40 to 60 F and 0 to 60 mph, one decimal,
as a station logs them):

- skyreckon.windchill on numpy float64 arrays: the values, the report's digits, and the values
  on one thread (SKYRECKON_THREADS=1);
- numpy evaluating the same 1945 formula in float64: WC = 0.0817 (3.71 sqrt(V) + 5.81 - 0.25 V)
  (T - 91.4) + 91.4, capped at T, and C = (WC - 32) 5/9;
- the command line, `skyreckon windchill` on the same readings as CSV, standard output to
  /dev/null.

Every ratio is taken within a round; the table shows the medians over the rounds, with the
lowest and highest round in brackets. Last it counts the elements whose two-decimal digits
differ between the module (the screen's) and numpy's float64 printed with "%.2f".

Usage: PYTHONPATH=build/release/src/python /usr/bin/python3 bench/python_module.py \\
           build/release/skyreckon [--rounds 5] [--elements 1000000]
Not a test: it prints figures and exits 0 unless a program could not be run.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np

import skyreckon


def readings(count, seed=1):
    rng = np.random.default_rng(seed)
    temperature = np.round(rng.uniform(-40, 60, count), 1)
    wind = np.round(rng.uniform(0, 60, count), 1)
    return temperature, wind


def numpy_windchill(t, v):
    wc = 0.0817 * (3.71 * np.sqrt(v) + 5.81 - 0.25 * v) * (t - 91.4) + 91.4
    wc = np.minimum(wc, t)
    return wc, (wc - 32) * 5 / 9


def seconds(call):
    started = time.perf_counter()
    call()
    return time.perf_counter() - started


def module(t, v, digits=False, threads=None):
    before = os.environ.get("SKYRECKON_THREADS")
    if threads is not None:
        os.environ["SKYRECKON_THREADS"] = str(threads)
    try:
        return seconds(lambda: skyreckon.windchill(temperature_f=t, wind_mph=v, digits=digits))
    finally:
        if threads is not None:
            if before is None:
                del os.environ["SKYRECKON_THREADS"]
            else:
                os.environ["SKYRECKON_THREADS"] = before


def command_line(binary, path):
    with open(path, "rb") as stdin, open(os.devnull, "wb") as devnull:
        started = time.perf_counter()
        done = subprocess.run([binary, "windchill"], stdin=stdin, stdout=devnull, stderr=subprocess.PIPE)
        elapsed = time.perf_counter() - started
    if done.returncode != 0:
        raise RuntimeError("skyreckon windchill: status %d: %s" % (done.returncode, done.stderr.decode()))
    return elapsed


def spread(values):
    if len(values) == 1 or max(values) - min(values) < 0.005:
        return "%.2f" % statistics.median(values)
    return "%.2f (%.2f-%.2f)" % (statistics.median(values), min(values), max(values))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", help="the program of the same build, for the command line's figure")
    parser.add_argument("--rounds", type=int, default=5, help="rounds (default 5)")
    parser.add_argument("--elements", type=int, default=1_000_000, help="readings (default 1,000,000)")
    args = parser.parse_args()

    t, v = readings(args.elements)
    folder = tempfile.mkdtemp(prefix="skyreckon-bench.")
    path = os.path.join(folder, "windchill.csv")
    with open(path, "w") as out:
        out.write("temperature_f,wind_mph\n")
        out.write("".join("%.1f,%.1f\n" % pair for pair in zip(t.tolist(), v.tolist())))

    runs = {
        "module, values": lambda: module(t, v),
        "module, values, 1 thread": lambda: module(t, v, threads=1),
        "module, digits": lambda: module(t, v, digits=True),
        "numpy float64": lambda: seconds(lambda: numpy_windchill(t, v)),
        "command line (CSV)": lambda: command_line(args.binary, path),
    }
    names = list(runs)
    times = {name: [] for name in names}
    module(t[:1000], v[:1000])  # the first call imports and warms up
    for round_number in range(args.rounds):
        order = names[round_number % len(names):] + names[:round_number % len(names)]
        for name in order:
            times[name].append(runs[name]())
    os.remove(path)
    os.rmdir(folder)

    numpy_times = times["numpy float64"]
    print("%d elements, %d rounds, %d CPUs; medians, lowest and highest round in brackets" % (
        args.elements, args.rounds, os.cpu_count()))
    print("%-28s %14s %12s  %s" % ("figure", "elements/s", "seconds", "speed / numpy's"))
    for name in names:
        rate = [args.elements / s for s in times[name]]
        ratio = [n / s for s, n in zip(times[name], numpy_times)]
        print("%-28s %14.0f %12.4f  %s" % (name, statistics.median(rate), statistics.median(times[name]), spread(ratio)))
    goal = statistics.median(n / s for s, n in zip(times["module, values"], numpy_times))
    print("goal: the module's values at least half numpy's speed: %s (%.2f)" % ("met" if goal >= 0.5 else "MISSED", goal))

    ours = skyreckon.windchill(temperature_f=t, wind_mph=v, digits=True)
    wc, c = numpy_windchill(t, v)
    differ_f = np.count_nonzero(ours["windchill_f"].astype(str) != np.char.mod("%.2f", wc))
    differ_c = np.count_nonzero(ours["windchill_c"].astype(str) != np.char.mod("%.2f", c))
    either = np.count_nonzero((ours["windchill_f"].astype(str) != np.char.mod("%.2f", wc)) |
                              (ours["windchill_c"].astype(str) != np.char.mod("%.2f", c)))
    print("digits differing from numpy's float64 with %%.2f: windchill_f %d, windchill_c %d, either %d of %d elements"
          % (differ_f, differ_c, either, args.elements))
    return 0


if __name__ == "__main__":
    sys.exit(main())
