#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP in the middle of a CSV run: the run ends between two records.
# Into a pipe that a slow reader empties, the output holds whole records only, every line with
# the header's count of fields and its line feed; the summary on standard error counts the
# records written; and the program ends by the signal, as the shell sees it (128 + N). With -o
# FILE and a slow input, neither the file nor its temporary is left behind.
# The moment a signal lands is a race: each case runs several times.
source "$(dirname "$0")/lib.sh"

binary="$(realpath "$1")"
[[ -x "$binary" ]] || e2e_fail "no program at $1"
# The interpreter itself, not a wrapper that finds it on each start.
python="$("${PYTHON3:-python3}" -c 'import sys; print(sys.executable)')" || e2e_fail "no python3 to read CSV with"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"
cd "$E2E_DIR" || e2e_fail "no folder $E2E_DIR"
runs=8

# Far more than the slow reader takes in the time of a run; one record with an error first, so
# that there is a summary to write.
awk 'BEGIN { print "station,temperature_f,wind_mph"; print "bad,50,-1"
             for (i = 0; i < 300000; i++) printf "s%d,%d,%d\n", i, i % 90 - 40, i % 50 }' >in.csv
# A reader that takes a little at a time, so that the program waits in its writes.
cat >slow_reader.py <<'PY'
import os, sys, time
while True:
    chunk = os.read(0, 4096)
    if not chunk:
        break
    os.write(1, chunk)
    time.sleep(0.002)
PY
# Whole records, each with the header's count of fields and a line feed; the summary counts
# them; the run stopped before the end of the input.
cat >check_output.py <<'PY'
import csv, sys
out, err, total = sys.argv[1], sys.argv[2], int(sys.argv[3])
data = open(out, 'rb').read()
assert data.endswith(b'\n'), 'the output ends in half a record: %r' % data[-80:]
lines = data.decode().split('\n')[:-1]
width = len(next(csv.reader([lines[0]])))
for number, line in enumerate(lines, start=1):
    fields = next(csv.reader([line]))
    assert len(fields) == width, 'line %d has %d fields, not %d: %r' % (number, len(fields), width, line[:80])
records = len(lines) - 1
assert 1 <= records < total, '%d records written of %d' % (records, total)
summary = 'skyreckon: 1 of %d records has an error; see the windchill_error column\n' % records
assert open(err).read() == summary, 'standard error holds %r, not %r' % (open(err).read(), summary)
PY

# wait_for_file FILE: until FILE exists and is not empty.
wait_for_file() {
  e2e_deadline 20
  until [[ -s "$1" ]]; do
    e2e_in_time || e2e_fail "$2: no output in time"
    sleep "$E2E_POLL_INTERVAL"
  done
}

number_of() { kill -l "$1"; }

for signal in INT TERM HUP; do
  expected_status=$((128 + $(number_of "$signal")))
  for ((run = 1; run <= runs; run++)); do
    what="SIG$signal, run $run, into a slow pipe"
    rm -f pipe out err
    mkfifo pipe
    "$python" slow_reader.py <pipe >out &
    reader=$!
    # A shell without job control starts background commands with SIGINT ignored; a program
    # keeps a signal its caller ignores. env gives the program the default action back.
    env --default-signal="$signal" "$binary" windchill in.csv >pipe 2>err &
    program=$!
    E2E_KILL_PID=$program
    wait_for_file out "$what"
    sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
    kill -s "$signal" "$program"
    status=0
    { wait "$program"; } 2>/dev/null || status=$?
    wait "$reader" || e2e_fail "$what: the reader failed"
    [[ "$status" == "$expected_status" ]] || e2e_fail "$what: status $status, not $expected_status
$(cat err)"
    "$python" check_output.py out err 300001 || e2e_fail "$what: the output or the summary is not as it must be"
  done
done

# With -o FILE and an input that comes slowly: no file, no temporary.
for signal in INT TERM HUP; do
  expected_status=$((128 + $(number_of "$signal")))
  for ((run = 1; run <= 3; run++)); do
    what="SIG$signal, run $run, with -o FILE"
    rm -rf feed err written
    mkdir written
    mkfifo feed
    { echo 'temperature_f,wind_mph'; echo '50,-1'
      for ((i = 0; i < 3000; i++)); do echo "50,$((i % 40))"; sleep 0.01; done; } >feed 2>/dev/null &
    writer=$!
    env --default-signal="$signal" "$binary" windchill -o written/out.csv <feed 2>err &
    program=$!
    E2E_KILL_PID=$program
    # The temporary file is there once the run has begun writing.
    e2e_deadline 20
    until compgen -G 'written/*' >/dev/null; do
      e2e_in_time || e2e_fail "$what: no temporary file in time"
      sleep "$E2E_POLL_INTERVAL"
    done
    sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
    kill -s "$signal" "$program"
    status=0
    { wait "$program"; } 2>/dev/null || status=$?
    kill "$writer" 2>/dev/null
    wait "$writer" 2>/dev/null
    [[ "$status" == "$expected_status" ]] || e2e_fail "$what: status $status, not $expected_status
$(cat err)"
    leftovers="$(ls -A written)"
    [[ -z "$leftovers" ]] || e2e_fail "$what: left behind: $leftovers"
    grep -Eqx 'skyreckon: 1 of [0-9]+ records has an error; see the windchill_error column' err ||
      e2e_fail "$what: no summary on standard error"
  done
done
e2e_pass
