#!/usr/bin/env python3
"""Figures for the real program in an 80 x 25 pseudo-terminal (TERM=xterm-256color).

Reports the title pause and the pause after a menu choice against their tick counts, the
CPU the program uses while it waits at the menu and during the title pause, the time from a
key to its echo, the peak memory and the bytes written for each paint.

Usage: bench/measure.py PATH-TO-SKYRECKON [--runs N] [--idle SECONDS]
Not a test: it prints figures and exits 0 unless the program could not be driven.
"""

import argparse
import fcntl
import os
import pty
import select
import signal
import statistics
import struct
import sys
import termios
import time

TICK = 65536 / 1193182          # seconds per PC timer tick
TITLE_PAUSE = 54 * TICK         # pause_seconds(3)
MENU_PAUSE = 18 * TICK          # pause_seconds(1)
QUIET = 0.2                     # a paint is over once the program has been silent this long
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Session:
    """The program on the slave side of a pseudo-terminal; every byte it writes is timed."""

    def __init__(self, binary):
        self.chunks = []  # (arrival time, bytes)
        pid, fd = pty.fork()
        if pid == 0:
            os.environ["TERM"] = "xterm-256color"
            os.environ["LANG"] = "C.UTF-8"
            os.environ.pop("LC_ALL", None)
            os.environ.pop("LINES", None)
            os.environ.pop("COLUMNS", None)
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            os.execv(binary, [binary])
        self.pid, self.fd = pid, fd
        self.started = time.monotonic()
        self.status = None

    def read_for(self, seconds):
        """Collects output for a while."""
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready and not self._read_once():
                return

    def read_until(self, needle, timeout, seen_from=None):
        """Collects output until what arrived since chunk seen_from (default: from now on)
        contains the bytes; the arrival time of the chunk that completed them."""
        end = time.monotonic() + timeout
        if seen_from is None:
            seen_from = len(self.chunks)
        if needle in b"".join(data for _, data in self.chunks[seen_from:]):
            return self.chunks[-1][0]
        while time.monotonic() < end:
            ready, _, _ = select.select([self.fd], [], [], max(0, end - time.monotonic()))
            if ready:
                if not self._read_once():
                    break
                if needle in b"".join(data for _, data in self.chunks[seen_from:]):
                    return self.chunks[-1][0]
        raise RuntimeError("never saw %r" % needle)

    def read_until_quiet(self, quiet=QUIET, timeout=10):
        """Collects output until the program has been silent for a while; the time of the last byte."""
        end = time.monotonic() + timeout
        last = self.chunks[-1][0] if self.chunks else self.started
        while time.monotonic() < end:
            ready, _, _ = select.select([self.fd], [], [], quiet)
            if not ready:
                return last
            if not self._read_once():
                return last
            last = self.chunks[-1][0]
        return last

    def _read_once(self):
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            return False
        if not data:
            return False
        self.chunks.append((time.monotonic(), data))
        return True

    def bytes_between(self, start, end):
        return sum(len(data) for when, data in self.chunks if start <= when <= end)

    def first_after(self, moment):
        return next(when for when, _ in self.chunks if when > moment)

    def next_output(self, timeout):
        """Waits for the next output; its arrival time."""
        count = len(self.chunks)
        end = time.monotonic() + timeout
        while len(self.chunks) == count:
            left = end - time.monotonic()
            if left <= 0:
                raise RuntimeError("no output within %.1f s" % timeout)
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready and not self._read_once():
                raise RuntimeError("the terminal closed")
        return self.chunks[count][0]

    def send(self, text):
        os.write(self.fd, text)
        return time.monotonic()

    def cpu_seconds(self):
        with open("/proc/%d/stat" % self.pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime + stime

    def peak_memory_kib(self):
        with open("/proc/%d/status" % self.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def wait(self, timeout=5):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = os.waitstatus_to_exitcode(status)
                return self.status
            self.read_for(0.02)
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        raise RuntimeError("the program did not end")


def one_run(binary, idle_seconds):
    run = {}
    session = Session(binary)
    title_seen = session.read_until(b"Skyreckon", 5)
    title_cpu_start = session.cpu_seconds()
    title_done = session.read_until_quiet(quiet=0.5)
    run["title_bytes"] = session.bytes_between(session.started, title_done)

    menu_start = session.next_output(6)
    session.read_until(b"MAIN MENU", 2, seen_from=len(session.chunks) - 1)
    menu_done = session.read_until_quiet()
    run["title_pause"] = menu_start - title_done
    run["title_cpu"] = (session.cpu_seconds() - title_cpu_start) / max(1e-9, menu_start - title_seen)
    run["menu_bytes"] = session.bytes_between(menu_start, menu_done)

    if idle_seconds > 0:
        cpu_before = session.cpu_seconds()
        idle_start = time.monotonic()
        session.read_for(idle_seconds)
        run["idle_cpu"] = (session.cpu_seconds() - cpu_before) / (time.monotonic() - idle_start)
        run["idle_seconds"] = time.monotonic() - idle_start

    run["peak_kib"] = session.peak_memory_kib()
    sent = session.send(b"6")
    echoed = session.read_until(b"6", 2)
    run["echo_latency"] = echoed - sent
    echo_done = session.read_until_quiet(quiet=0.3)
    run["echo_bytes"] = session.bytes_between(sent, echo_done)
    exit_paint = session.next_output(3)
    run["menu_pause"] = exit_paint - echo_done
    run["status"] = session.wait()
    return run


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=3, help="program starts (the idle figure comes from the first)")
    parser.add_argument("--idle", type=float, default=10.0, help="seconds to watch the CPU at the menu")
    args = parser.parse_args()

    runs = [one_run(args.binary, args.idle if i == 0 else 0) for i in range(args.runs)]

    def spread(key, scale=1.0, unit=""):
        values = [r[key] * scale for r in runs]
        if len(values) == 1:
            return "%.3f%s" % (values[0], unit)
        return "%.3f%s (min %.3f, max %.3f, %d runs)" % (statistics.median(values), unit, min(values), max(values), len(values))

    first = runs[0]
    print("Skyreckon figures, 80 x 25, TERM=xterm-256color")
    print("  title pause          %s   target %.3f s" % (spread("title_pause", unit=" s"), TITLE_PAUSE))
    print("  menu-choice pause    %s   target %.3f s" % (spread("menu_pause", unit=" s"), MENU_PAUSE))
    print("  title pause error    %+.2f ms (median)" % ((statistics.median(r["title_pause"] for r in runs) - TITLE_PAUSE) * 1000))
    print("  menu pause error     %+.2f ms (median)" % ((statistics.median(r["menu_pause"] for r in runs) - MENU_PAUSE) * 1000))
    if "idle_cpu" in first:
        print("  CPU at the menu      %.2f %% over %.1f s   target 0.00 %%" % (first["idle_cpu"] * 100, first["idle_seconds"]))
    print("  CPU in title pause   %.2f %%" % (statistics.median(r["title_cpu"] for r in runs) * 100))
    print("  key to echo          %s" % spread("echo_latency", 1000, " ms"))
    print("  peak memory (VmHWM)  %d KiB" % max(r["peak_kib"] for r in runs))
    print("  bytes, title paint   %d (start-up included)" % first["title_bytes"])
    print("  bytes, menu paint    %d" % first["menu_bytes"])
    print("  bytes, digit echo    %d" % first["echo_bytes"])
    print("  exit status          %s" % ", ".join(str(r["status"]) for r in runs))


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        print("measure.py: %s" % error, file=sys.stderr)
        sys.exit(1)
