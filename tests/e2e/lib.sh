# Helpers for the end-to-end tests: the real program in a private tmux server, driven and
# read the way a person at the terminal would see it.
#
# Usage in a test script:
#   source "$(dirname "$0")/lib.sh"
#   e2e_start "$1" 80 25        # the binary, window width and height
#   e2e_wait_row 19 "..."       # poll until a row reads exactly so
#   e2e_wait_exit               # the program's exit status, once it has ended
# Every wait polls with a deadline; the cleanup trap kills the server and removes the files.

set -u

E2E_BINARY=""
E2E_SOCKET=""
E2E_DIR=""
E2E_STATUS_FILE=""
E2E_STDERR_FILE=""
E2E_POLL_INTERVAL=0.02
E2E_DEFAULT_DEADLINE=5

e2e_cleanup() {
  if [[ -n "$E2E_SOCKET" ]]; then tmux -L "$E2E_SOCKET" kill-server 2>/dev/null; fi
  if [[ -n "$E2E_DIR" ]]; then rm -rf "$E2E_DIR"; fi
}
trap e2e_cleanup EXIT

# The test fails: the reason, then what the window shows.
e2e_fail() {
  echo "FAIL: $*" >&2
  if [[ -n "$E2E_SOCKET" ]] && tmux -L "$E2E_SOCKET" has-session 2>/dev/null; then
    echo "--- window:" >&2
    tmux -L "$E2E_SOCKET" capture-pane -p -S -100 >&2
    echo "--- cursor: $(e2e_cursor)" >&2
  fi
  if [[ -n "$E2E_STDERR_FILE" && -s "$E2E_STDERR_FILE" ]]; then
    echo "--- standard error of the program:" >&2
    cat "$E2E_STDERR_FILE" >&2
  fi
  exit 1
}

e2e_pass() {
  echo "PASS: $(basename "$0")"
  exit 0
}

# e2e_start BINARY WIDTH HEIGHT [WRAPPER...]
# Starts the binary in a fresh tmux server (a new socket name every time: reusing one races).
# The pane keeps living after the program ends, so the cursor and the alternate screen can be
# checked as the shell would find them; the exit status goes to a file. WRAPPER words, if
# given, are run before the binary inside the pane's shell (for example "trap '' HUP;").
e2e_start() {
  E2E_BINARY="$1"
  local width="$2" height="$3"
  shift 3
  local wrapper="$*"
  [[ -x "$E2E_BINARY" ]] || e2e_fail "no program at $E2E_BINARY"
  E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
  E2E_SOCKET="skyreckon-e2e-$$-$RANDOM-$(basename "$E2E_DIR")"
  E2E_STATUS_FILE="$E2E_DIR/status"
  E2E_STDERR_FILE="$E2E_DIR/stderr"
  # Options come from a file so they hold before the program's first byte.
  cat >"$E2E_DIR/tmux.conf" <<'CONF'
set -g escape-time 0
set -g remain-on-exit on
set -g status off
CONF
  local command
  command="$wrapper env TERM=tmux-256color LANG=C.UTF-8 $(printf '%q' "$E2E_BINARY") 2>$(printf '%q' "$E2E_STDERR_FILE");"
  command+=" echo \$? >$(printf '%q' "$E2E_STATUS_FILE.tmp"); mv $(printf '%q' "$E2E_STATUS_FILE.tmp") $(printf '%q' "$E2E_STATUS_FILE");"
  command+=" exec sleep 600"
  LANG=C.UTF-8 tmux -L "$E2E_SOCKET" -f "$E2E_DIR/tmux.conf" new-session -d -x "$width" -y "$height" -s main "$command" ||
    e2e_fail "tmux did not start"
}

# The window as text, one line per row, trailing blanks trimmed.
e2e_capture() { tmux -L "$E2E_SOCKET" capture-pane -p; }

# The window with its colours as SGR sequences.
e2e_capture_colours() { tmux -L "$E2E_SOCKET" capture-pane -p -e; }

# Row N (1-based) of the window, trailing blanks trimmed.
e2e_row() { e2e_capture | sed -n "${1}p"; }

# "x y visible alternate": the cursor (0-based), 1 if it is shown, 1 if the alternate screen is on.
e2e_cursor() { tmux -L "$E2E_SOCKET" display-message -p '#{cursor_x} #{cursor_y} #{cursor_flag} #{alternate_on}'; }

# Types literal text, or sends named keys (e2e_keys Enter), or raw bytes (e2e_bytes 1b 5b 41).
e2e_type() { tmux -L "$E2E_SOCKET" send-keys -l -- "$1"; }
e2e_keys() { tmux -L "$E2E_SOCKET" send-keys "$@"; }
e2e_bytes() { tmux -L "$E2E_SOCKET" send-keys -H "$@"; }

e2e_resize() { tmux -L "$E2E_SOCKET" resize-window -x "$1" -y "$2"; }

# The pid of the program: the child of the pane's shell.
e2e_program_pid() {
  local pane_pid
  pane_pid="$(tmux -L "$E2E_SOCKET" display-message -p '#{pane_pid}')"
  pgrep -P "$pane_pid" -x "$(basename "$E2E_BINARY")" | head -n 1
}

# e2e_deadline SECONDS: sets E2E_UNTIL to the end of the wait; e2e_in_time is true before it.
e2e_deadline() { E2E_UNTIL=$(($(date +%s%N) + ${1:-$E2E_DEFAULT_DEADLINE} * 1000000000)); }
e2e_in_time() { (($(date +%s%N) < E2E_UNTIL)); }

# e2e_wait_row N TEXT [SECONDS]: until row N reads exactly TEXT (trailing blanks trimmed).
e2e_wait_row() {
  local row="$1" text="$2"
  e2e_deadline "${3:-}"
  while e2e_in_time; do
    [[ "$(e2e_row "$row")" == "$text" ]] && return 0
    sleep "$E2E_POLL_INTERVAL"
  done
  e2e_fail "row $row never read: '$text' (it reads: '$(e2e_row "$row")')"
}

# e2e_wait_text TEXT [SECONDS]: until some row contains TEXT.
e2e_wait_text() {
  local text="$1"
  e2e_deadline "${2:-}"
  while e2e_in_time; do
    e2e_capture | grep -qF -- "$text" && return 0
    sleep "$E2E_POLL_INTERVAL"
  done
  e2e_fail "the text never appeared: '$text'"
}

# e2e_wait_cursor "X Y VISIBLE ALTERNATE" [SECONDS]
e2e_wait_cursor() {
  local wanted="$1"
  e2e_deadline "${2:-}"
  while e2e_in_time; do
    [[ "$(e2e_cursor)" == "$wanted" ]] && return 0
    sleep "$E2E_POLL_INTERVAL"
  done
  e2e_fail "cursor never became '$wanted' (it is '$(e2e_cursor)')"
}

# e2e_wait_exit [SECONDS]: prints the exit status once the program has ended.
e2e_wait_exit() {
  e2e_deadline "${1:-}"
  while e2e_in_time; do
    if [[ -f "$E2E_STATUS_FILE" ]]; then
      cat "$E2E_STATUS_FILE"
      return 0
    fi
    sleep "$E2E_POLL_INTERVAL"
  done
  e2e_fail "the program did not end"
}

e2e_has_exited() { [[ -f "$E2E_STATUS_FILE" ]]; }

# e2e_expect_rows FIRST ROW_TEXT...: rows FIRST, FIRST+1, ... read exactly as given.
e2e_expect_rows() {
  local row="$1"
  shift
  local screen
  screen="$(e2e_capture)"
  local text
  for text in "$@"; do
    local actual
    actual="$(sed -n "${row}p" <<<"$screen")"
    [[ "$actual" == "$text" ]] || e2e_fail "row $row reads '$actual', expected '$text'"
    row=$((row + 1))
  done
}

# e2e_cell_colours ROW COL...: for each 1-based cell, "fg/bg" as the terminal shows it
# (ANSI colour numbers 0-15, or "d" for the terminal's default), with "+bold", "+blink" or
# "+reverse" appended where set. The colours of a capture carry over from row to row, so the
# whole capture is read as one stream.
e2e_cell_colours() {
  e2e_capture_colours | python3 -c '
import re, sys
cells = [int(a) for a in sys.argv[1:]]
wanted = list(zip(cells[0::2], cells[1::2]))
state = {"fg": "d", "bg": "d", "bold": False, "blink": False, "reverse": False}
found = {}
def sgr(params):
    codes = [int(p) if p else 0 for p in params.split(";")] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0: state.update(fg="d", bg="d", bold=False, blink=False, reverse=False)
        elif c == 1: state["bold"] = True
        elif c == 5: state["blink"] = True
        elif c == 7: state["reverse"] = True
        elif c == 22: state["bold"] = False
        elif c == 25: state["blink"] = False
        elif c == 27: state["reverse"] = False
        elif 30 <= c <= 37: state["fg"] = c - 30
        elif c == 39: state["fg"] = "d"
        elif 40 <= c <= 47: state["bg"] = c - 40
        elif c == 49: state["bg"] = "d"
        elif 90 <= c <= 97: state["fg"] = c - 90 + 8
        elif 100 <= c <= 107: state["bg"] = c - 100 + 8
        elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
            state["fg" if c == 38 else "bg"] = codes[i + 2]
            i += 2
        i += 1
def describe():
    text = "%s/%s" % (state["fg"], state["bg"])
    for flag in ("bold", "blink", "reverse"):
        if state[flag]: text += "+" + flag
    return text
lines = sys.stdin.read().split("\n")
for row, line in enumerate(lines, start=1):
    column = 1
    for part in re.split(r"(\x1b\[[0-9;]*m)", line):
        if part.startswith("\x1b["):
            sgr(part[2:-1])
            continue
        for ch in part:
            if (row, column) in wanted: found[(row, column)] = describe()
            column += 1
    # Trimmed blanks at the end of a row keep the colours in force there.
    for (r, c) in wanted:
        if r == row and (r, c) not in found and c >= column: found[(r, c)] = describe()
print(" ".join(found.get(cell, "?") for cell in wanted))
' "$@"
}

# e2e_expect_colours ROW COL EXPECTED [ROW COL EXPECTED ...]
e2e_expect_colours() {
  local cells=() expected=()
  while (($# >= 3)); do
    cells+=("$1" "$2")
    expected+=("$3")
    shift 3
  done
  local actual
  read -r -a actual <<<"$(e2e_cell_colours "${cells[@]}")"
  local i
  for i in "${!expected[@]}"; do
    [[ "${actual[$i]:-?}" == "${expected[$i]}" ]] ||
      e2e_fail "cell (${cells[$((2 * i))]}, ${cells[$((2 * i + 1))]}) is ${actual[$i]:-?}, expected ${expected[$i]}"
  done
}
