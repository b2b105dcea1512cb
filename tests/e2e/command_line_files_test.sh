#!/usr/bin/env bash
# CSV files through the command line: every row back with its results or its error, the other
# columns untouched; files read in order under one header; a file that is missing or whose
# header names no column for a reading stops the run with status 2 and says where. A missing
# reading is no error: its record says which, and the summary counts it apart.
source "$(dirname "$0")/lib.sh"

binary="$(realpath "$1")"
[[ -x "$binary" ]] || e2e_fail "no program at $1"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"
cd "$E2E_DIR" || e2e_fail "no folder $E2E_DIR"

# expect_run WHAT STATUS EXPECTED-OUTPUT EXPECTED-ERROR ARGUMENTS...: the program on the
# arguments, standard input from the file stdin.csv when there is one.
expect_run() {
  local what="$1" status="$2" out="$3" err="$4"
  shift 4
  local got=0
  if [[ -f stdin.csv ]]; then "$binary" "$@" <stdin.csv >out.csv 2>err || got=$?
  else "$binary" "$@" </dev/null >out.csv 2>err || got=$?; fi
  [[ "$got" == "$status" ]] || e2e_fail "$what: exit status $got, not $status"
  printf '%s' "$out" >expected.csv
  cmp -s expected.csv out.csv || e2e_fail "$what: the output differs from the expected:
$(diff expected.csv out.csv)"
  [[ "$(cat err)" == "$err" ]] || e2e_fail "$what: standard error holds '$(cat err)', not '$err'"
  rm -f stdin.csv
}

# Quoted fields (a comma, doubled quotes) come back quoted; a refused reading and a short row
# each get their own error, an empty field its missing reading, and the other rows their results.
cat >windchill.csv <<'CSV'
station,temperature_f,wind_mph,note
"Ridge, north",20,15,clear
Valley,50,0,"said ""calm"""
Harbour,-10,30,
Pass,40,-5,gusty
Camp,,10,
Shore,35,12
CSV
expect_run "windchill file" 1 'station,temperature_f,wind_mph,note,windchill_f,windchill_c,windchill_error
"Ridge, north",20,15,clear,-4.44,-20.24,
Valley,50,0,"said ""calm""",50.00,10.00,
Harbour,-10,30,,-62.94,-52.75,
Pass,40,-5,gusty,,,"windchill.csv:5:3: wind_mph ""-5"": a wind speed must not be negative"
Camp,,10,,,,missing reading: temperature_f
Shore,35,12,,,,windchill.csv:7: 3 fields where the header has 4
' 'skyreckon: 1 of 6 records has a missing reading; 2 have an error; see the windchill_error column' windchill windchill.csv

# Columns in any order and in other units; a file, then standard input, under one header.
printf 'dew_point_c,site,temperature_c\n10,a,20\n' >first.csv
printf 'dew_point_c,site,temperature_c\r\n30,"b",30\r\n\r\n-5,c,25\r\n' >stdin.csv
expect_run "relative humidity, two inputs" 0 'dew_point_c,site,temperature_c,relative_humidity_pct,relative_humidity_error
10,a,20,51.90,
30,b,30,100.00,
-5,c,25,13.06,
' '' relative-humidity first.csv -

# What makes the input unusable: the message names the file, and the line where it has one.
printf 'station,temperature_f\nA,50\n' >no_wind.csv
printf 'station,wind_mph,temperature_f\nA,5,50\n' >other_order.csv
printf 'temperature_f,wind_mph,windchill_f\n50,5,1\n' >clash.csv
printf 'temperature_f,wind_mph,station\n50,5,"open\n40,5,x\n' >open_quote.csv
expect_run "missing file" 2 '' 'skyreckon: absent.csv: cannot open: No such file or directory' \
  windchill absent.csv
expect_run "no wind column" 2 '' \
  'skyreckon: no_wind.csv:1: no column for the wind speed; name one of: wind_mph, wind_kmh, wind_kt' \
  windchill no_wind.csv
expect_run "no temperature column" 2 '' \
  'skyreckon: no_wind.csv:1: no column for the dew point; name one of: dew_point_f, dew_point_c' \
  relative-humidity no_wind.csv
expect_run "a result column in the input" 2 '' \
  'skyreckon: clash.csv:1:3: column windchill_f of the input has the name of a column that windchill writes; give --prefix PREFIX to write the results as PREFIXwindchill_f and the like' \
  windchill clash.csv
expect_run "header of a later file differs" 2 'station,temperature_f,wind_mph,note,windchill_f,windchill_c,windchill_error
"Ridge, north",20,15,clear,-4.44,-20.24,
' 'skyreckon: other_order.csv:1: the header differs from that of the first file' \
  windchill <(head -n 2 windchill.csv) other_order.csv
expect_run "a quote left open" 2 'temperature_f,wind_mph,station,windchill_f,windchill_c,windchill_error
' 'skyreckon: open_quote.csv:2:3: a quoted field that is not closed before the end of the input' \
  windchill open_quote.csv
expect_run "empty input" 2 '' 'skyreckon: standard input: no header row' windchill -
e2e_pass
