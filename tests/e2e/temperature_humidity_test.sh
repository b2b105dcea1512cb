#!/bin/bash
# The temperature-humidity index calculator as a user meets it: chosen from the menu,
# answered prompt by prompt, the report read off the screen, then Y for a fresh run and N
# back to the menu.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" 80 25
e2e_wait_text "ENTER NUMBER OF CHOICE:" 10

e2e_type "5"
e2e_answer 3 "Enter Temperature Scale Choice?" "1"
e2e_answer 4 "Temperature Value?" "80"
e2e_answer 6 "Relative Humidy Percentage (1-100)?" "50"
e2e_wait_row 10 "Press 'Y' for another run or 'N' to exit to Main Menu"
e2e_expect_rows 1 \
  "1 - Dry Bulb Temperature (F)" \
  "2 - Dry Bulb Temperature (C)" \
  "Enter Temperature Scale Choice? 1" \
  "Temperature Value? 80" \
  "" \
  "Relative Humidy Percentage (1-100)? 50" \
  "" \
  "T.H.I.               73.95" \
  "" \
  "Press 'Y' for another run or 'N' to exit to Main Menu"

# Y: a new run on a cleared screen; this time in Celsius.
e2e_type "Y"
e2e_wait_row 3 "Enter Temperature Scale Choice?"
e2e_wait_row 10 ""
e2e_expect_rows 1 "1 - Dry Bulb Temperature (F)" "2 - Dry Bulb Temperature (C)"
[[ "$(e2e_capture | sed -n '4,25p' | tr -d '\n')" == "" ]] || e2e_fail "the screen was not cleared for the new run"
e2e_answer 3 "Enter Temperature Scale Choice?" "2"
e2e_answer 4 "Temperature Value?" "30"
e2e_answer 6 "Relative Humidy Percentage (1-100)?" "80"
e2e_wait_row 8 "T.H.I.               82.92"

# N: back to the menu, which still answers.
e2e_leave_through_menu "T.H.I."
e2e_pass
