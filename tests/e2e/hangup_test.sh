#!/usr/bin/env bash
# The terminal goes away under a program that ignores the hangup signal (started under
# nohup): the failing read ends it at once with status 128 + 1, instead of spinning.
source "$(dirname "$0")/lib.sh"

e2e_menu_screen
E2E_PREFIX="trap '' HUP;"
E2E_AFTER=":"
e2e_start "$1" 80 25
e2e_wait_screen E2E_MENU 1 1 8
pid="$(e2e_program_pid)"
[[ -n "$pid" ]] || e2e_fail "no program process"
E2E_KILL_PID="$pid"

tmux -L "$E2E_SOCKET" kill-server
E2E_SOCKET=""
status="$(e2e_wait_exit 2)"
[[ "$status" == 129 ]] || e2e_fail "exit status $status"
e2e_pass
