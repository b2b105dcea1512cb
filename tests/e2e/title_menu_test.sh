#!/usr/bin/env bash
# The title and then the main menu as a user sees them at 80 x 25: text, colours, cursor,
# and the title's pause of about three seconds.
source "$(dirname "$0")/lib.sh"

e2e_title_screen
e2e_menu_screen
e2e_start "$1" 80 25

e2e_wait_screen E2E_TITLE
title_seen=$(date +%s%N)
# Light grey screen, the box bright white on blue, its shadow dark grey on black.
e2e_expect_colours 1 1 0/7  6 25 15/4  7 30 15/4  7 53 8/0  16 27 8/0  16 26 0/7  25 80 0/7
[[ "$(e2e_cursor)" == *" 0 1" ]] || e2e_fail "during the title the cursor is hidden on the alternate screen: $(e2e_cursor)"

e2e_wait_screen E2E_MENU 1 1 8
menu_seen=$(date +%s%N)
title_ms=$(((menu_seen - title_seen) / 1000000))
# The pause is 2.97 s; the title was seen a little after it appeared.
((title_ms >= 2400 && title_ms <= 3600)) || e2e_fail "the title stayed $title_ms ms"

e2e_expect_colours \
  1 1 0/7 \
  4 13 15/4  4 64 15/4 \
  5 34 15/4  5 50 7/4  5 65 8/0  5 66 8/0  5 67 0/7 \
  19 39 15/4  19 40 7/4 \
  21 64 15/4  22 14 0/7  22 15 8/0  22 66 8/0  25 80 0/7
# The cursor waits, hidden, just after "ENTER NUMBER OF CHOICE:".
e2e_wait_cursor "39 18 0 1"
e2e_pass
