#!/usr/bin/env python3
"""Checks that every #include under src/ follows the arrows between the rooms.

Each folder of src/ is a room, and a room may include only itself and the rooms
below it:

    core          nothing
    console       core
    input         console, core
    report        console, core
    calculators   input, report, console, core
    standards     nothing
    catalogue     calculators, standards, report, core
    shell         catalogue, calculators, input, report, console, core
    terminal      console, core
    command_line  catalogue, calculators, standards, input, report, console, core
    python        catalogue, calculators, standards, report, core
    main.cpp      anything: it alone joins the terminal backend to the rest

The calculators' runs (every file of src/calculators/ but the dialogues, the
files named *_dialogue.{h,cpp}) stay off the screen: they include only core/,
report/report_lines.h and other screen-free calculator files. So does the
catalogue, which may include besides them standards/ and itself, but never a
dialogue. Curses and the POSIX terminal (<curses.h>, <term.h>, <ncurses...>,
<termios.h>) are included under src/terminal/ only.

Usage: python3 tests/architecture/room_arrows_check.py [SRC]
  SRC is the source folder, src/ of the checkout by default. Prints each
  include that runs against the arrows as FILE:LINE: reason, and exits 1 when
  there is one.
"""

import argparse
import pathlib
import re
import sys

ARROWS = {
    "core": set(),
    "console": {"core"},
    "input": {"console", "core"},
    "report": {"console", "core"},
    "calculators": {"input", "report", "console", "core"},
    "standards": set(),
    "catalogue": {"calculators", "standards", "report", "core"},
    "shell": {"catalogue", "calculators", "input", "report", "console", "core"},
    "terminal": {"console", "core"},
    "command_line": {"catalogue", "calculators", "standards", "input", "report", "console", "core"},
    "python": {"catalogue", "calculators", "standards", "report", "core"},
}

# The one file outside the rooms, which may include any of them.
ENTRY_POINT = "main.cpp"

# What the calculators' runs may include besides other screen-free calculator files.
SCREEN_FREE_INCLUDES = re.compile(r"^core/|^report/report_lines\.h$")
# What the catalogue may include besides those.
CATALOGUE_INCLUDES = re.compile(r"^standards/|^catalogue/")

# A file that talks to a console: <stem>_dialogue.h or <stem>_dialogue.cpp.
DIALOGUE = re.compile(r"_dialogue$")

# The headers of curses and of the POSIX terminal interface.
TERMINAL_HEADERS = re.compile(r"^(curses\.h|term\.h|termios\.h|ncurses.*)$")
TERMINAL_ROOM = "terminal"

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inc"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def room_of(relative):
    """The room of a path relative to src/, or None for a file directly in src/."""
    parts = pathlib.PurePosixPath(relative).parts
    return parts[0] if len(parts) > 1 else None


def is_screen_free(relative):
    """Whether a path relative to src/ is a calculator's screen-free run rather than a dialogue."""
    path = pathlib.PurePosixPath(relative)
    return len(path.parts) >= 3 and path.parts[0] == "calculators" and not DIALOGUE.search(path.stem)


def violation(source, included, quoted):
    """Why source (relative to src/) may not include included, or None when it may."""
    room = room_of(source)
    if TERMINAL_HEADERS.match(included):
        if room != TERMINAL_ROOM:
            return f"<{included}> belongs to src/{TERMINAL_ROOM}/ alone"
        return None
    if not quoted:
        return None
    if source == ENTRY_POINT:
        return None
    if room is None:
        return f"{source} lies in no room of src/"
    if room not in ARROWS:
        return f"the room {room}/ has no arrows declared in this check"
    target = room_of(included)
    if target is None:
        return f'"{included}" names no room: includes are written from src/'
    if target != room and target not in ARROWS[room]:
        below = ", ".join(sorted(ARROWS[room])) or "nothing of the other rooms"
        return f'{room}/ may not include "{included}": it includes {below}'
    stays_off_screen = SCREEN_FREE_INCLUDES.match(included) or is_screen_free(included)
    if is_screen_free(source) and not stays_off_screen:
        return (f'the calculators\' runs may not include "{included}": only core/, '
                f"report/report_lines.h and other screen-free calculator files")
    if room == "catalogue" and not (stays_off_screen or CATALOGUE_INCLUDES.match(included)):
        return (f'the catalogue may not include "{included}": only core/, report/report_lines.h, '
                f"screen-free calculator files, standards/ and itself")
    return None


def check(src):
    """Every include under src that runs against the arrows, as (file, line, reason)."""
    found = []
    for path in sorted(src.rglob("*")):
        if not path.is_file() or path.suffix not in SOURCE_SUFFIXES:
            continue
        source = path.relative_to(src).as_posix()
        with open(path, encoding="utf-8") as text:
            for number, line in enumerate(text, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                reason = violation(source, match.group(2), match.group(1) == '"')
                if reason:
                    found.append((path, number, reason))
    return found


def main():
    default_src = pathlib.Path(__file__).resolve().parents[2] / "src"
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("src", nargs="?", type=pathlib.Path, default=default_src,
                        help="the source folder (default: src/ of this checkout)")
    args = parser.parse_args()
    if not args.src.is_dir():
        print(f"{args.src}: no such folder", file=sys.stderr)
        return 2
    found = check(args.src)
    for path, number, reason in found:
        print(f"{path}:{number}: {reason}")
    if found:
        print(f"{len(found)} include(s) run against the arrows between the rooms")
        return 1
    print(f"Every include under {args.src} follows the arrows between the rooms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
