#!/usr/bin/env bash
# SIGTERM, SIGQUIT and SIGHUP at the menu end the program at once by that signal (status
# 128 + its number), the terminal restored and nothing on standard error.
source "$(dirname "$0")/lib.sh"

e2e_menu_screen
E2E_PREFIX="ulimit -c 0;"  # SIGQUIT dumps core by default: none in the test folder
for signal in TERM QUIT HUP; do
  expected=$((128 + $(kill -l "$signal")))
  e2e_start "$1" 80 25
  e2e_wait_screen E2E_MENU 1 1 8
  pid="$(e2e_program_pid)"
  [[ -n "$pid" ]] || e2e_fail "no program process"
  kill "-$signal" "$pid"
  status="$(e2e_wait_exit 2)"
  [[ "$status" == "$expected" ]] || e2e_fail "SIG$signal: exit status $status"
  e2e_wait_restored 2
  [[ ! -s "$E2E_STDERR_FILE" ]] || e2e_fail "SIG$signal: unexpected output on standard error"
  e2e_cleanup
done
e2e_pass
