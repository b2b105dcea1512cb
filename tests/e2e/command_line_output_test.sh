#!/usr/bin/env bash
# What the command line writes when its output or its arguments misbehave: a full disk is
# reported, not taken for a read error; control bytes from file names, options and fields
# reach standard error and the error column only escaped; a record that has arrived through a
# pipe is written without waiting for the rest of the input; and a run ended by a signal leaves
# no file of -o behind.
source "$(dirname "$0")/lib.sh"

binary="$1"
[[ -x "$binary" ]] || e2e_fail "no program at $binary"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"
esc=$'\e'

# A full output: status 2 and the write named, from a file and from options.
awk 'BEGIN { print "temperature_f,wind_mph"; for (i = 0; i < 50000; i++) printf "%d,%d\n", i % 90 - 40, i % 50 }' \
  >"$E2E_DIR/in.csv"
for form in csv options; do
  if [[ "$form" == csv ]]; then
    "$binary" windchill "$E2E_DIR/in.csv" >/dev/full 2>"$E2E_DIR/err"
  else
    "$binary" windchill --temperature-f 5 --wind-mph 3 >/dev/full 2>"$E2E_DIR/err"
  fi
  status=$?
  [[ "$status" == 2 ]] || e2e_fail "$form to a full disk: status $status"
  [[ "$(cat "$E2E_DIR/err")" == "skyreckon: cannot write the output: No space left on device" ]] ||
    e2e_fail "$form to a full disk: standard error holds '$(cat "$E2E_DIR/err")'"
done

# Control bytes: a file name and an option with an escape sequence, and a field with one.
"$binary" windchill "no${esc}[2Jsuch.csv" >/dev/null 2>"$E2E_DIR/err"
[[ $? == 2 ]] || e2e_fail "a missing file with an escape in its name: status not 2"
grep -qF 'no\u{001B}[2Jsuch.csv: cannot open' "$E2E_DIR/err" || e2e_fail "the file name is not escaped: $(cat -v "$E2E_DIR/err")"
"$binary" windchill "--x${esc}[31m" >/dev/null 2>"$E2E_DIR/err"
[[ $? == 2 ]] || e2e_fail "an option with an escape: status not 2"
printf 'temperature_f,wind_mph\n1%s[31m,5\n' "$esc" | "$binary" windchill >"$E2E_DIR/out" 2>>"$E2E_DIR/err"
grep -qF '"1\u{001B}[31m"" is not a number' "$E2E_DIR/out" || e2e_fail "the error column does not escape the field: $(cat -v "$E2E_DIR/out")"
if grep -q "$esc" "$E2E_DIR/err"; then e2e_fail "a raw escape reached standard error: $(cat -v "$E2E_DIR/err")"; fi

# A record that has arrived is written while the input stays open.
mkfifo "$E2E_DIR/feed"
"$binary" windchill <"$E2E_DIR/feed" >"$E2E_DIR/live" 2>"$E2E_DIR/err" &
program=$!
exec 3>"$E2E_DIR/feed"
printf 'temperature_f,wind_mph\n50,10\n' >&3
e2e_deadline 5
until grep -q '^50,10,40.52,4.73,$' "$E2E_DIR/live"; do
  e2e_in_time || { exec 3>&-; e2e_fail "the record did not come out while the input stayed open"; }
  sleep "$E2E_POLL_INTERVAL"
done
exec 3>&-
wait "$program" || e2e_fail "the program ended with status $? once its input closed"

# -o FILE: a run ended by a signal while it writes leaves neither the file nor its temporary,
# and an existing file of the name as it was; the program ends by the signal. The run waits on
# an open pipe, its first record written, when the signal comes.
mkdir "$E2E_DIR/o"
for signal in TERM INT HUP; do
  rm -f "$E2E_DIR/o/"*
  [[ "$signal" == TERM ]] && printf 'old\n' >"$E2E_DIR/o/out.csv"
  mkfifo "$E2E_DIR/o/feed"
  # A job started in the background ignores SIGINT; this one keeps the signals of the script.
  (trap - INT; exec "$binary" windchill -o "$E2E_DIR/o/out.csv" <"$E2E_DIR/o/feed" 2>"$E2E_DIR/err") &
  program=$!
  exec 3>"$E2E_DIR/o/feed"
  printf 'temperature_f,wind_mph\n50,10\n' >&3
  e2e_deadline 5
  until compgen -G "$E2E_DIR/o/out.csv.skyreckon-*" >/dev/null; do
    e2e_in_time || { exec 3>&-; e2e_fail "SIG$signal: no temporary file beside out.csv"; }
    sleep "$E2E_POLL_INTERVAL"
  done
  kill -s "$signal" "$program"
  status=0
  { wait "$program"; } 2>/dev/null || status=$?  # without the shell's note of the signal
  exec 3>&-
  rm -f "$E2E_DIR/o/feed"
  expected_status=$((128 + $(kill -l "$signal")))
  [[ "$status" == "$expected_status" ]] || e2e_fail "SIG$signal: status $status, not $expected_status"
  left="$(ls -A "$E2E_DIR/o")"
  if [[ "$signal" == TERM ]]; then
    [[ "$left" == out.csv && "$(cat "$E2E_DIR/o/out.csv")" == old ]] ||
      e2e_fail "SIG$signal: the folder holds '$left', out.csv '$(cat "$E2E_DIR/o/out.csv" 2>/dev/null)'"
  else
    [[ -z "$left" ]] || e2e_fail "SIG$signal: the folder holds '$left'"
  fi
done
e2e_pass
