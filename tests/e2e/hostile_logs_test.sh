#!/usr/bin/env bash
# Logs that are not what a station writes, through the command line: an input without line
# ends stops the run at once with its place and within a memory limit; one record too long is
# one error row and the others still get their results; a stray quote makes its record an
# error row, read as Python's csv module reads it, and the records after it are kept; a line
# end split across two reads is one line end; a field holding a lone carriage return is written
# quoted; and characters that show nothing reach the error column escaped.
source "$(dirname "$0")/lib.sh"
set -o pipefail

binary="$(realpath "$1")"
[[ -x "$binary" ]] || e2e_fail "no program at $1"
# The interpreter itself, not a wrapper that finds it on each start.
python="$("${PYTHON3:-python3}" -c 'import sys; print(sys.executable)')" || e2e_fail "no python3 to read CSV with"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"
cd "$E2E_DIR" || e2e_fail "no folder $E2E_DIR"

# expect_file WHAT FILE EXPECTED: the file holds exactly EXPECTED.
expect_file() {
  printf '%s' "$3" >expected
  cmp -s expected "$2" || e2e_fail "$1: the output differs from the expected:
$(diff expected "$2" | cut -c1-300)"
}

# An input that never ends a line. Under a limit of 2 GiB of address space, the program stops
# with status 2 and the place, in a moment, instead of holding the input in memory. Under
# AddressSanitizer the address space holds the shadow memory: there the limit is left out.
limit="ulimit -v 2097152;"
if ldd "$binary" 2>/dev/null | grep -q libasan; then limit=""; fi
started=$(date +%s%N)
status=0
bash -c "$limit"' exec timeout -s KILL 30 "$0" windchill /dev/zero' "$binary" >out 2>err || status=$?
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[[ "$status" == 2 ]] || e2e_fail "/dev/zero: exit status $status, not 2"
expect_file "/dev/zero, standard error" err 'skyreckon: /dev/zero:1: a record longer than 1048576 bytes, and no line end after it within 67108864 bytes more; give --max-record-size for longer records
'
[[ ! -s out ]] || e2e_fail "/dev/zero: something was written to standard output: $(head -c 200 out)"
((elapsed_ms < 20000)) || e2e_fail "/dev/zero: the run took $elapsed_ms ms"
# A record limit given above what memory holds: when memory runs out, status 2 with the place,
# not a crash. Only under the limit of address space, so not under AddressSanitizer.
if [[ -n "$limit" ]]; then
  status=0
  bash -c "$limit"' exec timeout -s KILL 60 "$0" windchill --max-record-size 10000000000 /dev/zero' "$binary" \
    >out 2>err || status=$?
  [[ "$status" == 2 ]] || e2e_fail "/dev/zero with a limit beyond memory: exit status $status, not 2"
  expect_file "/dev/zero with a limit beyond memory, standard error" err 'skyreckon: /dev/zero:1: not enough memory for a record this long (up to 10000000000 bytes); give a smaller --max-record-size
'
fi

# One record of 5 MB among good ones: an error row with its line, the others with results.
awk 'BEGIN { print "station,temperature_f,wind_mph,note"; print "A,50,10,first"
             printf "B,40,5,"; for (i = 0; i < 50000; i++) printf "%0100d", 0; print ""
             print "C,30,5,after"; print "D,20,15,\"quoted, after\""; print "E,10,-5,late" }' >long.csv
status=0
"$binary" windchill long.csv >out 2>err || status=$?
[[ "$status" == 1 ]] || e2e_fail "a record of 5 MB: exit status $status, not 1"
expect_file "a record of 5 MB" out 'station,temperature_f,wind_mph,note,windchill_f,windchill_c,windchill_error
A,50,10,first,40.52,4.73,
,,,,,,"long.csv:3: a record longer than 1048576 bytes, skipped to its line end; give --max-record-size for longer records"
C,30,5,after,26.91,-2.83,
D,20,15,"quoted, after",-4.44,-20.24,
E,10,-5,late,,,"long.csv:6:3: wind_mph ""-5"": a wind speed must not be negative"
'
expect_file "a record of 5 MB, standard error" err 'skyreckon: 2 of 5 records have an error; see the windchill_error column
'
# With a limit above its length, the record is read like any other.
status=0
"$binary" windchill --max-record-size 10000000 long.csv >out 2>err || status=$?
[[ "$status" == 1 ]] || e2e_fail "a record of 5 MB under --max-record-size 10000000: exit status $status, not 1"
expect_file "a record of 5 MB under --max-record-size 10000000, standard error" err 'skyreckon: 1 of 5 records has an error; see the windchill_error column
'
"$python" - long.csv out <<'PY' || e2e_fail "a record of 5 MB under --max-record-size 10000000: the output is not the input with its results"
import csv, sys
csv.field_size_limit(1 << 30)
rows_in = list(csv.reader(open(sys.argv[1], newline='')))
rows_out = list(csv.reader(open(sys.argv[2], newline='')))
assert len(rows_out) == len(rows_in), (len(rows_in), len(rows_out))
for row_in, row_out in zip(rows_in[1:-1], rows_out[1:-1]):
    assert row_out[:4] == row_in, row_out[:3]
    assert row_out[4] and row_out[5] and row_out[6] == '', row_out[4:]
assert rows_out[2][4:] == ['37.41', '3.01', ''], rows_out[2][4:]
assert rows_out[-1] == rows_in[-1] + ['', '', 'long.csv:6:3: wind_mph "-5": a wind speed must not be negative'], rows_out[-1]
PY

# Stray quotes in the middle of a log: an error row each, with the place of the field; the
# fields as Python's csv module reads the same bytes; every record after them kept.
printf '%s\n' 'station,temperature_f,wind_mph,note' 'A,50,10,ok' '10,5,ab"c,x' 'B,40,20,"fine, quoted"' \
  '"abc"def,30,5,y' 'C,30,5,"said ""so"""' 'D,20,5,"ab"c' 'E,10,5,last' >stray.csv
status=0
"$binary" windchill stray.csv >out 2>err || status=$?
[[ "$status" == 1 ]] || e2e_fail "stray quotes: exit status $status, not 1"
expect_file "stray quotes, standard error" err 'skyreckon: 3 of 7 records have an error; see the windchill_error column
'
"$python" - stray.csv out <<'PY' || e2e_fail "stray quotes: the output does not hold what Python's csv module reads
$(cat out)"
import csv, sys
rows_in = list(csv.reader(open(sys.argv[1], newline='')))
rows_out = list(csv.reader(open(sys.argv[2], newline='')))
assert len(rows_out) == len(rows_in), (len(rows_in), len(rows_out))
assert rows_out[0] == rows_in[0] + ['windchill_f', 'windchill_c', 'windchill_error'], rows_out[0]
stray = {3: 3, 5: 1, 7: 4}  # line: field (1-based) of the stray quote
for line, (row_in, row_out) in enumerate(zip(rows_in, rows_out), start=1):
    assert row_out[:4] == row_in, (line, row_in, row_out)
    if line == 1:
        continue
    if line in stray:
        assert row_out[4:6] == ['', ''], (line, row_out)
        assert row_out[6] == 'stray.csv:%d:%d: a quote inside an unquoted field; the fields are read with the quote as a plain character' % (line, stray[line]), (line, row_out[6])
    else:
        assert row_out[4] and row_out[5] and row_out[6] == '', (line, row_out)
# What Python reads, spelled out, so that the comparison above cannot pass on two wrong readings.
assert rows_in[2][2] == 'ab"c' and rows_in[4][0] == 'abcdef' and rows_in[6][3] == 'abc', rows_in
PY
# In the header, a stray quote leaves no way to name the columns: status 2 with the place.
for header in 'temperature_f,wi"nd_mph,note' 'temperature_f,"wind"_mph,note'; do
  printf '%s\n50,10,x\n' "$header" >stray_header.csv
  status=0
  "$binary" windchill stray_header.csv >out 2>err || status=$?
  [[ "$status" == 2 ]] || e2e_fail "a stray quote in the header $header: exit status $status, not 2"
  expect_file "a stray quote in the header $header" err 'skyreckon: stray_header.csv:1:2: a quote inside an unquoted field of the header; quote the whole field, doubling its quotes
'
  [[ ! -s out ]] || e2e_fail "a stray quote in the header $header: standard output holds $(cat out)"
done

# A line end split across two reads from a pipe: CR at the end of one, LF at the start of the
# next. The lines keep their numbers, so the refused record is named on line 3.
status=0
{ printf 'temperature_f,wind_mph\r'; sleep 0.4; printf '\n50,10\r'; sleep 0.4; printf '\n1,-6\r\n'; } |
  "$binary" windchill >out 2>err || status=$?
[[ "$status" == 1 ]] || e2e_fail "a CR LF split across reads: exit status $status, not 1"
expect_file "a CR LF split across reads" out 'temperature_f,wind_mph,windchill_f,windchill_c,windchill_error
50,10,40.52,4.73,
1,-6,,,"standard input:3:2: wind_mph ""-6"": a wind speed must not be negative"
'

# A field holding a lone carriage return (or a line feed, or CR LF) is written quoted: the
# output reads back as one record per input record, with the field as it was.
printf 'temperature_f,wind_mph,note\n50,10,"a\rb"\n40,10,"c\nd"\n30,10,"e\r\nf"\n20,10,"\rg\r"\n' >cr.csv
"$binary" windchill cr.csv >out 2>err || e2e_fail "fields with line ends: exit status $?"
"$python" - cr.csv out <<'PY' || e2e_fail "fields with line ends: the output does not read back as written: $(od -c out | head -20)"
import csv, sys
rows_in = list(csv.reader(open(sys.argv[1], newline='')))
rows_out = list(csv.reader(open(sys.argv[2], newline='')))
assert [r[2] for r in rows_in[1:]] == ['a\rb', 'c\nd', 'e\r\nf', '\rg\r'], rows_in
assert len(rows_out) == len(rows_in), rows_out
for row_in, row_out in zip(rows_in, rows_out):
    assert row_out[:3] == row_in, (row_in, row_out)
PY
grep -qF "$(printf '50,10,"a\rb",')" out || e2e_fail "the field with a lone CR is not quoted: $(od -c out | head -20)"

# Characters that show nothing, in a field that is not a number: the error column shows them
# escaped, code points as \u{XXXX} and bytes that are not UTF-8 as \xNN.
printf 'temperature_f,wind_mph\n\xef\xbb\xbf50,10\n5\xe2\x80\x8b0,10\n50\xc2\xa0,10\n5\xff0,10\n5\x010,10\n' >invisible.csv
status=0
"$binary" windchill invisible.csv >out 2>err || status=$?
[[ "$status" == 1 ]] || e2e_fail "invisible characters: exit status $status, not 1"
"$python" - out <<'PY' || e2e_fail "invisible characters: the error column does not escape them: $(cat -v out)"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8', errors='surrogateescape')))
errors = [row[-1] for row in rows[1:]]
expected = ['invisible.csv:%d:1: temperature_f: "%s" is not a number' % (line, text) for line, text in
            [(2, r'\u{FEFF}50'), (3, r'5\u{200B}0'), (4, r'50\u{00A0}'), (5, r'5\xFF0'), (6, r'5\u{0001}0')]]
assert errors == expected, errors
PY
e2e_pass
