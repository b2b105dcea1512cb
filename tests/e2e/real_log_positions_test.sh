#!/usr/bin/env bash
# --no-header: the archive's records without their header, the readings mapped by position
# (from 1), by --column or a mapping file. No header goes out; each record keeps its bytes and
# gets the figures the named run gives it; messages call a column by its position. A position
# the records lack, a name where a position belongs and a record of another width than the
# first are refused in words that say so.
source "$(dirname "$0")/lib.sh"

binary="$1"
[[ -x "$binary" ]] || e2e_fail "no program at $binary"
fixtures="$(cd "$(dirname "$0")/fixtures" && pwd)"
log="$fixtures/archive_download.csv"
mapping="$fixtures/archive_download.columns"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"

# The archive's records alone: tmpf is column 3, dwpf 4, relh 5, sknt 6, of 11.
grep -v '^#' "$log" | tail -n +2 >"$E2E_DIR/records.csv"
records="$(wc -l <"$E2E_DIR/records.csv")"

# Each calculator by position against the same calculator by name: the same lines but the
# header, with positions for names in the notes of missing readings.
check() {  # CALCULATOR "NAME=POSITION ..." QUANTITY_UNIT=POSITION...
  local calculator="$1" renames="$2"
  shift 2
  local -a pairs=()
  local pair
  for pair in "$@"; do pairs+=(--column "$pair"); done
  "$binary" "$calculator" --columns "$mapping" --na M --comment '#' "$log" 2>/dev/null | tail -n +2 >"$E2E_DIR/named"
  local rename
  for rename in $renames; do
    sed -i -E "/missing reading: /s/(: |, )${rename%=*}(,|\"|\$)/\1column ${rename#*=}\2/g" "$E2E_DIR/named"
  done
  "$binary" "$calculator" --no-header --na M "${pairs[@]}" "$E2E_DIR/records.csv" >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  local status=$?
  [[ "$status" == 0 ]] || e2e_fail "$calculator by position: status $status"
  [[ "$(wc -l <"$E2E_DIR/out")" == "$records" ]] || e2e_fail "$calculator by position: $(wc -l <"$E2E_DIR/out") lines for $records records"
  cmp -s "$E2E_DIR/out" "$E2E_DIR/named" ||
    e2e_fail "$calculator by position differs from by name:
$(diff "$E2E_DIR/out" "$E2E_DIR/named")"
  grep -q 'missing reading: column ' "$E2E_DIR/out" || e2e_fail "$calculator by position: no missing reading named by its position"
}
check windchill "tmpf=3 sknt=6" temperature_f=3 wind_kt=6
check relative-humidity "tmpf=3 dwpf=4" temperature_f=3 dew_point_f=4
check temperature-humidity "tmpf=3 relh=5" temperature_f=3 relative_humidity_pct=5

# A mapping file of positions, beside a constant; the results alone with columns kept by position.
printf '# positions\ntemperature_f=3\n' >"$E2E_DIR/positions.columns"
"$binary" windchill --no-header --na M --columns "$E2E_DIR/positions.columns" --wind-kt 10 --results-only --keep 2,1 \
  "$E2E_DIR/records.csv" >"$E2E_DIR/out" 2>"$E2E_DIR/err" || e2e_fail "positions from a file: status $?"
[[ "$(head -n 2 "$E2E_DIR/out")" == "2024-01-12 05:54,DSM,$("$binary" windchill --temperature-f 12.00 --wind-kt 10 --csv | tail -n 1 | cut -d, -f3-)
2024-01-12 06:54,DSM,,,missing reading: column 3" ]] || e2e_fail "positions from a file, results only: $(head -n 2 "$E2E_DIR/out")"

# Refusals: status 2 and nothing written, or status 1 and the record's note.
refused() {  # WHAT EXPECTED-STATUS EXPECTED-STANDARD-ERROR ARGUMENT...
  local what="$1" expected_status="$2" expected_error="$3"
  shift 3
  "$binary" windchill --no-header --na M "$@" "$E2E_DIR/records.csv" >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  local status=$?
  [[ "$status" == "$expected_status" ]] || e2e_fail "$what: status $status"
  [[ "$(cat "$E2E_DIR/err")" == "$expected_error" ]] || e2e_fail "$what: standard error holds '$(cat "$E2E_DIR/err")'"
  [[ "$status" != 2 || ! -s "$E2E_DIR/out" ]] || e2e_fail "$what: records written: $(head -n 1 "$E2E_DIR/out")"
}
where="skyreckon: $E2E_DIR/records.csv:1"
refused "a position past the last column" 2 "$where: --column wind_kt=12: the records have no column \"12\" (they have 11)" \
  --column temperature_f=3 --column wind_kt=12
refused "position 0" 2 "$where: --column wind_kt=0: the records have no column \"0\" (they have 11)" \
  --column temperature_f=3 --column wind_kt=0
refused "a name for a position" 2 "$where: --column temperature_f=tmpf: the records have no column \"tmpf\" (they have 11)" \
  --column temperature_f=tmpf --column wind_kt=6
refused "nothing mapped" 2 "$where: no column for the air temperature; the records have no header, so map one by its position, e.g. --column temperature_f=1
$where: no column for the wind speed; the records have no header, so map one by its position, e.g. --column wind_mph=1"

# A record narrower or wider than the first: an error in that record, the others go on.
{ head -n 2 "$E2E_DIR/records.csv"; echo 'DSM,2024-01-12 13:54,30.00'; echo 'DSM,2024-01-12 14:54,30.00,1,2,3,4,5,6,7,8,extra'; } >"$E2E_DIR/uneven.csv"
"$binary" windchill --no-header --na M --column temperature_f=3 --column wind_kt=6 "$E2E_DIR/uneven.csv" >"$E2E_DIR/out" 2>"$E2E_DIR/err"
status=$?
[[ "$status" == 1 ]] || e2e_fail "records of other widths: status $status"
[[ "$(tail -n 2 "$E2E_DIR/out")" == "DSM,2024-01-12 13:54,30.00,,,,,,,,,,,$E2E_DIR/uneven.csv:3: 3 fields where the first record has 11
DSM,2024-01-12 14:54,30.00,1,2,3,4,5,6,7,8,,,\"$E2E_DIR/uneven.csv:4: 12 fields where the first record has 11; the fields beyond: \"\"extra\"\"\"" ]] ||
  e2e_fail "records of other widths: $(tail -n 2 "$E2E_DIR/out")"
e2e_pass
