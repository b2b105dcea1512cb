#!/bin/bash
# Hostile input through the real terminal, for every calculator in one program start: at the
# first prompt of each, a pasted line of 1,000 characters, every control character, bytes that
# are not UTF-8, UTF-8 that code page 437 holds and does not, a bracketed paste and keys the
# editor refuses, then Esc and the real answers; at the menu and at each run-again prompt,
# every kind of key. Nothing may be lost or garbled: each report comes out as on a clean run.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" 80 25
e2e_menu_screen
e2e_wait_screen E2E_MENU 1 1 10

# Every kind of key but 1 to 6: none may be echoed or move anything.
any_key_but_an_answer() {
  e2e_type "0789abz XQZ!?"
  e2e_keys Tab BSpace Enter F1 F12 Up Down PageUp C-Left M-a M-5 Home IC DC
  e2e_bytes 01 02 03 04 1a 1f 7f
  e2e_bytes 80 9f c0 ff
  e2e_type "é€"
  e2e_bytes 1b 5b 32 30 30 7e 71 77 1b 5b 32 30 31 7e
  e2e_keys Escape
}

# e2e_hostile_line ROW PROMPT: types everything hostile at the prompt on ROW, then Esc, and
# waits until the line is empty again.
hostile_line() {
  local row="$1" prompt="$2" paste=""
  while ((${#paste} < 1000)); do paste+="1234567890"; done
  e2e_type "$paste"
  e2e_bytes 01 02 04 05 06 07 08 09 0a 0b 0c 0e 0f 10 11 12 13 14 15 16 17 18 19 1a 1c 1d 1e 1f 7f
  e2e_bytes 80 81 9f a0 c0 c1 f5 fe ff
  e2e_type "é½░€☃"
  e2e_bytes 1b 5b 32 30 30 7e 39 39 1b 5b 32 30 31 7e
  e2e_keys Up Down PageUp PageDown F5 S-F3 C-F1 M-F2 M-x S-Tab C-Home C-PageDown
  sleep 0.1
  e2e_keys Escape
  e2e_wait_row "$row" "$prompt"
}

any_key_but_an_answer
sleep 0.3
e2e_expect_screen E2E_MENU 1 1

# e2e_calculator KEY ROW PROMPT REPORT_ROW REPORT ANSWERS...: from the menu, hostile input
# at the first prompt, the answers, the report, every other key at the run-again prompt, N.
calculator() {
  local key="$1" row="$2" prompt="$3" report_row="$4" report="$5" screen
  shift 5
  e2e_type "$key"
  e2e_wait_row "$row" "$prompt"
  hostile_line "$row" "$prompt"
  local answer
  for answer in "$@"; do
    e2e_type "$answer"
    e2e_keys Enter
    sleep 0.05
  done
  e2e_wait_row "$report_row" "$report"
  screen="$(e2e_capture)"
  any_key_but_an_answer
  sleep 0.3
  [[ "$(e2e_capture)" == "$screen" ]] || e2e_fail "a key at the run-again prompt changed the screen"
  e2e_type "N"
  e2e_wait_screen E2E_MENU 1 1
}

calculator 1 3 "Elevation Scale Choice?" 18 "Water Vapor Density                   0.01 (kg/cu m)" \
  2 0 2 20 20 1 10 2 1013.25 1 50
calculator 2 3 "Elevation Scale Choice?" 14 "K-Index                30.00" \
  2 0 2 25 15 15 10 5 -5 -15 2 1013.25
calculator 3 3 "Enter Temperature Scale Choice?" 7 "RELATIVE HUMIDITY= 186.21 PERCENT" 2 20 30
calculator 4 3 "Enter Temperature Scale Choice?" 12 "Windchill           -17.17 F        -27.31 C" 2 -10 2 30
calculator 5 3 "Enter Temperature Scale Choice?" 8 "T.H.I.               82.92" 2 30 80

e2e_type "6"
status="$(e2e_wait_exit)"
[[ "$status" == "0" ]] || e2e_fail "exit status $status after choice 6"
e2e_pass
