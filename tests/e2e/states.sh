# The program's states, reached one after the other from a start: the title's pause, the
# echo pause after a menu choice, a prompt, the run-again prompt under a report, and the
# fatal stop. Sourced after lib.sh by the tests that do something to the program in each.

E2E_STATES=(title echo prompt report stop)

# e2e_go_to_state STATE: from the state before it (or from the start, for the title), brings
# the program to STATE and waits until its screen shows.
e2e_go_to_state() {
  case "$1" in
    title) e2e_wait_text "Program Package" 5 ;;
    echo)
      e2e_wait_text "ENTER NUMBER OF CHOICE:" 10
      e2e_type "4"
      e2e_wait_text "ENTER NUMBER OF CHOICE:4" 2
      ;;
    prompt) e2e_wait_row 3 "Enter Temperature Scale Choice?" 4 ;;
    report)
      e2e_answer 3 "Enter Temperature Scale Choice?" "1"
      e2e_answer 4 "Temperature Value?" "50"
      e2e_answer 9 "Enter Wind Speed Scale Choice?" "1"
      e2e_answer 10 "Wind Speed Value?" "10"
      e2e_wait_row 14 "Press 'Y' for another run or 'N' to exit to Main Menu"
      ;;
    stop)
      e2e_type "Y"
      e2e_answer 3 "Enter Temperature Scale Choice?" "2"
      e2e_answer 4 "Temperature Value?" "3E38"
      e2e_wait_row 7 "Hit any key to return to system"
      ;;
  esac
}

# e2e_reach_state STATE: from the start, through every state before it, to STATE.
e2e_reach_state() {
  local state
  for state in "${E2E_STATES[@]}"; do
    e2e_go_to_state "$state"
    [[ "$state" == "$1" ]] && return 0
  done
}

# e2e_expect_gone PID: the process has ended, and left no child behind.
e2e_expect_gone() {
  e2e_deadline 2
  while kill -0 "$1" 2>/dev/null; do
    e2e_in_time || e2e_fail "process $1 is still there"
    sleep "$E2E_POLL_INTERVAL"
  done
  [[ -z "$(pgrep -P "$1")" ]] || e2e_fail "process $1 left children"
}

# e2e_signal_in_every_state BINARY SIGNAL: in each state, from a start of its own, the signal
# ends the program at once by that signal (status 128 + its number), the terminal restored
# and no process left.
e2e_signal_in_every_state() {
  local binary="$1" signal="$2" expected state pid status
  expected=$((128 + $(kill -l "$signal")))
  for state in "${E2E_STATES[@]}"; do
    e2e_start "$binary" 80 25
    e2e_reach_state "$state"
    pid="$(e2e_program_pid)"
    [[ -n "$pid" ]] || e2e_fail "$state: no program process"
    kill "-$signal" "$pid"
    status="$(e2e_wait_exit 2)"
    [[ "$status" == "$expected" ]] || e2e_fail "$state: exit status $status"
    e2e_wait_restored 2
    e2e_expect_gone "$pid"
    e2e_cleanup
  done
}
