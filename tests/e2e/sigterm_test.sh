#!/usr/bin/env bash
# SIGTERM at the menu ends the program at once with status 128 + 15, the terminal restored.
source "$(dirname "$0")/lib.sh"

e2e_menu_screen
e2e_start "$1" 80 25
e2e_wait_screen E2E_MENU 1 1 8
pid="$(e2e_program_pid)"
[[ -n "$pid" ]] || e2e_fail "no program process"
kill -TERM "$pid"
status="$(e2e_wait_exit 2)"
[[ "$status" == 143 ]] || e2e_fail "exit status $status"
e2e_wait_restored 2
[[ ! -s "$E2E_STDERR_FILE" ]] || e2e_fail "unexpected output on standard error"
e2e_pass
