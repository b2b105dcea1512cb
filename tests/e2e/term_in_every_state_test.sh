#!/bin/bash
# SIGTERM in every state of the program (the title's pause, the echo pause, a prompt, a
# report, the fatal stop): it ends at once by that signal, the terminal restored, and no
# process is left.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/states.sh"

e2e_signal_in_every_state "$1" TERM
e2e_pass
