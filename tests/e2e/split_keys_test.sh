#!/usr/bin/env bash
# Keys whose bytes arrive in pieces 100 ms apart, as a slow or jittery connection delivers
# them, are still one key each: a cursor key split after its Esc, a UTF-8 letter split in two.
# A lone Esc still erases the line at once, and Esc followed in a write of its own by a key
# that cannot go on with a sequence is Esc and then that key, not Alt with it. What the line
# holds in the end is read back through the temperature-humidity calculator at 100 %.
source "$(dirname "$0")/lib.sh"

prompt="Temperature Value?"
e2e_start "$1" 80 25
e2e_wait_text "ENTER NUMBER OF CHOICE:" 10
e2e_type "5"
e2e_answer 3 "Enter Temperature Scale Choice?" "1"
e2e_wait_row 4 "$prompt"

# 1, 2, then Left in two pieces: the 3 typed after it overwrites the 2.
e2e_type "12"
e2e_bytes_apart 0.1 "1b" "5b 44"
e2e_type "3"
e2e_wait_row 4 "$prompt 13"
# The same with the application-mode form of Left, split after its Esc and after its O.
e2e_bytes_apart 0.1 "1b" "4f" "44"
e2e_type "4"
e2e_wait_row 4 "$prompt 14"
# e acute, split between its two bytes, is one letter on the line.
e2e_bytes_apart 0.1 "c3" "a9"
e2e_wait_row 4 "$prompt 14é"

# A lone Esc erases the line without waiting for another key.
e2e_keys Escape
e2e_wait_row 4 "$prompt" 1
# Esc, then 5 in a write of its own 100 ms later: the Esc erases the 9, the 5 is typed.
e2e_type "9"
e2e_wait_row 4 "$prompt 9"
e2e_bytes_apart 0.1 "1b" "35"
e2e_wait_row 4 "$prompt 5"
e2e_type "0"
e2e_keys Enter

e2e_answer 6 "Relative Humidy Percentage (1-100)?" "100"
e2e_wait_row 8 "T.H.I.               50.00"
e2e_leave_through_menu "T.H.I."
e2e_pass
