#!/usr/bin/env bash
# What the command line's results hold, where a wrong answer once hid: a reading of 16 digits,
# and one on a halfway point between two held values, read back exactly through a field that
# shows the reading itself (the T.H.I. at 100 % humidity is the temperature, the windchill at
# no wind is the temperature below 91.4 F, the air properties report the wind); a record whose
# report stops at a fault has every result field empty beside the fault; and the exit status
# still counts an earlier record with an error when the reader of the output goes away.
source "$(dirname "$0")/lib.sh"
set -o pipefail

binary="$(realpath "$1")"
[[ -x "$binary" ]] || e2e_fail "no program at $1"
# The interpreter itself, not a wrapper that finds it on each start.
python="$("${PYTHON3:-python3}" -c 'import sys; print(sys.executable)')" || e2e_fail "no python3 to read CSV with"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"
cd "$E2E_DIR" || e2e_fail "no folder $E2E_DIR"

# column NAME FILE: the field of that column in each record of a CSV file, a line each.
column() {
  "$python" -c 'import csv, sys
rows = list(csv.reader(open(sys.argv[2], newline="")))
at = rows[0].index(sys.argv[1])
print("\n".join(row[at] for row in rows[1:]))' "$1" "$2"
}

# expect_column WHAT NAME EXPECTED ARGUMENTS...: the program's CSV output on the arguments
# holds EXPECTED (one line per record) in the column NAME.
expect_column() {
  local what="$1" name="$2" expected="$3"
  shift 3
  "$binary" "$@" >out 2>err || e2e_fail "$what: exit status $?"
  local got
  got="$(column "$name" out)" || e2e_fail "$what: no column $name in $(head -c 300 out)"
  [[ "$got" == "$expected" ]] || e2e_fail "$what: $name holds '$got', not '$expected'"
}

# Readings given as options and read from a log, as --full-digits shows the value held (the
# nearest float) and as the report field shows it to two decimals. .1234567890123456 has 16
# digits after the point; 239602.0078125 lies halfway between the floats 239602 and
# 239602.015625, and rounds to the even one, 239602.
air=(--elevation-ft 0 --temperature-f 50 --indoor-temperature-f 50 --station-pressure-in 30 --relative-humidity-pct 50)
while read -r value held shown; do
  expect_column "the T.H.I. of $value at 100 %" thi_f "$held" \
    temperature-humidity --temperature-f "$value" --relative-humidity-pct 100 --csv --full-digits
  expect_column "the T.H.I. of $value at 100 %, to two decimals" thi_f "$shown" \
    temperature-humidity --temperature-f "$value" --relative-humidity-pct 100 --csv
  printf 'temperature_f,relative_humidity_pct\n%s,100\n' "$value" >thi.csv
  expect_column "the T.H.I. of $value at 100 %, from a log" thi_f "$held" temperature-humidity --full-digits thi.csv
  # The windchill at no wind shows temperatures below 91.4 F unchanged.
  case "$value" in
    239602*) ;;
    *) expect_column "the windchill of $value at no wind" windchill_f "$held" \
         windchill --temperature-f "$value" --wind-mph 0 --csv --full-digits ;;
  esac
  case "$value" in
    -*) ;;  # no wind speed is negative
    *)
      expect_column "the air properties' wind of $value" report_wind_mph "$held" \
        air-properties "${air[@]}" --wind-mph "$value" --csv --full-digits
      expect_column "the air properties' wind of $value, to two decimals" report_wind_mph "$shown" \
        air-properties "${air[@]}" --wind-mph "$value" --csv
      printf 'wind_mph\n%s\n' "$value" >wind.csv
      expect_column "the air properties' wind of $value, from a log" report_wind_mph "$shown" \
        air-properties "${air[@]}" wind.csv
      ;;
  esac
done <<'TABLE'
.1234567890123456 0.12345679 0.12
-.1234567890123456 -0.12345679 -0.12
1.234567890123456 1.2345679 1.23
.123456789012345 0.12345679 0.12
239602.0078125 239602 239602.00
239602.007812500 239602 239602.00
239602.00781250 239602 239602.00
TABLE

# A fault that stops the air properties' report (a station pressure of 0) leaves every result
# field of its row empty beside the fault, with today's figures and without, between rows
# that have their results.
printf '%s\n' 'elevation_ft,temperature_f,indoor_temperature_f,wind_mph,station_pressure_in,relative_humidity_pct' \
  '0,50,50,10,30,50' '0,50,50,10,0,50' '0,60,55,5,29.5,70' >pressure.csv
for modern in "" --modern; do
  what="a station pressure of 0${modern:+ with $modern}"
  status=0
  # shellcheck disable=SC2086  # no option is no word
  "$binary" air-properties $modern pressure.csv >out 2>err || status=$?
  [[ "$status" == 1 ]] || e2e_fail "$what: exit status $status, not 1"
  "$python" - out <<'PY' || e2e_fail "$what: the row is not as it must be: $(cat out)"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='')))
header, rows = rows[0], rows[1:]
inputs = 6
assert len(rows) == 3, rows
assert header[-1] == 'air_properties_error', header
for good in rows[0], rows[2]:
    assert good[-1] == '' and all(good[inputs:-1][:30]), good
faulty = rows[1]
assert faulty[:inputs] == ['0', '50', '50', '10', '0', '50'], faulty
assert faulty[-1].startswith('pressure.csv:3: '), faulty[-1]
empty = [header[at] for at in range(inputs, len(header) - 1) if faulty[at] != '']
assert not empty, 'results beside the fault: %s' % empty
PY
done

# The reader of the output goes away after a record with an error: the status is still 1.
awk 'BEGIN { print "temperature_f,wind_mph"; print "50,-1"
             for (i = 0; i < 200000; i++) printf "%d,%d\n", i % 90 - 40, i % 50 }' >many.csv
for source in file standard-input; do
  if [[ "$source" == file ]]; then
    "$binary" windchill many.csv 2>err | head -n 3 >out
  else
    "$binary" windchill <many.csv 2>err | head -n 3 >out
  fi
  statuses=("${PIPESTATUS[@]}")
  [[ "${statuses[0]}" == 1 ]] || e2e_fail "$source into head: exit status ${statuses[0]}, not 1"
  [[ "$(sed -n 2p out)" == 50,-1,,,* ]] || e2e_fail "$source into head: head read $(cat out)"
done
e2e_pass
