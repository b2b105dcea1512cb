#!/usr/bin/env bash
# The numeric keypad: while the program runs the keypad is in application mode, so its keys
# arrive as their own sequences (in numeric mode tmux sends a line feed for its Enter, which
# would not end a line). Its digits choose at the menu, and its digits, point, minus and
# Enter answer a prompt. When the program ends the keypad is given back in numeric mode.
source "$(dirname "$0")/lib.sh"

keypad_mode() { tmux -L "$E2E_SOCKET" display-message -p '#{keypad_flag}'; }

e2e_start "$1" 80 25
e2e_wait_text "ENTER NUMBER OF CHOICE:" 10
[[ "$(keypad_mode)" == 1 ]] || e2e_fail "the keypad is not in application mode at the menu"

# The temperature-humidity calculator at 100 % humidity reports the typed temperature itself.
e2e_keys KP5
e2e_wait_row 3 "Enter Temperature Scale Choice?"
e2e_keys KP1 KPEnter
e2e_wait_row 4 "Temperature Value?"
e2e_keys KP- KP1 KP2 KP. KP5 KPEnter
e2e_wait_row 6 "Relative Humidy Percentage (1-100)?"
e2e_keys KP1 KP0 KP0 KPEnter
e2e_wait_row 10 "Press 'Y' for another run or 'N' to exit to Main Menu"
e2e_expect_rows 3 \
  "Enter Temperature Scale Choice? 1" \
  "Temperature Value? -12.5" \
  "" \
  "Relative Humidy Percentage (1-100)? 100" \
  "" \
  "T.H.I.              -12.50"

e2e_leave_through_menu "T.H.I."
e2e_wait_restored 2
[[ "$(keypad_mode)" == 0 ]] || e2e_fail "the keypad was not given back in numeric mode"
e2e_pass
