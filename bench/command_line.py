#!/usr/bin/env python3
"""Figures for the command line's CSV mode beside gawk, mawk and cat, several rounds in turn.

Each round times every program on the same generated files (the order turns from round to
round); a ratio is always taken within one round, and the table shows the median over the
rounds. The awk peers run the same formulas as one-line programs and print each row with
its results, formatted "%.2f", the way the program does; cat, which only copies, is the floor.

- windchill and relative humidity: --rows readings (default 1,000,000) through each program;
- air-properties and air-stability: the program's rows per second on a tenth as many plausible
  readings;
- time against rows: windchill on a tenth of the rows and on all of them;
- GNU parallel: the blocks of the windchill file run by one program each, on every core this
  script may use, against one run;
- peak memory: the maximum resident set size (GNU time's %M) on 10,000 and 10,000,000 windchill
  rows (once, after the rounds; the large file is about 100 MB in the temporary folder);
- --modern: the program's windchill --modern against its default, if it takes that option;
- with --before PATH, an earlier build: windchill with the defaults by that build and by this
  one on the same rows, four runs a round (earlier, this, this, earlier) on one CPU, and
  whether both wrote the same records.

Usage: bench/command_line.py PATH-TO-SKYRECKON [--rounds N] [--rows N] [--cpu N] [--no-memory]
                             [--before PATH-TO-AN-EARLIER-SKYRECKON]
Not a test: it prints figures and exits 0 unless a program could not be run.
"""

import argparse
import hashlib
import os
import random
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BIG_ROWS = 10_000_000
SMALL_ROWS = 10_000

# The peers' programs: the input row, then its results and an empty error column.
WINDCHILL_AWK = r"""BEGIN { FS = "," }
NR == 1 { print $0 ",windchill_f,windchill_c,error"; next }
{
  t = $1; v = $2
  wc = 0.0817 * (3.71 * sqrt(v) + 5.81 - 0.25 * v) * (t - 91.4) + 91.4
  if (wc > t) wc = t
  printf "%s,%.2f,%.2f,\n", $0, wc, (wc - 32) * 5 / 9
}"""

RELATIVE_HUMIDITY_AWK = r"""BEGIN { FS = "," }
function mixing_ratio(t,    e) { e = exp(21.4 - 5351 / (t + 273.15)); return 622 * e / (1013.25 - e) }
NR == 1 { print $0 ",relative_humidity_pct,error"; next }
{ printf "%s,%.2f,\n", $0, 100 * mixing_ratio($2) / mixing_ratio($1) }"""


# Plausible readings, one generator per calculator: a header, then a function of a random
# source that gives one row.
def windchill_row(r):
    return "%.1f,%.1f\n" % (r.uniform(-40, 60), r.uniform(0, 60))


def relative_humidity_row(r):
    t = r.uniform(-20, 40)
    return "%.1f,%.1f\n" % (t, t - r.uniform(0, 25))


def station_pressure_in(elevation_ft, r):
    return 29.92 * (1 - 6.8756e-6 * elevation_ft) ** 5.2559 + r.uniform(-0.6, 0.6)


def air_properties_row(r):
    elevation = r.uniform(0, 5000)
    outdoor = r.uniform(-10, 100)
    return "%.0f,%.1f,%.1f,%.1f,%.2f,%.0f\n" % (elevation, outdoor, r.uniform(60, 78), r.uniform(0, 35),
                                                 station_pressure_in(elevation, r), r.uniform(10, 100))


def air_stability_row(r):
    surface = r.uniform(0, 35)
    t850 = surface - r.uniform(6, 14)
    t700 = t850 - r.uniform(7, 12)
    t500 = t700 - r.uniform(12, 18)
    return "%.0f,%.1f,%.1f,%.1f,%.1f,%.1f,%.1f,%.1f,%.1f\n" % (
        r.uniform(0, 1500), surface, surface - r.uniform(0, 15), t850, t850 - r.uniform(0, 12),
        t700, t700 - r.uniform(0, 20), t500, r.uniform(985, 1035))


DATA = {
    "windchill": ("temperature_f,wind_mph\n", windchill_row),
    "relative-humidity": ("temperature_c,dew_point_c\n", relative_humidity_row),
    "air-properties": ("elevation_ft,temperature_f,indoor_temperature_f,wind_mph,station_pressure_in,"
                       "relative_humidity_pct\n",
                       air_properties_row),
    "air-stability": ("elevation_m,temperature_c,dew_point_c,temperature_850_c,dew_point_850_c,"
                      "temperature_700_c,dew_point_700_c,temperature_500_c,sea_level_pressure_mb\n",
                      air_stability_row),
}


def write_rows(path, calculator, rows, seed=1):
    header, row = DATA[calculator]
    r = random.Random(seed)
    with open(path, "w") as out:
        out.write(header)
        left = rows
        while left > 0:
            chunk = min(left, 100_000)
            out.write("".join(row(r) for _ in range(chunk)))
            left -= chunk


def repeat_rows(source, path, times):
    """A file of the source's header and its rows over and over, written as it goes."""
    with open(source) as f:
        header = f.readline()
        body = f.read()
    with open(path, "w") as out:
        out.write(header)
        for _ in range(times):
            out.write(body)


def first_rows(source, path, rows):
    with open(source) as f, open(path, "w") as out:
        for index, line in enumerate(f):
            if index > rows:
                break
            out.write(line)


class Run:
    """One program, standard input from a file, standard output to /dev/null: its wall time
    and CPU time, from wait4's figures for that child alone."""

    def __init__(self, argv, stdin_path, expect_status=0, quiet=False):
        with open(stdin_path, "rb") as stdin, open(os.devnull, "wb") as devnull:
            actions = [(os.POSIX_SPAWN_DUP2, stdin.fileno(), 0), (os.POSIX_SPAWN_DUP2, devnull.fileno(), 1)]
            if quiet:
                actions.append((os.POSIX_SPAWN_DUP2, devnull.fileno(), 2))
            started = time.perf_counter()
            pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
            _, wait_status, usage = os.wait4(pid, 0)
            self.seconds = time.perf_counter() - started
        self.status = os.waitstatus_to_exitcode(wait_status)
        self.cpu = usage.ru_utime + usage.ru_stime
        if expect_status is not None and self.status != expect_status:
            raise RuntimeError("%s < %s: exit status %d" % (" ".join(argv), stdin_path, self.status))


def peak_kib(time_program, argv, stdin_path):
    """The program's maximum resident set size, as GNU time reports it. Not wait4's figure
    for a child of this script: posix_spawn starts the child in this process's memory, and
    the kernel counts what that held before the exec into the child's maximum."""
    with open(stdin_path, "rb") as stdin:
        done = subprocess.run([time_program, "-f", "%M"] + argv, stdin=stdin, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True, check=True)
    return int(done.stderr.strip().splitlines()[-1])


def takes_modern(binary, folder):
    """Whether `windchill --modern` runs at all on a file of one row."""
    probe = os.path.join(folder, "probe.csv")
    write_rows(probe, "windchill", 1)
    return Run([binary, "windchill", "--modern"], probe, expect_status=None, quiet=True).status == 0


def parallel_seconds(parallel, binary, path, all_cpus, pinned):
    """The split-and-join command, on every CPU this script was started with."""
    each = shlex.quote(binary) + " windchill"
    command = "{ head -n1 %s | %s; %s --pipe --header : --keep-order --block 1M %s < %s; } > /dev/null" % (
        shlex.quote(path), each, shlex.quote(parallel), shlex.quote(each + " | tail -n +2"), shlex.quote(path))
    if pinned:
        os.sched_setaffinity(0, all_cpus)
    try:
        started = time.perf_counter()
        subprocess.run(["bash", "-c", command], check=True)
        return time.perf_counter() - started
    finally:
        if pinned:
            os.sched_setaffinity(0, pinned)


def records_digest(argv, stdin_path):
    """The digest of what the program writes after its header row, and its exit status."""
    digest = hashlib.sha256()
    with open(stdin_path, "rb") as stdin:
        process = subprocess.Popen(argv, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        process.stdout.readline()
        for chunk in iter(lambda: process.stdout.read(1 << 20), b""):
            digest.update(chunk)
        status = process.wait()
    return digest.hexdigest(), status


class BeforeAndAfter:
    """An earlier build against this one, both with the defaults (windchill on the same file),
    on one CPU: by taskset where it is installed, else by this script's own affinity, which
    the programs inherit."""

    def __init__(self, before, binary, cpu, already_pinned):
        self.before, self.binary, self.cpu = before, binary, cpu
        self.taskset = None if already_pinned else shutil.which("taskset")
        self.already_pinned = already_pinned
        self.version = version_of(before)
        self.same_records = None

    def compare_records(self, path):
        """Whether both builds write the same records after the header: the same work."""
        digests = []
        for program in (self.before, self.binary):
            digest, status = records_digest([program, "windchill"], path)
            if status != 0:
                raise RuntimeError("%s windchill < %s: exit status %d" % (program, path, status))
            digests.append(digest)
        self.same_records = digests[0] == digests[1]

    def argv(self, program):
        argv = [program, "windchill"]
        return [self.taskset, "-c", str(self.cpu)] + argv if self.taskset else argv

    def how_pinned(self):
        if self.already_pinned:
            return "CPU %d, as the whole script" % self.cpu
        return "CPU %d, %s" % (self.cpu, "by taskset" if self.taskset else "by the script's affinity")

    def round(self, path):
        """Four runs, earlier, this, this, earlier, so that a drift in the machine's speed
        falls on both alike; the seconds of each build, summed."""
        seconds = {"before": 0.0, "after": 0.0}
        restore = None
        if not self.taskset and not self.already_pinned:
            restore = os.sched_getaffinity(0)
            os.sched_setaffinity(0, {self.cpu})
        try:
            for which in ("before", "after", "after", "before"):
                seconds[which] += Run(self.argv(self.before if which == "before" else self.binary), path).seconds
        finally:
            if restore:
                os.sched_setaffinity(0, restore)
        return seconds["before"], seconds["after"]


def median(values):
    values = [v for v in values if v == v]
    return statistics.median(values) if values else float("nan")


def ratio_text(values):
    values = [v for v in values if v == v]
    if not values:
        return "-"
    if len(values) == 1 or max(values) - min(values) < 0.005:
        return "%.2f" % median(values)
    return "%.2f (%.2f-%.2f)" % (median(values), min(values), max(values))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--rounds", type=int, default=5, help="rounds of the programs (default 5)")
    parser.add_argument("--rows", type=int, default=1_000_000, help="rows per file (default 1,000,000)")
    parser.add_argument("--cpu", type=int, help="run this script and the programs on this one CPU only "
                        "(not the parallel run, which gets every CPU)")
    parser.add_argument("--no-memory", action="store_true", help="leave out the 10,000,000-row memory figure")
    parser.add_argument("--before", metavar="PATH", help="an earlier build of the program: its windchill with the "
                        "defaults against this build's, on the same rows and one CPU, each round")
    args = parser.parse_args()
    all_cpus = os.sched_getaffinity(0)
    pinned = None
    if args.cpu is not None:
        pinned = {args.cpu}
        os.sched_setaffinity(0, pinned)  # the programs inherit it

    binary = os.path.abspath(args.binary)
    tools = {}
    for name, package in (("gawk", "gawk"), ("mawk", "mawk"), ("cat", "coreutils"), ("parallel", "parallel")):
        tools[name] = shutil.which(name)
        if tools[name] is None:
            raise RuntimeError("%s is not installed (apt-get install %s)" % (name, package))

    folder = tempfile.mkdtemp(prefix="skyreckon-bench-")
    try:
        files = {}
        # The air calculators write a whole report a row: a tenth of the rows is enough.
        sizes = {"windchill": args.rows, "relative-humidity": args.rows,
                 "air-properties": max(1, args.rows // 10), "air-stability": max(1, args.rows // 10)}
        for calculator in DATA:
            files[calculator] = os.path.join(folder, calculator + ".csv")
            write_rows(files[calculator], calculator, sizes[calculator])
        files["windchill-tenth"] = os.path.join(folder, "windchill-tenth.csv")
        first_rows(files["windchill"], files["windchill-tenth"], args.rows // 10)
        modern = takes_modern(binary, folder)
        before = None
        if args.before:
            # The CPU of --cpu, or else the last this script may use.
            before = BeforeAndAfter(os.path.abspath(args.before), binary, args.cpu if pinned else max(all_cpus),
                                    bool(pinned))
            before.compare_records(files["windchill"])
        print("files of %d rows in %s; %d CPUs for the parallel run%s" % (
            args.rows, folder, len(all_cpus), "; pinned to CPU %d" % args.cpu if pinned else ""), file=sys.stderr)

        def programs(calculator, awk_program):
            return {"skyreckon": [binary, calculator], "gawk": [tools["gawk"], awk_program],
                    "mawk": [tools["mawk"], awk_program], "cat": [tools["cat"]]}

        suites = {"windchill": programs("windchill", WINDCHILL_AWK),
                  "relative-humidity": programs("relative-humidity", RELATIVE_HUMIDITY_AWK)}
        rounds = []
        for index in range(args.rounds):
            result = {}
            for calculator, suite in suites.items():
                order = list(suite)
                order = order[index % len(order):] + order[:index % len(order)]
                for name in order:
                    result[(calculator, name)] = Run(suite[name], files[calculator]).seconds
            for calculator in ("air-properties", "air-stability"):
                result[(calculator, "skyreckon")] = Run([binary, calculator], files[calculator]).seconds
            result["tenth"] = Run([binary, "windchill"], files["windchill-tenth"]).seconds
            result["parallel"] = parallel_seconds(tools["parallel"], binary, files["windchill"], all_cpus, pinned)
            result["single"] = Run([binary, "windchill"], files["windchill"]).seconds
            if modern:
                result["modern"] = Run([binary, "windchill", "--modern"], files["windchill"]).seconds
            if before:
                result["before"], result["after"] = before.round(files["windchill"])
            rounds.append(result)
            print("round %d of %d done" % (index + 1, args.rounds), file=sys.stderr)

        memory = None
        time_program = shutil.which("time", path="/usr/bin:/bin")
        if args.no_memory:
            pass
        elif time_program is None:
            print("no /usr/bin/time (apt-get install time): the peak memory figure is left out", file=sys.stderr)
        else:
            small, big = os.path.join(folder, "small.csv"), os.path.join(folder, "big.csv")
            first_rows(files["windchill"], small, SMALL_ROWS)
            repeat_rows(files["windchill"], big, max(1, BIG_ROWS // args.rows))
            small_kib = peak_kib(time_program, [binary, "windchill"], small)
            big_kib = peak_kib(time_program, [binary, "windchill"], big)
            big_seconds = Run([binary, "windchill"], big).seconds
            memory = (small_kib, big_kib, big_seconds, os.path.getsize(big))
            os.remove(big)
        report(rounds, args, sizes, len(all_cpus), modern, memory, before)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def version_of(program):
    try:
        done = subprocess.run([program, "--version"], capture_output=True, text=True, timeout=10)
        return done.stdout.strip() or "no version"
    except (OSError, subprocess.SubprocessError):
        return "no version"


def report(rounds, args, sizes, cpus, modern, memory, before):
    def series(key):
        return [r[key] for r in rounds]

    def ratios(top, bottom):
        return [a / b if b else float("nan") for a, b in zip(top, bottom)]

    rows = args.rows
    print("Median of %d rounds, %d rows per file%s; ratios within each round, lowest and highest in brackets."
          % (args.rounds, rows, ", CPU %d only" % args.cpu if args.cpu is not None else ""))
    print()
    header = ("figure", "skyreckon", "gawk", "mawk", "cat", "/ faster awk", "/ cat", "goal", "")
    lines = [header]
    for calculator, goal in (("windchill", 0.25), ("relative-humidity", None)):
        ours = series((calculator, "skyreckon"))
        faster = [min(a, b) for a, b in zip(series((calculator, "gawk")), series((calculator, "mawk")))]
        to_awk = ratios(ours, faster)
        lines.append((calculator + ", seconds",) +
                     tuple("%.3f s" % median(series((calculator, name))) for name in ("skyreckon", "gawk", "mawk", "cat")) +
                     (ratio_text(to_awk), ratio_text(ratios(ours, series((calculator, "cat"))))) +
                     (("<= 0.25 of faster awk", "met" if median(to_awk) <= goal else "MISSED") if goal else ("", "")))
        lines.append((calculator + ", rows per second", "%.0f" % (rows / median(ours)),
                      "%.0f" % (rows / median(series((calculator, "gawk")))),
                      "%.0f" % (rows / median(series((calculator, "mawk")))),
                      "%.0f" % (rows / median(series((calculator, "cat")))), "", "", "", ""))
    for calculator in ("air-properties", "air-stability"):
        seconds = median(series((calculator, "skyreckon")))
        lines.append((calculator + ", rows per second", "%.0f" % (sizes[calculator] / seconds), "", "", "", "", "",
                      "(%d rows, %.3f s)" % (sizes[calculator], seconds), ""))
    print_table(lines)
    print()

    growth = ratios(series(("windchill", "skyreckon")), series("tenth"))
    print("Time against rows (windchill): %d rows %.3f s, %d rows %.3f s; ratio %s for 10 times the rows"
          % (rows // 10, median(series("tenth")), rows, median(series(("windchill", "skyreckon"))), ratio_text(growth)))
    print("  goal: linear, a ratio of at most 10.5 (a fixed start-up cost only lowers it): %s"
          % ("met" if median(growth) <= 10.5 else "MISSED"))
    if memory:
        small_kib, big_kib, big_seconds, big_bytes = memory
        big_rows = max(1, BIG_ROWS // rows) * rows
        per_row = big_seconds / big_rows / (median(series(("windchill", "skyreckon"))) / rows)
        print("  %d rows (%.0f MB, once after the rounds): %.3f s; time per row %.2f times that at %d rows" % (
            big_rows, big_bytes / 1e6, big_seconds, per_row, rows))
        print("  goal: at most 1.10 times: %s" % ("met" if per_row <= 1.10 else "MISSED"))
        print()
        print("Peak memory (windchill, maximum resident set size by GNU time): %d rows %d KiB, %d rows %d KiB; difference %+d KiB" % (
            SMALL_ROWS, small_kib, big_rows, big_kib, big_kib - small_kib))
        print("  goal: within 1 MiB: %s" % ("met" if abs(big_kib - small_kib) <= 1024 else "MISSED"))
    print()
    speedup = ratios(series("single"), series("parallel"))
    print("GNU parallel on %d CPUs (--pipe --header : --keep-order --block 1M): one run %.3f s, parallel %.3f s; "
          "speed-up %s" % (cpus, median(series("single")), median(series("parallel")), ratio_text(speedup)))
    if modern:
        print("--modern: windchill %.3f s against %.3f s by default; ratio %s" % (
            median(series("modern")), median(series("single")), ratio_text(ratios(series("modern"), series("single")))))
    else:
        print("--modern: not available (the program does not take windchill --modern)")
    if before:
        cost = ratios(series("after"), series("before"))
        runs = 2 * len(rounds)
        print()
        print("Defaults against an earlier build (windchill, %d rows; %d runs of each, pinned to %s):" % (
            rows, runs, before.how_pinned()))
        print("  %s (%s): %.3f s a run; this build: %.3f s a run; ratio %s" % (
            args.before, before.version, median(series("before")) / 2, median(series("after")) / 2, ratio_text(cost)))
        print("  goal: at most 1.05: %s; the records after the header %s" % (
            "met" if median(cost) <= 1.05 else "MISSED",
            "are the same" if before.same_records else "DIFFER, so the two runs did not do the same work"))


def print_table(lines):
    widths = [max(len(line[i]) for line in lines) for i in range(len(lines[0]))]
    for line in lines:
        print("  ".join(cell.ljust(width) if i == 0 else cell.rjust(width)
                        for i, (cell, width) in enumerate(zip(line, widths))).rstrip())


if __name__ == "__main__":
    try:
        main()
    except (RuntimeError, OSError, subprocess.CalledProcessError) as failure:
        print("command_line.py: %s" % failure, file=sys.stderr)
        sys.exit(1)
