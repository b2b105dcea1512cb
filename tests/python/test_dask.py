"""Dask: a frame over several CSV logs, run partition by partition on a distributed cluster of
worker processes, gives what the command line gives on the same files; and the README's Dask
and xarray examples run as written."""

import csv
import glob
import io
import math
import os
import random
import re
import subprocess
import sys

import numpy as np
import pytest

import skyreckon
from conftest import binary, without_place

dd = pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("distributed")

MAPPED = {"temperature_f": "tmpf", "wind_kt": "sknt"}


def write_logs(folder, files=3, rows=400, seed=5):
    """Logs of plain decimals as a station writes them, with now and then an empty field, a
    negative wind and a temperature beyond all reason."""
    rng = random.Random(seed)
    paths = []
    for number in range(files):
        path = os.path.join(folder, "log%d.csv" % number)
        with open(path, "w", newline="") as out:
            writer = csv.writer(out, lineterminator="\n")
            writer.writerow(["station", "time", "tmpf", "sknt"])
            for row in range(rows):
                tmpf = "%.1f" % rng.uniform(-40, 60)
                sknt = "%.1f" % rng.uniform(0, 50)
                chance = rng.random()
                if chance < 0.03:
                    sknt = ""
                elif chance < 0.06:
                    sknt = "-%.1f" % rng.uniform(0.1, 9)
                elif chance < 0.08:
                    tmpf = "3e38"
                writer.writerow(["K%03d" % number, "2026-01-%02dT%02d:00" % (1 + row // 24 % 28, row % 24), tmpf, sknt])
        paths.append(path)
    return paths


def command_line(paths, *options):
    mapping = ["--column=%s=%s" % pair for pair in MAPPED.items()]
    done = subprocess.run([binary(), "windchill", *mapping, *options, *paths], capture_output=True, text=True)
    assert done.returncode in (0, 1), done.stderr
    return list(csv.DictReader(io.StringIO(done.stdout)))


@pytest.fixture(scope="module")
def client():
    cluster = distributed.LocalCluster(n_workers=2, processes=True, threads_per_worker=1, dashboard_address=None)
    with cluster, distributed.Client(cluster) as client:
        yield client


@pytest.mark.parametrize("digits", [False, True])
def test_logs_on_a_cluster_give_the_command_lines_values_and_digits(tmp_path, client, digits):
    paths = write_logs(str(tmp_path))
    logs = dd.read_csv(os.path.join(str(tmp_path), "log*.csv"), dtype={"tmpf": "float64", "sknt": "float64"})
    assert logs.npartitions >= 3
    chill = logs.map_partitions(skyreckon.windchill, columns=MAPPED, digits=digits)
    result = chill.compute().reset_index(drop=True)
    # The work was done in the workers' processes, not here.
    assert len(client.scheduler_info()["workers"]) == 2
    records = command_line(sorted(paths), *(() if digits else ("--full-digits",)))
    assert len(result) == len(records) == 1200
    assert list(result.columns) == list(records[0])
    errors = 0
    for at, record in enumerate(records):
        assert result["windchill_error"][at] == without_place(record["windchill_error"]), at
        errors += record["windchill_error"] != ""
        for name in ("windchill_f", "windchill_c"):
            ours = result[name][at]
            if digits:
                assert ours == record[name], (at, name)
            elif record[name] == "":
                assert math.isnan(ours), (at, name)
            else:
                assert np.float32(record[name]).tobytes() == np.float32(ours).tobytes(), (at, name)
    assert errors > 20, "the logs hold bad records"


def readme_examples():
    """The Python examples of the README's section "From Python", in their order."""
    source = os.environ.get("SKYRECKON_SOURCE_DIR")
    if not source:
        pytest.skip("SKYRECKON_SOURCE_DIR names no checkout")
    with open(os.path.join(source, "README.md")) as readme:
        text = readme.read()
    section = text.split("\n## From Python\n")[1].split("\n## ")[0]
    return re.findall(r"```python\n(.*?)```", section, re.S)


def run_example(code, folder):
    path = os.path.join(folder, "example.py")
    with open(path, "w") as out:
        out.write(code)
    done = subprocess.run([sys.executable, path], cwd=folder, capture_output=True, text=True, timeout=240)
    assert done.returncode == 0, done.stderr
    return done.stdout


def test_the_readme_has_its_dask_and_xarray_examples():
    examples = readme_examples()
    assert len(examples) == 2
    assert "LocalCluster" in examples[0] and "map_partitions" in examples[0]
    assert "apply_ufunc" in examples[1]


def test_the_readmes_dask_example_runs_as_written(tmp_path):
    os.mkdir(str(tmp_path / "logs"))
    paths = write_logs(str(tmp_path / "logs"))
    printed = run_example(readme_examples()[0], str(tmp_path))
    records = command_line(sorted(paths))
    errors = sum(record["windchill_error"] != "" for record in records)
    assert printed.strip() == "%d records with an error" % errors
    written = []
    for path in sorted(glob.glob(str(tmp_path / "windchill-*.csv"))):
        with open(path) as part:
            written.extend(csv.DictReader(part))
    assert len(written) == len(records)
    for ours, record in zip(written, records):
        assert ours["windchill_error"] == without_place(record["windchill_error"])
        assert ours["station"] == record["station"]


def test_the_readmes_xarray_example_runs_as_written(tmp_path):
    printed = run_example(readme_examples()[1], str(tmp_path))
    temperature = np.linspace(-20, 40, 100).reshape(10, 10)[5, 5]
    wind = np.linspace(0, 45, 100).reshape(10, 10)[5, 5]
    expected = skyreckon.windchill(temperature_f=temperature, wind_mph=wind)["windchill_f"]
    assert np.float32(printed.strip()) == expected
