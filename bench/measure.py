#!/usr/bin/env python3
"""Figures for the real program beside `dialog --menu` and `whiptail --menu`, each in its own
80 x 25 pseudo-terminal (TERM=xterm-256color), several rounds in turn.

Each round starts the three programs one after the other (the order turns from round to
round) and takes every figure of each; a ratio is always taken within one round, and the
table shows the median over the rounds. Skyreckon plays one whole session: the title, the
menu, the windchill calculator with its prompts, the run-again prompt, the menu again and
menu choice 6. The peers show a menu with Skyreckon's six items in a box of the same size,
are moved four items down and four up with the cursor keys and left with Enter.

Usage: bench/measure.py PATH-TO-SKYRECKON [--rounds N] [--idle SECONDS] [--starts N] [--cpu N]
Not a test: it prints figures and exits 0 unless a program could not be driven.
"""

import argparse
import fcntl
import os
import select
import shutil
import signal
import statistics
import struct
import sys
import termios
import time

TICK = 65536 / 1193182          # seconds per PC timer tick
TITLE_PAUSE = 54 * TICK         # the title's pause
ECHO_PAUSE = 18 * TICK          # the pause after the echo of a menu choice
QUIET = 0.2                     # a paint is over once the program has been silent this long
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
SIZE = (25, 80)

MENU_ITEMS = [
    ("1", "Air Properties Calculation Program"),
    ("2", "Air Stability Calculation Program"),
    ("3", "Relative Humidity Calculation Program"),
    ("4", "Windchill Calculation Program"),
    ("5", "Temperature Humidity Calculation Program"),
    ("6", "Exit Program to DOS"),
]
# The same box as Skyreckon's menu: 18 rows by 52 columns, six items.
PEER_ARGS = ["--title", "MAIN MENU", "--menu", "ENTER NUMBER OF CHOICE:", "18", "52", "6"]
PEER_ARGS += [word for item in MENU_ITEMS for word in item]
# Cursor Down as xterm-256color's terminfo names it (kcud1, application cursor keys): the
# peers switch the keypad to application mode and dialog takes ESC [ B for Esc.
KEY_DOWN = b"\x1bOB"
KEY_UP = b"\x1bOA"
PEER_KEY_PRESSES = 4  # down this many times, then up as many


class Session:
    """A program on the slave side of a pseudo-terminal; every byte it writes is timed."""

    def __init__(self, argv):
        self.chunks = []  # (arrival time, bytes)
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", SIZE[0], SIZE[1], 0, 0))
        environment = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
        for name in ("LC_ALL", "LC_CTYPE", "LINES", "COLUMNS", "DIALOGRC", "NEWT_COLORS", "NEWT_COLORS_FILE"):
            environment.pop(name, None)
        # posix_spawn (a vfork) rather than pty.fork: copying this Python process would cost
        # more than some of the programs take to start. The child starts its own session and
        # opens the slave first, which makes it the controlling terminal.
        self.started = time.monotonic()
        self.pid = os.posix_spawn(argv[0], argv, environment, setsid=True,
                                  setsigdef=(signal.SIGPIPE, signal.SIGINT, signal.SIGQUIT, signal.SIGTSTP),
                                  setsigmask=(),
                                  file_actions=[(os.POSIX_SPAWN_OPEN, 0, os.ttyname(slave), os.O_RDWR, 0),
                                                (os.POSIX_SPAWN_DUP2, 0, 1), (os.POSIX_SPAWN_DUP2, 0, 2)])
        os.close(slave)
        self.fd = master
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
        raise RuntimeError("%s: never saw %r" % (self.name(), needle))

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

    def next_output(self, timeout):
        """Waits for the next output; its arrival time."""
        count = len(self.chunks)
        end = time.monotonic() + timeout
        while len(self.chunks) == count:
            left = end - time.monotonic()
            if left <= 0:
                raise RuntimeError("%s: no output within %.1f s" % (self.name(), timeout))
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready and not self._read_once():
                raise RuntimeError("%s: the terminal closed" % self.name())
        return self.chunks[count][0]

    def send(self, text):
        sent = time.monotonic()
        os.write(self.fd, text)
        return sent

    def key_echo(self, key, quiet=0.15):
        """Types a key; the time to the first byte written after it and the bytes written for it."""
        sent = self.send(key)
        echoed = self.next_output(2)
        done = self.read_until_quiet(quiet=quiet)
        return echoed - sent, self.bytes_between(sent, done), done

    def cpu_seconds(self):
        """CPU time used so far, all threads: the scheduler's nanoseconds where the kernel
        keeps them, else utime + stime in clock ticks."""
        total = 0.0
        try:
            for task in os.listdir("/proc/%d/task" % self.pid):
                with open("/proc/%d/task/%s/schedstat" % (self.pid, task)) as stat:
                    total += int(stat.read().split()[0]) / 1e9
            return total
        except (OSError, ValueError, IndexError):
            pass
        with open("/proc/%d/stat" % self.pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS

    def cpu_share(self, seconds):
        """The share of a core used while the program waits, watched for a while."""
        before, watch_start = self.cpu_seconds(), time.monotonic()
        self.read_for(seconds)
        return (self.cpu_seconds() - before) / (time.monotonic() - watch_start)

    def cpu_share_until(self, moment):
        """The same, watched up to a moment (which must lie inside a wait)."""
        return self.cpu_share(max(0.05, moment - time.monotonic()))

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
                os.close(self.fd)
                return self.status
            self.read_for(0.02)
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        os.close(self.fd)
        raise RuntimeError("%s: did not end" % self.name())

    def kill(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        except OSError:
            pass

    def name(self):
        return "pid %d" % self.pid


def type_line(session, text, figures):
    """Types a value digit by digit, each echo timed, then Enter."""
    for digit in text:
        latency, count, _ = session.key_echo(digit.encode())
        figures["prompt_echo"].append(latency)
        figures["prompt_digit_bytes"].append(count)
    session.send(b"\r")


def run_skyreckon(binary, idle):
    """One whole session of the program; its figures."""
    f = {"prompt_echo": [], "prompt_digit_bytes": []}
    s = Session([binary])
    try:
        s.read_until(b"Skyreckon", 5)
        title_done = s.read_until_quiet(quiet=0.5)
        f["first_paint"] = [title_done - s.started]
        f["start_cpu"] = [s.cpu_seconds()]
        f["start_bytes"] = s.bytes_between(s.started, title_done)
        f["cpu_title_pause"] = s.cpu_share_until(title_done + TITLE_PAUSE - 0.15)

        menu_start = s.next_output(6)
        s.read_until(b"MAIN MENU", 2, seen_from=len(s.chunks) - 1)
        menu_done = s.read_until_quiet()
        f["title_pause"] = menu_start - title_done
        f["menu_bytes"] = s.bytes_between(menu_start, menu_done)
        f["cpu_menu"] = s.cpu_share(idle)

        # Menu choice 4: its echo, then the pause before the calculator.
        latency, count, echo_done = s.key_echo(b"4", quiet=0.3)
        f["menu_echo"], f["menu_digit_bytes"] = latency, count
        f["cpu_echo_pause"] = s.cpu_share_until(echo_done + ECHO_PAUSE - 0.1)
        f["echo_pause"] = s.next_output(3) - echo_done
        s.read_until(b"Scale Choice?", 2, seen_from=len(s.chunks) - 1)
        s.read_until_quiet()
        f["cpu_prompt"] = s.cpu_share(idle)

        type_line(s, "1", f)
        s.read_until(b"Value?", 2)
        s.read_until_quiet()
        type_line(s, "0000050", f)
        s.read_until(b"Scale Choice?", 2)
        s.read_until_quiet()
        type_line(s, "1", f)
        s.read_until(b"Value?", 2)
        s.read_until_quiet()
        type_line(s, "0000010", f)
        s.read_until(b"Press 'Y'", 2)
        s.read_until_quiet()
        f["cpu_run_again"] = s.cpu_share(idle)

        s.send(b"n")
        s.read_until(b"MAIN MENU", 3)
        s.read_until_quiet()
        s.send(b"6")
        s.read_until(b"6", 2)
        s.read_for(0.5)  # inside the pause before the end: every paint has been made
        f["peak_kib"] = s.peak_memory_kib()
        f["status"] = s.wait()
        return f
    finally:
        if s.status is None:
            s.kill()


def run_peer(program, idle):
    """A peer's menu: start to menu, a few keys, Enter; its figures."""
    f = {"key_echo": [], "key_bytes": []}
    s = Session([program] + PEER_ARGS)
    try:
        s.read_until(b"Exit Program to DOS", 5)
        menu_done = s.read_until_quiet()
        f["first_paint"] = [menu_done - s.started]
        f["start_cpu"] = [s.cpu_seconds()]
        f["menu_bytes"] = s.bytes_between(s.started, menu_done)
        f["cpu_menu"] = s.cpu_share(idle)
        for key in [KEY_DOWN] * PEER_KEY_PRESSES + [KEY_UP] * PEER_KEY_PRESSES:
            latency, count, _ = s.key_echo(key)
            f["key_echo"].append(latency)
            f["key_bytes"].append(count)
        f["peak_kib"] = s.peak_memory_kib()
        s.send(b"\r")
        f["status"] = s.wait()
        return f
    finally:
        if s.status is None:
            s.kill()


def quick_start(argv, needle):
    """One more start, to the first paint only: its time and the CPU it took."""
    s = Session(argv)
    try:
        s.read_until(needle, 5)
        done = s.read_until_quiet(quiet=0.15)
        return done - s.started, s.cpu_seconds()
    finally:
        s.kill()
        os.close(s.fd)


def median(values):
    return statistics.median(values) if values else float("nan")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--rounds", type=int, default=5, help="rounds of the three programs (default 5)")
    parser.add_argument("--idle", type=float, default=3.0, help="seconds to watch the CPU at each wait (default 3)")
    parser.add_argument("--starts", type=int, default=4, help="extra starts per program and round for the start-up figure (default 4)")
    parser.add_argument("--cpu", type=int, help="run this script and the programs on this one CPU only")
    args = parser.parse_args()
    if args.cpu is not None:
        os.sched_setaffinity(0, {args.cpu})  # the programs inherit it

    peers = {}
    for name in ("dialog", "whiptail"):
        path = shutil.which(name)
        if path is None:
            raise RuntimeError("%s is not installed (apt-get install dialog whiptail)" % name)
        peers[name] = path
    binary = os.path.abspath(args.binary)

    rounds = []
    for index in range(args.rounds):
        order = ["skyreckon", "dialog", "whiptail"]
        order = order[index % 3:] + order[:index % 3]
        result = {}
        for name in order:
            result[name] = run_skyreckon(binary, args.idle) if name == "skyreckon" else run_peer(peers[name], args.idle)
        # The start-up figure varies most: more starts, the three programs in turn.
        for _ in range(args.starts):
            for name in order:
                argv, needle = ([binary], b"Skyreckon") if name == "skyreckon" else ([peers[name]] + PEER_ARGS, b"Exit Program to DOS")
                took, cpu = quick_start(argv, needle)
                result[name]["first_paint"].append(took)
                result[name]["start_cpu"].append(cpu)
        rounds.append(result)
        print("round %d of %d done (%s)" % (index + 1, args.rounds, ", ".join(order)), file=sys.stderr)

    report(rounds, args)


def report(rounds, args):
    def ours(key, reduce=median):
        return [reduce(r["skyreckon"][key]) if isinstance(r["skyreckon"][key], list) else r["skyreckon"][key] for r in rounds]

    def peer(name, key, reduce=median):
        return [reduce(r[name][key]) if isinstance(r[name][key], list) else r[name][key] for r in rounds]

    def ratios(mine, theirs):
        return [a / b if b else float("nan") for a, b in zip(mine, theirs)]

    rows = []  # (figure, ours, dialog, whiptail, ratio to dialog, ratio to whiptail, goal, met)

    def fmt(value, unit):
        if value != value:
            return "-"
        if unit == "ms":
            return "%.3f ms" % (value * 1000)
        if unit == "%":
            return "%.4f %%" % (value * 100)
        if unit == "KiB":
            return "%d KiB" % value
        if unit == "B":
            return "%d B" % value
        if unit == "err":
            return "%+.3f ms" % (value * 1000)
        return str(value)

    def ratio_text(values):
        values = [v for v in values if v == v]
        if not values:
            return "-"
        if len(values) == 1 or max(values) - min(values) < 0.005:
            return "%.2f" % median(values)
        return "%.2f (%.2f-%.2f)" % (median(values), min(values), max(values))

    def row(label, mine, unit, dialog=None, whiptail=None, goal="", met=None):
        rows.append((label, fmt(median(mine), unit),
                     fmt(median(dialog), unit) if dialog else "",
                     fmt(median(whiptail), unit) if whiptail else "",
                     ratio_text(ratios(mine, dialog)) if dialog else "",
                     ratio_text(ratios(mine, whiptail)) if whiptail else "",
                     goal, "" if met is None else ("met" if met else "MISSED")))

    d_first, w_first = peer("dialog", "first_paint"), peer("whiptail", "first_paint")
    first = ours("first_paint")
    row("start to title / to menu", first, "ms", d_first, w_first,
        "<= 0.80 of dialog", median(ratios(first, d_first)) <= 0.8)

    row("CPU used up to that paint", ours("start_cpu"), "ms", peer("dialog", "start_cpu"), peer("whiptail", "start_cpu"))

    d_echo, w_echo = peer("dialog", "key_echo"), peer("whiptail", "key_echo")
    faster = [min(a, b) for a, b in zip(d_echo, w_echo)]
    for label, key in (("key echo, menu digit", "menu_echo"), ("key echo, prompt digit", "prompt_echo")):
        mine = ours(key)
        row(label, mine, "ms", d_echo, w_echo, "<= 0.90 of faster (%.2f)" % median(ratios(mine, faster)),
            median(ratios(mine, faster)) <= 0.9)

    for label, key in (("CPU waiting at the menu", "cpu_menu"), ("CPU waiting at a prompt", "cpu_prompt"),
                       ("CPU at the run-again prompt", "cpu_run_again"), ("CPU in the title pause", "cpu_title_pause"),
                       ("CPU in the echo pause", "cpu_echo_pause")):
        mine = ours(key)
        peers = key == "cpu_menu"
        row(label, mine, "%", peer("dialog", key) if peers else None, peer("whiptail", key) if peers else None,
            "0.00 %% (worst %.4f %%)" % (max(mine) * 100), max(mine) < 0.00005)

    for label, key, target in (("title pause - 54 ticks", "title_pause", TITLE_PAUSE),
                               ("echo pause - 18 ticks", "echo_pause", ECHO_PAUSE)):
        errors = [value - target for value in ours(key)]
        worst = max(errors, key=abs)
        row(label, errors, "err", goal="within 1 ms (worst %+.3f)" % (worst * 1000),
            met=abs(median(errors)) <= 0.001)

    d_bytes, w_bytes = peer("dialog", "menu_bytes"), peer("whiptail", "menu_bytes")
    mine = ours("menu_bytes")
    row("bytes, menu paint", mine, "B", d_bytes, w_bytes, "<= whiptail's", median(ratios(mine, w_bytes)) <= 1)
    row("bytes, start-up + title", ours("start_bytes"), "B")
    d_key, w_key = peer("dialog", "key_bytes"), peer("whiptail", "key_bytes")
    row("bytes, menu digit (peers: Down)", ours("menu_digit_bytes"), "B", d_key, w_key, "<= 16",
        max(ours("menu_digit_bytes")) <= 16)
    row("bytes, prompt digit", ours("prompt_digit_bytes", max), "B", d_key, w_key, "<= 16",
        max(ours("prompt_digit_bytes", max)) <= 16)

    d_mem, w_mem = peer("dialog", "peak_kib"), peer("whiptail", "peak_kib")
    mine = ours("peak_kib")
    row("peak memory (VmHWM)", mine, "KiB", d_mem, w_mem, "< dialog's", median(ratios(mine, d_mem)) < 1)

    headers = ("figure", "skyreckon", "dialog", "whiptail", "/dialog", "/whiptail", "goal", "")
    widths = [max(len(str(line[i])) for line in rows + [headers]) for i in range(len(headers))]
    print("Skyreckon beside dialog and whiptail, 80 x 25, TERM=xterm-256color, %d rounds, %.1f s idle watches%s"
          % (len(rounds), args.idle, "" if args.cpu is None else ", all on CPU %d" % args.cpu))
    print("medians over the rounds; each ratio is Skyreckon's figure over the peer's in the same round"
          " (in brackets: the lowest and highest round)")
    for line in [headers] + rows:
        print("  " + "  ".join(str(cell).ljust(width) if i in (0, 6, 7) else str(cell).rjust(width)
                               for i, (cell, width) in enumerate(zip(line, widths))).rstrip())
    statuses = ["%s %s" % (name, ",".join(str(r[name]["status"]) for r in rounds)) for name in ("skyreckon", "dialog", "whiptail")]
    print("exit statuses: " + "; ".join(statuses))


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        print("measure.py: %s" % error, file=sys.stderr)
        sys.exit(1)
