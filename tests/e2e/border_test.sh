#!/usr/bin/env bash
# In a window larger than 80 x 25 the screen is centred and the margin shows the border
# colour: black until the menu sets it to blue. A resize redraws at once, also while the
# program waits for a key.
source "$(dirname "$0")/lib.sh"

e2e_title_screen
e2e_menu_screen
e2e_start "$1" 100 30

# 100 x 30: two rows above the screen, ten columns to its left.
e2e_wait_screen E2E_TITLE 3 11
e2e_expect_colours  1 1 0/0  3 10 0/0  3 11 0/7  27 90 0/7  27 91 0/0  30 100 0/0

e2e_wait_screen E2E_MENU 3 11 8
e2e_expect_colours \
  1 1 0/4  2 100 0/4  3 10 0/4  3 11 0/7  3 90 0/7  3 91 0/4 \
  6 23 15/4  27 90 0/7  28 11 0/4  30 100 0/4
e2e_wait_cursor "49 20 0 1"

# Larger still while the menu waits: centred again at once.
e2e_resize 120 40
e2e_wait_screen E2E_MENU 8 21 2
e2e_expect_colours  1 1 0/4  8 20 0/4  8 21 0/7  32 100 0/7  33 101 0/4  40 120 0/4
e2e_wait_cursor "59 25 0 1"

# Exactly 80 x 25: no margin left.
e2e_resize 80 25
e2e_wait_screen E2E_MENU 1 1 2
e2e_expect_colours  1 1 0/7  25 80 0/7
e2e_wait_cursor "39 18 0 1"
e2e_pass
