#!/usr/bin/env python3
"""Takes the README's screenshots from the real program, as a user sees it in a terminal.

Starts the program in a private tmux server (an 80 x 25 window, TERM=tmux-256color, a UTF-8
locale), waits for the title and the main menu, then types one run of each calculator in
RUNS and leaves it with N. Each screen is read with tmux's capture-pane (the colours as SGR
sequences) and written as SVG in the program's own colours, the PC's sixteen:

  title.svg, menu.svg, and one <name>.svg per calculator run, with its report on screen.

A calculator that the menu does not take yet (its key is not echoed) is skipped with a note.
To picture another calculator, add its run to RUNS: its menu key, the file, and the answers
to its prompts in order.

Usage: python3 tools/take_screenshots.py [PROGRAM [OUTPUT_DIR]]
  PROGRAM defaults to build/release/skyreckon, OUTPUT_DIR to docs/images.
"""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
from xml.sax.saxutils import escape

ROWS, COLUMNS = 25, 80
RUN_AGAIN = "Press 'Y' for another run or 'N' to exit to Main Menu"
MENU_PROMPT = "ENTER NUMBER OF CHOICE:"

# One run per calculator: (menu key, file, [(prompt without its "? ", answer), ...]).
RUNS = [
    ("1", "air-properties.svg", [
        ("Elevation Scale Choice", "1"), ("Elevation Value", "1000"),
        ("Enter Temperature Scale Choice", "1"),
        ("Outdoor Temperature Value", "68"), ("Indoor Temperature Value", "72"),
        ("Enter Wind Speed Scale Choice", "3"), ("Wind Speed Value", "15"),
        ("Enter Pressure Scale Choice", "1"), ("Station Pressure Value", "29.60"),
        ("Enter Menu Choice", "2"), ("Reading Value", "58"),
    ]),
    ("2", "air-stability.svg", [
        ("Elevation Scale Choice", "2"), ("Elevation Value", "0"),
        ("Enter Temperature Scale Choice", "2"),
        ("Surface Temperature Value", "25"), ("Surface Dew Point Value", "15"),
        ("850 Mb Temperature Value", "15"), ("850 Mb Dew Point Value", "10"),
        ("700 Mb Temperature Value", "5"), ("700 Mb Dep Point Value", "-5"),
        ("500 Mb Temperature Value", "-15"),
        ("Enter Pressure Scale Choice", "2"), ("Mean Sea Level Pressure Value", "1013.25"),
    ]),
    ("3", "relative-humidity.svg", [
        ("Enter Temperature Scale Choice", "2"),
        ("Temperature Value", "20"), ("Dew Point Temperature Value", "10"),
    ]),
    ("4", "windchill.svg", [
        ("Enter Temperature Scale Choice", "1"), ("Temperature Value", "50"),
        ("Enter Wind Speed Scale Choice", "1"), ("Wind Speed Value", "10"),
    ]),
    ("5", "temperature-humidity.svg", [
        ("Enter Temperature Scale Choice", "1"), ("Temperature Value", "86"),
        ("Relative Humidy Percentage (1-100)", "80"),
    ]),
]


# --- The program in a tmux window ------------------------------------------------------------

class Window:
    """The program running in a detached 80 x 25 tmux window of its own server."""

    def __init__(self, program):
        self.dir = tempfile.mkdtemp(prefix="skyreckon-screenshots.")
        # A fresh socket name every time: reusing one right after its server ended races.
        self.socket = "skyreckon-screenshots-%d-%s" % (os.getpid(), os.path.basename(self.dir))
        self.status_file = os.path.join(self.dir, "status")
        config = os.path.join(self.dir, "tmux.conf")
        with open(config, "w") as out:
            out.write("set -g escape-time 0\nset -g status off\n")
        command = "env TERM=tmux-256color LANG=C.UTF-8 %s; echo $? >%s; exec sleep 600" % (
            shlex.quote(os.path.abspath(program)), shlex.quote(self.status_file))
        environment = dict(os.environ, LANG="C.UTF-8")
        environment.pop("LC_ALL", None)
        subprocess.run(["tmux", "-L", self.socket, "-f", config, "new-session", "-d",
                        "-x", str(COLUMNS), "-y", str(ROWS), "-s", "screenshots", command],
                       env=environment, check=True)

    def tmux(self, *arguments):
        return subprocess.run(["tmux", "-L", self.socket] + list(arguments), check=True,
                              capture_output=True, encoding="utf-8").stdout

    def rows(self):
        """The window's rows as text, trailing blanks trimmed."""
        return [row.rstrip() for row in self.tmux("capture-pane", "-p", "-N").split("\n")[:ROWS]]

    def capture(self):
        """The window with its colours: every cell of every row, SGR sequences between."""
        return self.tmux("capture-pane", "-p", "-e", "-N")

    def cursor_row(self):
        return int(self.tmux("display-message", "-p", "#{cursor_y}"))

    def type(self, text):
        self.tmux("send-keys", "-l", "--", text)

    def key(self, name):
        self.tmux("send-keys", name)

    def wait(self, condition, what, seconds=10.0):
        """Polls until condition() holds; stops the script with the screen if it never does."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return True
            time.sleep(0.02)
        sys.exit("take_screenshots: %s never came; the window reads:\n%s" % (what, "\n".join(self.rows())))

    def holds(self, text):
        return any(text in row for row in self.rows())

    def status(self):
        try:
            with open(self.status_file) as status:
                return status.read().strip()
        except FileNotFoundError:
            return None

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)
        shutil.rmtree(self.dir, ignore_errors=True)


def at_menu(window):
    return window.holds(MENU_PROMPT) and not window.holds(RUN_AGAIN)


def answer(window, prompt, value):
    """Waits until the cursor's row asks the prompt, then types the answer and Enter."""
    asked = prompt + "?"
    window.wait(lambda: window.rows()[window.cursor_row()] == asked, "the prompt '%s'" % asked)
    window.type(value)
    window.key("Enter")


def run_calculator(window, key, answers):
    """One run from the menu to its report; False when the menu does not take the key."""
    window.type(key)
    # The menu echoes a key it takes at once, after its prompt, and a second later gives way
    # to the calculator; a key it ignores leaves it as it was.
    deadline = time.monotonic() + 3.0
    while window.holds(MENU_PROMPT) and not window.holds(MENU_PROMPT + key):
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)
    for prompt, value in answers:
        answer(window, prompt, value)
    window.wait(lambda: window.holds(RUN_AGAIN), "the report")
    return True


# --- SVG in the PC's colours -----------------------------------------------------------------

# The PC's sixteen colours, by their ANSI numbers (as SGR gives them): 3 is the PC's brown.
PC_COLOURS = ["#000000", "#AA0000", "#00AA00", "#AA5500", "#0000AA", "#AA00AA", "#00AAAA", "#AAAAAA",
              "#555555", "#FF5555", "#55FF55", "#FFFF55", "#5555FF", "#FF55FF", "#55FFFF", "#FFFFFF"]
DEFAULT_FOREGROUND, DEFAULT_BACKGROUND = 7, 0
CELL_WIDTH, CELL_HEIGHT, FONT_SIZE, BASELINE = 10, 20, 16, 15


def colour_value(colour):
    """#RRGGBB for a colour number (0-255) or an (r, g, b) triple."""
    if isinstance(colour, tuple):
        return "#%02X%02X%02X" % colour
    if colour < 16:
        return PC_COLOURS[colour]
    if colour < 232:  # the 6 x 6 x 6 cube
        levels = [0, 95, 135, 175, 215, 255]
        colour -= 16
        return "#%02X%02X%02X" % (levels[colour // 36], levels[colour // 6 % 6], levels[colour % 6])
    grey = 8 + 10 * (colour - 232)
    return "#%02X%02X%02X" % (grey, grey, grey)


class Style:
    def __init__(self):
        self.reset()

    def reset(self):
        self.foreground, self.background = None, None
        self.bold = self.reverse = self.underline = False

    def apply(self, parameters):
        codes = [int(code) if code else 0 for code in re.split("[;:]", parameters)] if parameters else [0]
        i = 0
        while i < len(codes):
            code = codes[i]
            if code == 0:
                self.reset()
            elif code == 1:
                self.bold = True
            elif code == 4:
                self.underline = True
            elif code == 7:
                self.reverse = True
            elif code == 22:
                self.bold = False
            elif code == 24:
                self.underline = False
            elif code == 27:
                self.reverse = False
            elif 30 <= code <= 37:
                self.foreground = code - 30
            elif code == 39:
                self.foreground = None
            elif 40 <= code <= 47:
                self.background = code - 40
            elif code == 49:
                self.background = None
            elif 90 <= code <= 97:
                self.foreground = code - 90 + 8
            elif 100 <= code <= 107:
                self.background = code - 100 + 8
            elif code in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
                setattr(self, "foreground" if code == 38 else "background", codes[i + 2])
                i += 2
            elif code in (38, 48) and i + 4 < len(codes) and codes[i + 1] == 2:
                setattr(self, "foreground" if code == 38 else "background", tuple(codes[i + 2:i + 5]))
                i += 4
            i += 1

    def colours(self):
        """(foreground, background) as drawn: bold brightens a base colour, as on a terminal
        with eight colours where the program shows its bright colours so."""
        foreground = DEFAULT_FOREGROUND if self.foreground is None else self.foreground
        background = DEFAULT_BACKGROUND if self.background is None else self.background
        if self.bold and isinstance(foreground, int) and foreground < 8:
            foreground += 8
        if self.reverse:
            foreground, background = background, foreground
        return colour_value(foreground), colour_value(background)


def parse_capture(capture):
    """The cells of a capture as rows of (character, foreground, background, underline). The
    colours carry over from one row to the next, so the capture is read as one stream."""
    style = Style()
    rows = []
    for line in capture.split("\n")[:ROWS]:
        cells = []
        for token in re.finditer(r"\x1b\[([0-9;:?]*)([A-Za-z])|\x1b.|.", line):
            if token.group(0).startswith("\x1b"):
                if token.group(2) == "m":
                    style.apply(token.group(1))
                continue
            foreground, background = style.colours()
            cells.append((token.group(0), foreground, background, style.underline))
        blank_colours = style.colours()
        while len(cells) < COLUMNS:
            cells.append((" ",) + blank_colours + (False,))
        rows.append(cells[:COLUMNS])
    while len(rows) < ROWS:
        rows.append([(" ", colour_value(DEFAULT_FOREGROUND), colour_value(DEFAULT_BACKGROUND), False)] * COLUMNS)
    return rows


# Box drawing as lines, so that the boxes join whatever font shows the text: the arms of each
# character (up, right, down, left), 1 for a single line, 2 for a double one.
BOX_ARMS = {
    "─": (0, 1, 0, 1), "│": (1, 0, 1, 0), "┌": (0, 1, 1, 0), "┐": (0, 0, 1, 1),
    "└": (1, 1, 0, 0), "┘": (1, 0, 0, 1), "├": (1, 1, 1, 0), "┤": (1, 0, 1, 1),
    "┬": (0, 1, 1, 1), "┴": (1, 1, 0, 1), "┼": (1, 1, 1, 1),
    "═": (0, 2, 0, 2), "║": (2, 0, 2, 0), "╔": (0, 2, 2, 0), "╗": (0, 0, 2, 2),
    "╚": (2, 2, 0, 0), "╝": (2, 0, 0, 2), "╠": (2, 2, 2, 0), "╣": (2, 0, 2, 2),
    "╦": (0, 2, 2, 2), "╩": (2, 2, 0, 2), "╬": (2, 2, 2, 2),
    "╒": (0, 2, 1, 0), "╓": (0, 1, 2, 0), "╕": (0, 0, 1, 2), "╖": (0, 0, 2, 1),
    "╘": (1, 2, 0, 0), "╙": (2, 1, 0, 0), "╛": (1, 0, 0, 2), "╜": (2, 0, 0, 1),
    "╞": (1, 2, 1, 0), "╟": (2, 1, 2, 0), "╡": (1, 0, 1, 2), "╢": (2, 0, 2, 1),
    "╤": (0, 2, 1, 2), "╥": (0, 1, 2, 1), "╧": (1, 2, 0, 2), "╨": (2, 1, 0, 1),
    "╪": (1, 2, 1, 2), "╫": (2, 1, 2, 1),
}
# Blocks as rectangles: (left, top, width, height) in fractions of the cell, and an opacity.
BLOCKS = {
    "█": (0, 0, 1, 1, 1), "▀": (0, 0, 1, 0.5, 1), "▄": (0, 0.5, 1, 0.5, 1),
    "▌": (0, 0, 0.5, 1, 1), "▐": (0.5, 0, 0.5, 1, 1),
    "░": (0, 0, 1, 1, 0.25), "▒": (0, 0, 1, 1, 0.5), "▓": (0, 0, 1, 1, 0.75),
}
GAP = 1.6  # half the distance between the two strokes of a double line


def stroke_reach(own_side, opposite, other_side):
    """How far past the centre one stroke of a double arm runs, given the arms on the
    stroke's own side, opposite the arm, and on the stroke's other side: it stops at the near
    stroke of a perpendicular arm on its own side, meets the opposite arm at the centre, or
    turns a corner at the far stroke of a perpendicular arm on its other side."""
    if own_side:
        return GAP if own_side == 2 else 0
    if opposite:
        return 0
    if other_side:
        return -GAP if other_side == 2 else 0
    return 0


def box_lines(character, x, y):
    """Line segments (x1, y1, x2, y2) that draw a box character in the cell at x, y."""
    up, right, down, left = BOX_ARMS[character]
    cx, cy = x + CELL_WIDTH / 2, y + CELL_HEIGHT / 2
    segments = []
    for arm, sign, opposite in ((right, 1, left), (left, -1, right)):
        edge = cx + sign * CELL_WIDTH / 2
        if arm == 1:
            reach = GAP if max(up, down) == 2 else 0
            segments.append((edge, cy, cx + sign * reach, cy))
        elif arm == 2:
            for offset, own_side, other_side in ((-GAP, up, down), (GAP, down, up)):
                reach = stroke_reach(own_side, opposite, other_side)
                segments.append((edge, cy + offset, cx + sign * reach, cy + offset))
    for arm, sign, opposite in ((down, 1, up), (up, -1, down)):
        edge = cy + sign * CELL_HEIGHT / 2
        if arm == 1:
            reach = GAP if max(left, right) == 2 else 0
            segments.append((cx, edge, cx, cy + sign * reach))
        elif arm == 2:
            for offset, own_side, other_side in ((-GAP, left, right), (GAP, right, left)):
                reach = stroke_reach(own_side, opposite, other_side)
                segments.append((cx + offset, edge, cx + offset, cy + sign * reach))
    return segments


def number(value):
    text = "%.1f" % value
    return text[:-2] if text.endswith(".0") else text


def joined(segments):
    """The segments with every run of touching collinear ones of a colour made one line:
    a box edge becomes one line instead of one per cell."""
    horizontal, vertical = {}, {}
    for x1, y1, x2, y2, colour in segments:
        if y1 == y2:
            horizontal.setdefault((round(y1, 3), colour), []).append((min(x1, x2), max(x1, x2)))
        else:
            vertical.setdefault((round(x1, 3), colour), []).append((min(y1, y2), max(y1, y2)))
    result = []
    for lines, make in ((horizontal, lambda at, a, b, colour: (a, at, b, at, colour)),
                        (vertical, lambda at, a, b, colour: (at, a, at, b, colour))):
        for (at, colour), spans in sorted(lines.items()):
            spans.sort()
            start, end = spans[0]
            for a, b in spans[1:]:
                if a <= end + 0.01:
                    end = max(end, b)
                else:
                    result.append(make(at, start, end, colour))
                    start, end = a, b
            result.append(make(at, start, end, colour))
    return result


def render_svg(capture, title):
    """An SVG picture of the 80 x 25 screen in a capture."""
    rows = parse_capture(capture)
    width, height = COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT
    backgrounds, texts, segments, blocks = [], [], [], []
    for r, cells in enumerate(rows):
        y = r * CELL_HEIGHT
        # Backgrounds, one rectangle per run of a colour.
        c = 0
        while c < COLUMNS:
            start, colour = c, cells[c][2]
            while c < COLUMNS and cells[c][2] == colour:
                c += 1
            backgrounds.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                               % (start * CELL_WIDTH, y, (c - start) * CELL_WIDTH, CELL_HEIGHT, colour))
        # Text, one element per run of a colour between blanks and drawn characters.
        c = 0
        while c < COLUMNS:
            character, colour, _, underline = cells[c]
            x = c * CELL_WIDTH
            if character in BOX_ARMS:
                segments.extend(segment + (colour,) for segment in box_lines(character, x, y))
                c += 1
                continue
            if character in BLOCKS:
                left, top, w, h, opacity = BLOCKS[character]
                blocks.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>'
                              % (number(x + left * CELL_WIDTH), number(y + top * CELL_HEIGHT),
                                 number(w * CELL_WIDTH), number(h * CELL_HEIGHT), colour,
                                 "" if opacity == 1 else ' fill-opacity="%s"' % opacity))
                c += 1
                continue
            if character == " " and not underline:
                c += 1
                continue
            start = c
            while (c < COLUMNS and cells[c][1] == colour and cells[c][3] == underline
                   and cells[c][0] not in BOX_ARMS and cells[c][0] not in BLOCKS):
                c += 1
            run = "".join(cell[0] for cell in cells[start:c])
            if not underline:
                stripped = run.rstrip(" ")
                c = start + len(stripped)
                run = stripped
            texts.append('<text x="%d" y="%d" fill="%s" textLength="%d" lengthAdjust="spacingAndGlyphs"%s>%s</text>'
                         % (start * CELL_WIDTH, y + BASELINE, colour, len(run) * CELL_WIDTH,
                            ' text-decoration="underline"' if underline else "", escape(run)))
    lines = ['<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s"/>'
             % (number(x1), number(y1), number(x2), number(y2), colour)
             for x1, y1, x2, y2, colour in joined(segments)]
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (width, height, width, height),
           "<title>%s</title>" % escape(title),
           '<g shape-rendering="crispEdges">'] + backgrounds + ["</g>"]
    if blocks:
        out += ["<g>"] + blocks + ["</g>"]
    out += ['<g font-family="DejaVu Sans Mono, Consolas, Menlo, monospace" font-size="%d" '
            'xml:space="preserve">' % FONT_SIZE] + texts + ["</g>"]
    out += ['<g stroke-width="1.2" stroke-linecap="square">'] + lines + ["</g>", "</svg>"]
    return "\n".join(out) + "\n"


def save(window, output_dir, name, title):
    path = os.path.join(output_dir, name)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(render_svg(window.capture(), title))
    print("wrote %s" % path)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/release/skyreckon"
    output_dir = sys.argv[2] if len(sys.argv) > 2 else "docs/images"
    if len(sys.argv) > 3:
        sys.exit(__doc__)
    if not os.access(program, os.X_OK):
        sys.exit("take_screenshots: no program at %s: build it first (./scripts/run builds it)" % program)
    os.makedirs(output_dir, exist_ok=True)
    window = Window(program)
    try:
        window.wait(lambda: window.holds("Version"), "the title")
        save(window, output_dir, "title.svg", "Skyreckon: the title")
        window.wait(lambda: at_menu(window), "the main menu")
        save(window, output_dir, "menu.svg", "Skyreckon: the main menu")
        for key, name, answers in RUNS:
            if not run_calculator(window, key, answers):
                print("skipped %s: the menu does not take key %s" % (name, key))
                continue
            save(window, output_dir, name, "Skyreckon: a report of menu choice %s" % key)
            window.type("N")
            window.wait(lambda: at_menu(window), "the main menu after N")
        window.type("6")
        window.wait(lambda: window.status() is not None, "the end of the program")
        if window.status() != "0":
            sys.exit("take_screenshots: the program ended with status %s" % window.status())
    finally:
        window.close()


if __name__ == "__main__":
    main()
