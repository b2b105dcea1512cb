#!/usr/bin/env bash
# SIGTSTP from outside: the terminal is given back and the program stops; SIGCONT brings the
# screen back as it was, and the program carries on. The same after a SIGSTOP, which cannot
# be caught: SIGCONT alone sets the terminal up again.
source "$(dirname "$0")/lib.sh"

e2e_menu_screen
E2E_JOB_CONTROL=1
e2e_start "$1" 80 25
e2e_wait_screen E2E_MENU 1 1 8
pid="$(e2e_program_pid)"
[[ -n "$pid" ]] || e2e_fail "no program process"

# wait_for_state STATE: until the program's process is in that state (T: stopped).
wait_for_state() {
  e2e_deadline 2
  until [[ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" == "$1" ]]; do
    e2e_in_time || e2e_fail "the program never reached state $1"
    sleep "$E2E_POLL_INTERVAL"
  done
}

kill -TSTP "$pid"
e2e_wait_restored 2
wait_for_state T

kill -CONT "$pid"
e2e_wait_screen E2E_MENU 1 1 2
e2e_wait_cursor "39 18 0 1" 2

kill -STOP "$pid"
wait_for_state T
kill -CONT "$pid"
e2e_wait_screen E2E_MENU 1 1 2
e2e_wait_cursor "39 18 0 1" 2

e2e_type 6
status="$(e2e_wait_exit 4)"
[[ "$status" == 0 ]] || e2e_fail "exit status $status"
e2e_wait_restored 2
e2e_pass
