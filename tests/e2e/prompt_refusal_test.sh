#!/usr/bin/env bash
# Refused answers as a user meets them at a real prompt: text that is not a number gets
# "Redo from start", a number beyond the Real range gets "Overflow" first, and the prompt
# comes again below until a valid number is typed; the calculator then goes on.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" 80 25
e2e_wait_text "ENTER NUMBER OF CHOICE:" 10
e2e_type "5"
e2e_wait_row 3 "Enter Temperature Scale Choice?"
e2e_type "12a"
e2e_keys Enter
e2e_wait_row 6 "Enter Temperature Scale Choice?"
e2e_type "1E39"
e2e_keys Enter
e2e_wait_row 10 "Enter Temperature Scale Choice?"
e2e_type "2.5%"
e2e_keys Enter
e2e_wait_row 14 "Enter Temperature Scale Choice?"
# Edited before Enter: typed 19, Left, Backspace gives 9; Home, Delete leaves nothing; then 1.
e2e_type "19"
e2e_keys Left BSpace
e2e_keys Home DC
e2e_type "1"
e2e_keys Enter
e2e_wait_row 15 "Temperature Value?"
e2e_expect_rows 1 \
  "1 - Dry Bulb Temperature (F)" \
  "2 - Dry Bulb Temperature (C)" \
  "Enter Temperature Scale Choice? 12a" \
  "" \
  "Redo from start" \
  "Enter Temperature Scale Choice? 1E39" \
  "" \
  "Overflow" \
  "Redo from start" \
  "Enter Temperature Scale Choice? 2.5%" \
  "" \
  "Type mismatch" \
  "Redo from start" \
  "Enter Temperature Scale Choice? 1" \
  "Temperature Value?"
e2e_type "80"
e2e_keys Enter
e2e_wait_row 17 "Relative Humidy Percentage (1-100)?"
e2e_type "50"
e2e_keys Enter
e2e_wait_row 19 "T.H.I.               73.95"
e2e_pass
