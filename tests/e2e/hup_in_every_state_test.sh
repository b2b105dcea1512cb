#!/bin/bash
# SIGHUP in every state of the program (the title's pause, the echo pause, a prompt, a
# report, the fatal stop): it ends at once by that signal, the terminal restored, and no
# process is left.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/states.sh"

expected=$((128 + $(kill -l HUP)))
for state in "${E2E_STATES[@]}"; do
  e2e_start "$1" 80 25
  e2e_reach_state "$state"
  pid="$(e2e_program_pid)"
  [[ -n "$pid" ]] || e2e_fail "$state: no program process"
  kill -HUP "$pid"
  status="$(e2e_wait_exit 2)"
  [[ "$status" == "$expected" ]] || e2e_fail "$state: exit status $status"
  e2e_wait_restored 2
  e2e_expect_gone "$pid"
  e2e_cleanup
done
e2e_pass
