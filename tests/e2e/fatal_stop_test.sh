#!/usr/bin/env bash
# A run-time error in a real terminal: windchill with 3E38 degrees Celsius overflows the
# Fahrenheit conversion. The message and its location stand on the row right below the
# typed line, then an empty row and the request for a key; a key ends the program with
# status 1 (a failed run), the terminal restored and the message left on standard error.
source "$(dirname "$0")/lib.sh"

message="Overflow in line 30 of module WINDCHIL at address 0004:001E"

e2e_start "$1" 80 25
e2e_wait_text "ENTER NUMBER OF CHOICE:" 10
e2e_type "4"
e2e_wait_row 3 "Enter Temperature Scale Choice?"
e2e_type "2"
e2e_keys Enter
e2e_wait_row 4 "Temperature Value?"
e2e_type "3E38"
e2e_keys Enter
e2e_wait_row 7 "Hit any key to return to system"
e2e_expect_rows 1 \
  "1 - Dry Bulb Temperature (F)" \
  "2 - Dry Bulb Temperature (C)" \
  "Enter Temperature Scale Choice? 2" \
  "Temperature Value? 3E38" \
  "$message" \
  "" \
  "Hit any key to return to system"
e2e_end_stop 1 "$message"
e2e_pass
