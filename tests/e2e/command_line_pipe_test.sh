#!/usr/bin/env bash
# A large CSV run into `head`: once head has what it wants and the pipe closes, the program
# ends quietly, with status 0 and nothing on standard error, from a file and from
# standard input alike.
source "$(dirname "$0")/lib.sh"
set -o pipefail

binary="$1"
[[ -x "$binary" ]] || e2e_fail "no program at $binary"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"
# Far more than a pipe holds: the program is still writing when head leaves.
awk 'BEGIN { print "station,temperature_f,wind_mph"
             for (i = 0; i < 200000; i++) printf "s%d,%d,%d\n", i, i % 120 - 40, i % 50 }' >"$E2E_DIR/in.csv"
expected='station,temperature_f,wind_mph,windchill_f,windchill_c,windchill_error
s0,-40,0,-40.00,-40.00,
s1,-39,1,-39.00,-39.44,'

for source in file standard-input; do
  if [[ "$source" == file ]]; then
    out="$("$binary" windchill "$E2E_DIR/in.csv" 2>"$E2E_DIR/err" | head -n 3)"
  else
    out="$("$binary" windchill <"$E2E_DIR/in.csv" 2>"$E2E_DIR/err" | head -n 3)"
  fi
  status=$?
  [[ "$status" == 0 ]] || e2e_fail "$source: the pipe's status is $status"
  [[ ! -s "$E2E_DIR/err" ]] || e2e_fail "$source: something was written to standard error"
  [[ "$out" == "$expected" ]] || e2e_fail "$source: head read '$out'"
done
e2e_pass
