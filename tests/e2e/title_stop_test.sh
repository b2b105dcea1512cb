#!/usr/bin/env bash
# Stopped with SIGTSTP (Ctrl+Z in a shell) while the title shows, and continued four seconds
# later, longer than the whole title: the title comes back and still stays for the rest of
# its running time before the menu, since a pause counts only the time the program ran.
# While stopped, the terminal is given back (the keypad in numeric mode too).
source "$(dirname "$0")/lib.sh"

e2e_title_screen
e2e_menu_screen
E2E_JOB_CONTROL=1
e2e_start "$1" 80 25
e2e_wait_screen E2E_TITLE 1 1 3
pid="$(e2e_program_pid)"
[[ -n "$pid" ]] || e2e_fail "no program process"
kill -TSTP "$pid"
e2e_wait_restored 2
e2e_deadline 2
until [[ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" == T ]]; do
  e2e_in_time || e2e_fail "the program did not stop"
  sleep "$E2E_POLL_INTERVAL"
done
[[ "$(tmux -L "$E2E_SOCKET" display-message -p '#{keypad_flag}')" == 0 ]] ||
  e2e_fail "the keypad stayed in application mode while stopped"

sleep 4
kill -CONT "$pid"
e2e_wait_screen E2E_TITLE 1 1 2
sleep 1  # well inside the title's remaining time: nothing changes
e2e_expect_screen E2E_TITLE
e2e_wait_screen E2E_MENU 1 1 4
[[ "$(tmux -L "$E2E_SOCKET" display-message -p '#{keypad_flag}')" == 1 ]] ||
  e2e_fail "the keypad is not in application mode again after the stop"

e2e_type 6
status="$(e2e_wait_exit 4)"
[[ "$status" == 0 ]] || e2e_fail "exit status $status"
e2e_wait_restored 2
e2e_pass
