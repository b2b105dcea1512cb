#!/bin/bash
# The windchill calculator as a user meets it: chosen from the menu, answered prompt by
# prompt, the report read off the screen, then Y for a fresh run and N back to the menu.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" 80 25
e2e_wait_text "ENTER NUMBER OF CHOICE:" 10

e2e_type "4"
e2e_answer 3 "Enter Temperature Scale Choice?" "1"
e2e_answer 4 "Temperature Value?" "50"
e2e_answer 9 "Enter Wind Speed Scale Choice?" "1"
e2e_answer 10 "Wind Speed Value?" "10"
e2e_wait_row 14 "Press 'Y' for another run or 'N' to exit to Main Menu"
e2e_expect_rows 1 \
  "1 - Dry Bulb Temperature (F)" \
  "2 - Dry Bulb Temperature (C)" \
  "Enter Temperature Scale Choice? 1" \
  "Temperature Value? 50" \
  "" \
  "1 - Wind speed (Mph)" \
  "2 - Wind Speed (Km/h)" \
  "3 - Wind Speed (Knots)" \
  "Enter Wind Speed Scale Choice? 1" \
  "Wind Speed Value? 10" \
  "" \
  "Windchill            40.52 F          4.73 C" \
  "" \
  "Press 'Y' for another run or 'N' to exit to Main Menu"

# Y: a new run on a cleared screen; this time in Celsius and km/h.
e2e_type "Y"
e2e_wait_row 3 "Enter Temperature Scale Choice?"
e2e_wait_row 14 ""
e2e_expect_rows 1 "1 - Dry Bulb Temperature (F)" "2 - Dry Bulb Temperature (C)" "Enter Temperature Scale Choice?"
[[ "$(e2e_capture | sed -n '4,25p' | tr -d '\n')" == "" ]] || e2e_fail "the screen was not cleared for the new run"
e2e_answer 3 "Enter Temperature Scale Choice?" "2"
e2e_answer 4 "Temperature Value?" "-10"
e2e_answer 9 "Enter Wind Speed Scale Choice?" "2"
e2e_answer 10 "Wind Speed Value?" "30"
e2e_wait_row 12 "Windchill           -17.17 F        -27.31 C"

# N: back to the menu, which still answers.
e2e_leave_through_menu "-17.17"
e2e_pass
