#!/usr/bin/env bash
# Terminals that can show the screen only in part work without the rest: a VT100, without
# colours or a way to hide the cursor, shows the screen in bold and reverse video; an ANSI
# terminal, without a way to hide the cursor, in its eight colours. The cursor then stays
# visible, where the program would show it; the menu and a calculator answer as anywhere,
# and the terminal is given back at the end.
source "$(dirname "$0")/lib.sh"

e2e_menu_screen
for type in vt100 ansi; do
  E2E_TERM="$type"
  e2e_start "$1" 80 25
  e2e_wait_screen E2E_MENU 1 1 8
  e2e_wait_cursor "39 18 1 0" 2
  case "$type" in
    vt100) e2e_expect_colours 19 17 d/d+bold+reverse 10 20 d/d+reverse ;;
    ansi) e2e_expect_colours 19 17 7/4+bold 10 20 7/4 ;;
  esac

  e2e_type "5"
  e2e_answer 3 "Enter Temperature Scale Choice?" "1"
  e2e_wait_row 4 "Temperature Value?"
  e2e_wait_cursor "19 3 1 0" 2
  e2e_type "8x5"
  e2e_keys Left BSpace Enter
  e2e_answer 6 "Relative Humidy Percentage (1-100)?" "100"
  e2e_wait_row 8 "T.H.I.               85.00"
  e2e_leave_through_menu "T.H.I."
  e2e_wait_restored 2
  [[ ! -s "$E2E_STDERR_FILE" ]] || e2e_fail "TERM=$type: unexpected output on standard error"
  e2e_cleanup
  E2E_SOCKET=""
  E2E_DIR=""
done
e2e_pass
