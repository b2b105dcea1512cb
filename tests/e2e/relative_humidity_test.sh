#!/bin/bash
# The relative humidity calculator as a user meets it: chosen from the menu, answered prompt
# by prompt, the report read off the screen, then Y for a fresh run and N back to the menu.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" 80 25
e2e_wait_text "ENTER NUMBER OF CHOICE:" 10

e2e_type "3"
e2e_answer 3 "Enter Temperature Scale Choice?" "1"
e2e_answer 4 "Temperature Value?" "68"
e2e_answer 5 "Dew Point Temperature Value?" "50"
e2e_wait_row 9 "Press 'Y' for another run or 'N' to exit to Main Menu"
e2e_expect_rows 1 \
  "1 - Fahrenheit" \
  "2 - Celsius" \
  "Enter Temperature Scale Choice? 1" \
  "Temperature Value? 68" \
  "Dew Point Temperature Value? 50" \
  "" \
  "RELATIVE HUMIDITY=  51.90 PERCENT" \
  "" \
  "Press 'Y' for another run or 'N' to exit to Main Menu"

# Y: a new run on a cleared screen; this time in Celsius, with a dew point above the temperature.
e2e_type "Y"
e2e_wait_row 3 "Enter Temperature Scale Choice?"
e2e_wait_row 9 ""
e2e_expect_rows 1 "1 - Fahrenheit" "2 - Celsius"
[[ "$(e2e_capture | sed -n '4,25p' | tr -d '\n')" == "" ]] || e2e_fail "the screen was not cleared for the new run"
e2e_answer 3 "Enter Temperature Scale Choice?" "2"
e2e_answer 4 "Temperature Value?" "20"
e2e_answer 5 "Dew Point Temperature Value?" "30"
e2e_wait_row 7 "RELATIVE HUMIDITY= 186.21 PERCENT"

# N: back to the menu, which still answers.
e2e_leave_through_menu "RELATIVE HUMIDITY="
e2e_pass
