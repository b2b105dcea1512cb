#!/usr/bin/env bash
# SIGINT, the terminal's Ctrl+Break, at the menu: "*Break*" right after the prompt, the
# request for a key below it; a key ends the program with status 0, the terminal restored and
# "*Break*" left on standard error for the scrollback.
source "$(dirname "$0")/lib.sh"

e2e_menu_screen
e2e_start "$1" 80 25
e2e_wait_screen E2E_MENU 1 1 8
pid="$(e2e_program_pid)"
[[ -n "$pid" ]] || e2e_fail "no program process"
kill -INT "$pid"

stopped=("${E2E_MENU[@]}")
stopped[19]="$(e2e_box_line 13 52 "ENTER NUMBER OF CHOICE:*Break*" 17)"
# The stop message is written from column 1 over the box row, which shows through after it.
row20="${E2E_MENU[20]}"
stopped[20]="Hit any key to return to system${row20:31}"
e2e_wait_screen stopped 1 1 2
e2e_end_stop 0 "*Break*"
e2e_pass
