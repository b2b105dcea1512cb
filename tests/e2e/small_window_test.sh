#!/usr/bin/env bash
# A window smaller than 80 x 25 shows a notice instead of the screen. The program carries on
# (the title's pause runs out) but gets no key while the notice shows: a key typed then waits,
# and once the window is large enough the screen comes back and the key is taken.
source "$(dirname "$0")/lib.sh"

e2e_title_screen
e2e_menu_screen
e2e_start "$1" 60 20
started=$(date +%s%N)

e2e_wait_text "Please make the window at least 80 x 25"
e2e_wait_text "(it is 60 x 20 now)"
[[ "$(e2e_cursor)" == *" 0 1" ]] || e2e_fail "the cursor shows over the notice: $(e2e_cursor)"

# Still too small, in one direction only: the notice follows the new size.
e2e_resize 100 24
e2e_wait_text "(it is 100 x 24 now)" 2

e2e_type 6
# Past the title's pause and the second a menu choice takes: had the menu taken the "6", the
# program would have ended by now.
sleep "$(awk -v started="$started" -v now="$(date +%s%N)" 'BEGIN { left = 4.6 - (now - started) / 1e9; print (left > 0 ? left : 0) }')"
e2e_has_exited && e2e_fail "the program took a key while the notice showed"
e2e_capture | grep -qF "(it is 100 x 24 now)" || e2e_fail "the notice went away by itself"

e2e_resize 80 25
menu_with_choice=("${E2E_MENU[@]}")
menu_with_choice[19]="$(e2e_box_line 13 52 "ENTER NUMBER OF CHOICE:6" 17)"
e2e_wait_screen menu_with_choice 1 1 2
status="$(e2e_wait_exit 4)"
[[ "$status" == 0 ]] || e2e_fail "exit status $status"
e2e_pass
