#!/usr/bin/env bash
# A terminal type the program cannot draw on (unknown, or without cursor addressing) or
# whose keys it cannot read (a VT52's Left is ESC D) is refused with a clear message and
# status 2, before anything is written to the terminal.
source "$(dirname "$0")/lib.sh"

for type in no-such-terminal dumb vt52; do
  E2E_TERM="$type"
  e2e_start "$1" 80 25
  status="$(e2e_wait_exit 3)"
  [[ "$status" == 2 ]] || e2e_fail "TERM=$type: exit status $status"
  expected="skyreckon: cannot use the terminal: the terminal type \"$type\" is unknown or cannot run a full-screen program"
  [[ "$(tr -d '\r' <"$E2E_STDERR_FILE")" == "$expected" ]] || e2e_fail "TERM=$type: standard error holds '$(cat "$E2E_STDERR_FILE")'"
  [[ -z "$(e2e_capture)" ]] || e2e_fail "TERM=$type: the refusal wrote to the terminal"
  e2e_cleanup
  E2E_SOCKET=""
  E2E_DIR=""
done
e2e_pass
