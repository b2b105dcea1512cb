"""What the module's tests share: the module, the command line beside it, and its CSV runs.

CTest runs them with the module's build folder on PYTHONPATH and SKYRECKON_BINARY naming the
program of the same build, which is the reference for every value and digit."""

import csv
import io
import math
import os
import re
import subprocess

import pytest


def binary():
    path = os.environ.get("SKYRECKON_BINARY")
    if not path:
        pytest.skip("SKYRECKON_BINARY names no program to compare with")
    return path


def command_line(calculator, header, rows, *options, folder):
    """The command line's records for a CSV of the header and rows (lists of field texts),
    each a dict of its columns."""
    path = os.path.join(folder, "readings.csv")
    with open(path, "w", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(header)
        writer.writerows(rows)
    done = subprocess.run([binary(), calculator, *options, path], capture_output=True, text=True)
    assert done.returncode in (0, 1), done.stderr
    return list(csv.DictReader(io.StringIO(done.stdout)))


# The command line's error of a record names its file, line and column first; the module,
# which has neither, says the rest.
PLACE = re.compile(r"^[^:]*:\d+(:\d+)?: ")


def without_place(error):
    return PLACE.sub("", error)


def field_text(value):
    """A reading as a CSV field that reads as the float does and that the module quotes the
    same way: its repr; an empty field for a missing one."""
    if value is None or (isinstance(value, float) and math.isnan(value)):
        return ""
    return repr(float(value))


@pytest.fixture
def cli(tmp_path):
    def run(calculator, header, rows, *options):
        return command_line(calculator, header, rows, *options, folder=str(tmp_path))

    return run
