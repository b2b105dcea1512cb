#!/usr/bin/env bash
# Keys that are no menu choice change nothing on the screen, including the control keys a
# terminal would otherwise act on (Ctrl+S, Ctrl+Q, Ctrl+Z, Ctrl+\): they arrive as keys.
# Then "6" is echoed and ends the program with status 0, the terminal restored.
source "$(dirname "$0")/lib.sh"

e2e_menu_screen
e2e_start "$1" 80 25
e2e_wait_screen E2E_MENU 1 1 8
e2e_wait_cursor "39 18 0 1"
before="$(e2e_capture_colours)"

e2e_type "x"
e2e_type "0"
e2e_type "7"
e2e_type "9"
e2e_type " "
e2e_keys Enter
e2e_keys BSpace
e2e_keys Tab
e2e_keys Escape
e2e_keys F1
e2e_keys Up
e2e_keys C-Left
e2e_keys M-x
e2e_bytes 13  # Ctrl+S: no flow control
e2e_bytes 11  # Ctrl+Q
e2e_bytes 1a  # Ctrl+Z: no suspension
e2e_bytes 1c  # Ctrl+\: no quit
e2e_bytes 0a  # Ctrl+J
e2e_bytes c3 a9  # é, typed as UTF-8
sleep 0.3
e2e_has_exited && e2e_fail "the program ended on a key that is no menu choice"
[[ "$(e2e_capture_colours)" == "$before" ]] || e2e_fail "the screen changed"
[[ "$(e2e_cursor)" == "39 18 0 1" ]] || e2e_fail "the cursor moved: $(e2e_cursor)"

# A lone Esc is a key of its own once a moment has passed: the "6" after it is no Alt+6.
e2e_keys Escape
sleep 0.3
e2e_type 6
menu_with_choice=("${E2E_MENU[@]}")
menu_with_choice[19]="$(e2e_box_line 13 52 "ENTER NUMBER OF CHOICE:6" 17)"
e2e_wait_screen menu_with_choice 1 1 2
# The echoed digit is bright white on blue, the current colours.
e2e_expect_colours 19 40 15/4
status="$(e2e_wait_exit 4)"
[[ "$status" == 0 ]] || e2e_fail "exit status $status"
# Given back: the normal screen, the cursor shown.
e2e_wait_restored 2
[[ ! -s "$E2E_STDERR_FILE" ]] || e2e_fail "unexpected output on standard error"
e2e_pass
