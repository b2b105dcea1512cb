#!/bin/bash
# In every state of the program (the title's pause, the echo pause, a prompt, a report, the
# fatal stop), in one run: the window made too small shows the notice and the state's screen
# comes back when it is large again; SIGTSTP gives the terminal back and SIGCONT brings the
# screen back as it was. The program then goes on to the next state, and ends normally.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/states.sh"

E2E_JOB_CONTROL=1
e2e_start "$1" 80 25

# The state's screen, or (for the two pauses, which run on meanwhile) the next state's.
expect_back() {
  local state="$1" before="$2"
  e2e_deadline 5
  while e2e_in_time; do
    local now
    now="$(e2e_capture)"
    [[ "$now" == "$before" ]] && return 0
    case "$state" in
      title) grep -qF "ENTER NUMBER OF CHOICE:" <<<"$now" && return 0 ;;
      echo) grep -qF "Enter Temperature Scale Choice?" <<<"$now" && return 0 ;;
    esac
    sleep "$E2E_POLL_INTERVAL"
  done
  e2e_fail "$state: the screen did not come back"
}

wait_for_process_state() {
  e2e_deadline 2
  until [[ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" == "$1" ]]; do
    e2e_in_time || e2e_fail "the program never reached process state $1"
    sleep "$E2E_POLL_INTERVAL"
  done
}

pid=""
for state in "${E2E_STATES[@]}"; do
  e2e_go_to_state "$state"
  [[ -n "$pid" ]] || pid="$(e2e_program_pid)"
  before="$(e2e_capture)"
  e2e_resize 60 20
  e2e_wait_text "Please make the window at least 80 x 25" 2
  e2e_resize 80 25
  expect_back "$state" "$before"

  before="$(e2e_capture)"
  kill -TSTP "$pid"
  e2e_wait_restored 2
  wait_for_process_state T
  kill -CONT "$pid"
  expect_back "$state" "$before"
done

e2e_end_stop 1 "Overflow in line 30 of module WINDCHIL at address 0004:001E"
e2e_expect_gone "$pid"
e2e_pass
