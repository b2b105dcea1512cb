#!/usr/bin/env python3
"""Compares a program's historic figures with an earlier program's across the renamed columns.

Runs OLD_BINARY over logs generated with the inputs spelt as before the renames, and
NEW_BINARY over the same logs spelt as now, and compares every historic result field
(today's figures and the texts of errors aside) of every record whose readings are all plain
decimals, after renaming the old result columns by RENAMES (one "old new" pair a line). Prints
how many fields were compared and each that differs; exits 1 when any does.

Usage: compare_after_renames.py OLD_BINARY NEW_BINARY RENAMES [--records N]
"""

import argparse
import csv
import io
import pathlib
import re
import subprocess
import sys
import tempfile

PLAIN_DECIMAL = re.compile(r"^[ \t]*[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?[ \t]*$")
HERE = pathlib.Path(__file__).resolve().parent


def renames_of(path, calculator):
    """The renames that hold for the calculator: its own and those of every calculator."""
    pairs = {}
    for line in pathlib.Path(path).read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            old, new = line.split()
            scope, _, name = old.rpartition(":")
            if scope in ("", calculator):
                pairs[name] = new
    return pairs


def table(binary, calculator, log):
    done = subprocess.run([binary, calculator, str(log)], capture_output=True, env={"LC_ALL": "C"})
    if done.returncode == 2:
        return None
    return list(csv.reader(io.StringIO(done.stdout.decode("utf-8", "surrogateescape"), newline="")))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("renames")
    parser.add_argument("--records", type=int, default=20000)
    args = parser.parse_args()
    compared = differing = records = 0
    with tempfile.TemporaryDirectory() as folder:
        old_logs, new_logs = pathlib.Path(folder, "old"), pathlib.Path(folder, "new")
        for logs, extra in ((old_logs, ["--old-names"]), (new_logs, [])):
            logs.mkdir()
            subprocess.run([sys.executable, str(HERE / "generate_records.py"), "--records", str(args.records),
                            "--options", "1", "--out", str(logs)] + extra, check=True)
        for old_log in sorted(old_logs.glob("*.csv")):
            calculator = re.sub(r"-\d+[ab]$", "", old_log.stem)
            if calculator.startswith("unusable"):
                continue
            old_rows, new_rows = table(args.old, calculator, old_log), table(args.new, calculator, new_logs / old_log.name)
            if old_rows is None or new_rows is None:
                continue
            renames = renames_of(args.renames, calculator)
            old_header, new_header = old_rows[0], new_rows[0]
            # The input columns are those the old header shares with the log's own header.
            with open(old_log, newline="", encoding="utf-8", errors="surrogateescape") as log:
                log_header = [name.lstrip("\ufeff") for name in next(csv.reader(log))]
            width = len(log_header)
            readings = [i for i, name in enumerate(log_header) if name.startswith(("temperature", "dew_point", "wind_",
                        "elevation", "indoor", "pressure", "humidity", "wet_bulb", "sea_level", "station_pressure",
                        "relative_humidity"))]
            results = [name for name in old_header[width:] if name != "error" and not name.startswith("modern_")]
            where = {name: new_header.index(renames.get(name, name)) for name in results}
            for old_row, new_row in zip(old_rows[1:], new_rows[1:]):
                if len(old_row) != len(old_header) or any(not PLAIN_DECIMAL.match(old_row[i]) for i in readings):
                    continue
                records += 1
                for name in results:
                    compared += 1
                    old_field, new_field = old_row[old_header.index(name)], new_row[where[name]]
                    if old_field != new_field:
                        differing += 1
                        if differing <= 20:
                            print(f"{old_log.name}: {name}: {old_field!r} before, {new_field!r} now")
    print(f"{records} records of plain decimals, {compared} result fields compared, {differing} differ")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
