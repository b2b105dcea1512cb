#!/usr/bin/env python3
"""scripts/run, scripts/test and scripts/install-dependencies, each run in a scratch copy of
the project with stand-ins on the PATH for the tools they call (cmake, ctest, the fuzz
targets, the package check, dpkg-query, id and apt-get). Every stand-in writes its command
line to one log, in order, and fails when that line contains $FAIL.

Usage: scripts_test.py SOURCE_DIR
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = None

# What every stand-in does first: log its command line, and fail where the case says so.
PROLOGUE = """#!/usr/bin/env bash
line="$(basename "$0") $*"
echo "$line" >> "$LOG"
if [[ -n "${FAIL:-}" && "$line" == *"$FAIL"* ]]; then exit 1; fi
"""

# cmake's stand-in leaves what the scripts look for after a build: two fuzz targets, the
# program, and the package build's program and cache.
CMAKE = PROLOGUE + """
stand_in() { mkdir -p "$(dirname "$1")"; cp "$STAND_IN" "$1"; chmod +x "$1"; }
case "$*" in
  "--build --preset fuzz"*) stand_in build/fuzz/one_fuzz; stand_in build/fuzz/two_fuzz ;;
  "--build build/run"*) stand_in build/run/skyreckon ;;
  "--build build/package"*)
    stand_in build/package/skyreckon
    echo "CMAKE_PROJECT_VERSION:STATIC=9.99" > build/package/CMakeCache.txt ;;
esac
"""

FAKE_ID = """#!/usr/bin/env bash
[[ "$1" == -u ]] && echo "$FAKE_UID"
"""

# Knows a package as installed when $INSTALLED names it, or names "everything".
FAKE_DPKG_QUERY = PROLOGUE + """
package="${@: -1}"
if [[ " $INSTALLED " == *" $package "* || "$INSTALLED" == everything ]]; then
  printf 'install ok installed'
else
  echo "dpkg-query: no packages found matching $package" >&2
  exit 1
fi
"""


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    os.chmod(path, 0o755)


class Sandbox:
    """A scratch project: the scripts under test copied in, stand-ins on the PATH."""

    def __init__(self, test):
        self.root = tempfile.mkdtemp(prefix="skyreckon-scripts.")
        test.addCleanup(shutil.rmtree, self.root)
        self.bin = os.path.join(self.root, "stand-ins")
        self.log = os.path.join(self.root, "log")
        write(os.path.join(self.bin, "stand-in"), PROLOGUE)
        for tool in ("ctest", "apt-get"):
            write(os.path.join(self.bin, tool), PROLOGUE)
        write(os.path.join(self.bin, "cmake"), CMAKE)
        write(os.path.join(self.bin, "id"), FAKE_ID)
        write(os.path.join(self.bin, "dpkg-query"), FAKE_DPKG_QUERY)
        os.makedirs(os.path.join(self.root, "scripts"))
        for script in ("run", "test", "install-dependencies"):
            shutil.copy(os.path.join(SOURCE_DIR, "scripts", script), os.path.join(self.root, "scripts", script))
        write(os.path.join(self.root, "tests", "packaging", "deb_test.sh"), PROLOGUE)

    @property
    def install_step(self):
        return os.path.join(self.root, "scripts", "install-dependencies")

    def stand_in_install_step(self):
        """The install step replaced by a stand-in, for the scripts that call it."""
        write(self.install_step, PROLOGUE)

    def run(self, script, *args, fail="", uid="1000", installed="everything"):
        if os.path.exists(self.log):
            os.remove(self.log)
        env = dict(os.environ, PATH=self.bin + os.pathsep + os.environ["PATH"], LOG=self.log, FAIL=fail,
                   FAKE_UID=uid, INSTALLED=installed, STAND_IN=os.path.join(self.bin, "stand-in"))
        return subprocess.run(["bash", os.path.join(self.root, "scripts", script), *args], env=env,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)

    def calls(self):
        """The stand-ins' command lines, in order."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as log:
            return log.read().splitlines()


def missing_named(stderr):
    """The packages of install-dependencies' "These Debian packages are missing: ..." line."""
    match = re.search(r"^These Debian packages are missing: (.+)$", stderr, re.M)
    return match.group(1).split() if match else None


class BothScriptsInstallThroughTheOneStep(unittest.TestCase):
    def test_each_script_calls_the_install_step_first_and_stops_when_it_fails(self):
        for script, group in (("run", "build"), ("test", "test")):
            with self.subTest(script=script):
                sandbox = Sandbox(self)
                sandbox.stand_in_install_step()
                result = sandbox.run(script, fail="install-dependencies")
                self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertEqual(sandbox.calls(), ["install-dependencies " + group])

    def test_each_script_installs_before_it_builds(self):
        for script in ("run", "test"):
            with self.subTest(script=script):
                sandbox = Sandbox(self)
                sandbox.stand_in_install_step()
                sandbox.run(script)
                calls = sandbox.calls()
                self.assertTrue(calls[0].startswith("install-dependencies "), calls)
                self.assertEqual(sum(call.startswith("install-dependencies") for call in calls), 1, calls)
                self.assertTrue(any(call.startswith("cmake ") for call in calls[1:]), calls)

    def test_run_builds_and_starts_the_program_with_its_arguments(self):
        sandbox = Sandbox(self)
        result = sandbox.run("run", "windchill", "--help")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        calls = sandbox.calls()
        self.assertEqual(calls[-1], "skyreckon windchill --help")
        self.assertTrue(any(call.startswith("cmake --build build/run") for call in calls), calls)
        # The build's progress reaches the terminal.
        self.assertIn("-- Configuring build/run", result.stdout)


class InstallDependencies(unittest.TestCase):
    def setUp(self):
        self.sandbox = Sandbox(self)
        everything = self.sandbox.run("install-dependencies", installed="")
        build = self.sandbox.run("install-dependencies", "build", installed="")
        self.everything, self.build = missing_named(everything.stderr), missing_named(build.stderr)
        self.assertTrue(self.everything and self.build, everything.stderr + build.stderr)

    def test_the_build_needs_a_part_of_what_the_tests_need(self):
        self.assertLess(set(self.build), set(self.everything))
        self.assertEqual(len(set(self.everything)), len(self.everything), "a package named twice")

    def test_what_it_does_when_packages_are_missing_or_not(self):
        two = self.everything[1:3]
        installed = " ".join(p for p in self.everything if p not in two)
        cases = [
            # (uid, installed, apt-get fails, status, apt-get's calls, the message names)
            ("1000", "everything", False, 0, [], None),
            ("0", "everything", False, 0, [], None),
            ("1000", installed, False, 1, [], two),
            ("0", installed, False, 0, ["apt-get update -qq", "apt-get install -y -qq " + " ".join(two)], None),
            ("0", installed, True, 1, ["apt-get update -qq"], None),
        ]
        for uid, packages, apt_fails, status, apt_calls, named in cases:
            with self.subTest(uid=uid, installed=packages[:20], apt_fails=apt_fails):
                result = self.sandbox.run("install-dependencies", uid=uid, installed=packages,
                                          fail="apt-get update" if apt_fails else "")
                self.assertEqual(result.returncode, status, result.stdout + result.stderr)
                calls = [call for call in self.sandbox.calls() if call.startswith("apt-get")]
                self.assertEqual(calls, apt_calls)
                self.assertEqual(missing_named(result.stderr), named)
                if named:
                    self.assertIn("sudo apt-get install " + " ".join(named), result.stderr)
                if status == 0 and not apt_calls:
                    self.assertEqual(result.stdout + result.stderr, "")

    def test_an_unknown_group_is_a_usage_error(self):
        for args in (["everything"], ["build", "test"]):
            with self.subTest(args=args):
                result = self.sandbox.run("install-dependencies", *args)
                self.assertEqual(result.returncode, 2)
                self.assertIn("Usage:", result.stderr)


SUMMARY = re.compile(r"^stages: (\d+) passed, (\d+) failed$")


class TestRunsEveryStage(unittest.TestCase):
    def run_test(self, fail):
        sandbox = Sandbox(self)
        sandbox.stand_in_install_step()
        result = sandbox.run("test", fail=fail)
        lines = result.stdout.splitlines()
        stages = [line for line in lines if line.startswith("== ") and line != "== Summary"]
        summary = SUMMARY.match(lines[-1]) if lines else None
        self.assertTrue(summary, "the last line is not the summary:\n" + result.stdout[-2000:])
        verdicts = [line for line in lines if re.match(r"^(PASS|FAIL)  ", line)]
        return result, sandbox.calls(), len(stages), int(summary.group(1)), int(summary.group(2)), verdicts

    def test_the_summary_counts_every_stage_and_the_run_goes_on_past_a_failure(self):
        cases = [
            # (what fails, failed stages, a call that must still be made, a call that must not be)
            ("", 0, "deb_test.sh build/package/skyreckon_9.99_", None),
            ("cmake --preset fuzz", 1, "ctest --preset sanitize", "one_fuzz"),
            ("one_fuzz", 1, "two_fuzz", None),
            ("cmake --preset sanitize", 1, "ctest --preset release", "ctest --preset sanitize"),
            ("ctest --preset sanitize", 1, "deb_test.sh", None),
            ("deb_test.sh", 1, None, None),
            ("cmake", "every", "cmake -S . -B build/package", "ctest"),
        ]
        for fail, failed, made, not_made in cases:
            with self.subTest(fail=fail):
                result, calls, stages, passed, counted_failed, verdicts = self.run_test(fail)
                if failed == "every":
                    failed = stages
                self.assertEqual((passed, counted_failed), (stages - failed, failed), result.stdout[-2000:])
                self.assertEqual(len(verdicts), stages)
                self.assertEqual(sum(v.startswith("FAIL") for v in verdicts), failed)
                self.assertEqual(result.returncode, 1 if failed else 0)
                if made:
                    self.assertTrue(any(call.startswith(made) for call in calls), calls)
                if not_made:
                    self.assertFalse(any(call.startswith(not_made) for call in calls), calls)

    def test_a_failed_stage_is_named_in_the_summary(self):
        result, _, _, _, _, verdicts = self.run_test("ctest --preset sanitize")
        failures = [v for v in verdicts if v.startswith("FAIL")]
        self.assertEqual(len(failures), 1, result.stdout)
        self.assertIn("AddressSanitizer", failures[0])


if __name__ == "__main__":
    SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
