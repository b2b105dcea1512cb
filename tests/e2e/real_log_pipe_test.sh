#!/usr/bin/env bash
# Calculators chained in a pipe, each reading what the one before wrote:
# - relative-humidity into temperature-humidity over the archive's download: the second reads
#   the first's relative_humidity_pct by its name, and a record the first could not work out
#   is a missing reading for the second, not an error;
# - air-properties into windchill, which both write windchill_f and windchill_c: without
#   --prefix the second refuses the input (status 2, both columns and --prefix named, nothing
#   written); with it, the second's windchill is the first's;
# - tab-separated records in and out (-t, and -d tab alike), a comma in a field left bare;
# - numbers with a decimal comma between semicolons (--decimal-comma -d ';'), through the
#   same chain, each figure the one the options give.
source "$(dirname "$0")/lib.sh"
set -o pipefail

binary="$1"
[[ -x "$binary" ]] || e2e_fail "no program at $binary"
fixtures="$(cd "$(dirname "$0")/fixtures" && pwd)"
log="$fixtures/archive_download.csv"
mapping="$fixtures/archive_download.columns"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"

# A field as written, unquoted.
unquoted() {
  local field="$1"
  if [[ "$field" == \"*\" ]]; then
    field="${field:1:${#field}-2}"
    field="${field//\"\"/\"}"
  fi
  printf '%s' "$field"
}

# --- relative-humidity | temperature-humidity over the archive's download.
"$binary" relative-humidity --columns "$mapping" --na M --comment '#' "$log" 2>"$E2E_DIR/err1" >"$E2E_DIR/first" ||
  e2e_fail "relative-humidity alone: status $?"
"$binary" relative-humidity --columns "$mapping" --na M --comment '#' "$log" 2>"$E2E_DIR/err1" |
  "$binary" temperature-humidity --column temperature_f=tmpf --na M >"$E2E_DIR/chain" 2>"$E2E_DIR/err2"
statuses="${PIPESTATUS[*]}"
[[ "$statuses" == "0 0" ]] || e2e_fail "the chain's statuses are $statuses: $(cat "$E2E_DIR/err1" "$E2E_DIR/err2")"
mapfile -t records < <(grep -v '^#' "$log")
mapfile -t first <"$E2E_DIR/first"
mapfile -t chain <"$E2E_DIR/chain"
((${#chain[@]} == ${#records[@]} && ${#first[@]} == ${#records[@]})) ||
  e2e_fail "the chain wrote ${#chain[@]} lines and the first calculator ${#first[@]} for ${#records[@]}"
[[ "${chain[0]}" == "${first[0]},thi_f,temperature_humidity_error" ]] || e2e_fail "the chain's header is '${chain[0]}'"
missing=0
for ((at = 1; at < ${#records[@]}; at++)); do
  record="${records[$at]}" line="${first[$at]}" out="${chain[$at]}"
  [[ "$line" == "$record,"* ]] || e2e_fail "record $at: relative-humidity did not keep the record: '$line'"
  [[ "$out" == "$line,"* ]] || e2e_fail "record $at: temperature-humidity did not keep its input: '$out'"
  written="${line#"$record,"}" added="${out#"$line,"}"
  rh="${written%%,*}" error="$(unquoted "${written#*,}")"
  thi="${added%%,*}" thi_error="$(unquoted "${added#*,}")"
  tmpf="$(cut -d, -f3 <<<"$record")"
  if [[ -n "$error" ]]; then
    missing=$((missing + 1))
    [[ "$error" == "missing reading: "* && -z "$rh" ]] || e2e_fail "record $at: relative-humidity wrote '$rh' and '$error'"
    expected="missing reading: relative_humidity_pct"
    [[ "$tmpf" == M ]] && expected="missing reading: tmpf, relative_humidity_pct"
    [[ -z "$thi" && "$thi_error" == "$expected" ]] || e2e_fail "record $at: temperature-humidity wrote '$thi' and '$thi_error'"
    continue
  fi
  [[ -z "$thi_error" ]] || e2e_fail "record $at: temperature-humidity: $thi_error"
  alone="$("$binary" temperature-humidity --temperature-f="$tmpf" --relative-humidity-pct="$rh")"
  [[ "$alone" == "T.H.I.  "*" $thi" ]] || e2e_fail "record $at: the chain gives $thi from $tmpf F and $rh %; the options give '$alone'"
done
((missing == 4)) || e2e_fail "$missing records miss a reading after relative-humidity, not 4"
[[ "$(cat "$E2E_DIR/err2")" == "skyreckon: 4 of 18 records have a missing reading" ]] ||
  e2e_fail "temperature-humidity's standard error holds '$(cat "$E2E_DIR/err2")'"

# --- air-properties | windchill: both write windchill_f and windchill_c.
cat >"$E2E_DIR/station.csv" <<'CSV'
site,elevation_ft,temperature_f,indoor_temperature_f,wind_mph,station_pressure_in,relative_humidity_pct,note
Ridge,958,20,68,15,28.90,60,"gusty, ""drifting"""
Ridge,958,35,70,5,29.10,80,
Ridge,958,-4,66,30,29.20,70,calm later
CSV
"$binary" air-properties "$E2E_DIR/station.csv" >"$E2E_DIR/air" || e2e_fail "air-properties alone: status $?"
"$binary" air-properties "$E2E_DIR/station.csv" | "$binary" windchill >"$E2E_DIR/out" 2>"$E2E_DIR/err"
status="${PIPESTATUS[1]}"
[[ "$status" == 2 ]] || e2e_fail "windchill after air-properties without --prefix: status $status"
[[ ! -s "$E2E_DIR/out" ]] || e2e_fail "windchill wrote records without --prefix: $(head -n 2 "$E2E_DIR/out")"
air_header="$(head -n 1 "$E2E_DIR/air")"
f_at="$(tr ',' '\n' <<<"$air_header" | grep -nx windchill_f | cut -d: -f1)"
c_at="$(tr ',' '\n' <<<"$air_header" | grep -nx windchill_c | cut -d: -f1)"
[[ "$(cat "$E2E_DIR/err")" == "skyreckon: standard input:1:$f_at: column windchill_f of the input has the name of a column that windchill writes; give --prefix PREFIX to write the results as PREFIXwindchill_f and the like
skyreckon: standard input:1:$c_at: column windchill_c of the input has the name of a column that windchill writes; give --prefix PREFIX to write the results as PREFIXwindchill_c and the like" ]] ||
  e2e_fail "windchill without --prefix said '$(cat "$E2E_DIR/err")'"

"$binary" air-properties "$E2E_DIR/station.csv" | "$binary" windchill --prefix wc_ >"$E2E_DIR/out" 2>"$E2E_DIR/err"
statuses="${PIPESTATUS[*]}"
[[ "$statuses" == "0 0" ]] || e2e_fail "air-properties | windchill --prefix wc_: statuses $statuses: $(cat "$E2E_DIR/err")"
[[ ! -s "$E2E_DIR/err" ]] || e2e_fail "windchill --prefix wc_ said '$(cat "$E2E_DIR/err")'"
mapfile -t stations <"$E2E_DIR/station.csv"
mapfile -t air <"$E2E_DIR/air"
mapfile -t out <"$E2E_DIR/out"
((${#out[@]} == 4)) || e2e_fail "air-properties | windchill --prefix wc_ wrote ${#out[@]} lines"
[[ "${out[0]}" == "$air_header,wc_windchill_f,wc_windchill_c,wc_windchill_error" ]] || e2e_fail "the prefixed header is '${out[0]}'"
for at in 1 2 3; do
  [[ "${out[$at]}" == "${air[$at]},"* ]] || e2e_fail "record $at: air-properties' record is not kept: '${out[$at]}'"
  # air-properties' results, after the 8 columns of its input: numbers, words and no quotes.
  IFS=, read -r -a results <<<"${air[$at]#"${stations[$at]},"}"
  theirs="${results[f_at - 9]},${results[c_at - 9]},"
  [[ "${out[$at]#"${air[$at]},"}" == "$theirs" ]] ||
    e2e_fail "record $at: windchill wrote '${out[$at]#"${air[$at]},"}' after air-properties' windchill $theirs"
done

# --- Tab-separated records, in and out: a comma in a field needs no quotes, a quote still does.
printf 'station\tvalid\ttmpf\tdwpf\tremarks\n' >"$E2E_DIR/in.tsv"
printf 'DSM\t2024-01-12 05:54\t12.00\t3.00\tAO2, BLSN\n' >>"$E2E_DIR/in.tsv"
printf 'DSM\t2024-01-12 06:54\tM\t2.00\t"a ""quoted"" remark"\n' >>"$E2E_DIR/in.tsv"
printf 'DSM\t2024-07-15 19:54\t95.00\t75.92\t\n' >>"$E2E_DIR/in.tsv"
"$binary" relative-humidity -t --na M --column temperature_f=tmpf --column dew_point_f=dwpf "$E2E_DIR/in.tsv" \
  2>"$E2E_DIR/err" | "$binary" temperature-humidity -t --na M --column temperature_f=tmpf >"$E2E_DIR/out.tsv" 2>>"$E2E_DIR/err"
statuses="${PIPESTATUS[*]}"
[[ "$statuses" == "0 0" ]] || e2e_fail "the tab-separated chain: statuses $statuses: $(cat "$E2E_DIR/err")"
tab=$'\t'
expected="station${tab}valid${tab}tmpf${tab}dwpf${tab}remarks${tab}relative_humidity_pct${tab}relative_humidity_error${tab}thi_f${tab}temperature_humidity_error
DSM${tab}2024-01-12 05:54${tab}12.00${tab}3.00${tab}AO2, BLSN${tab}RH1${tab}${tab}THI1${tab}
DSM${tab}2024-01-12 06:54${tab}M${tab}2.00${tab}\"a \"\"quoted\"\" remark\"${tab}${tab}missing reading: tmpf${tab}${tab}missing reading: tmpf, relative_humidity_pct
DSM${tab}2024-07-15 19:54${tab}95.00${tab}75.92${tab}${tab}RH3${tab}${tab}THI3${tab}"
for row in 1 3; do
  if [[ "$row" == 1 ]]; then t=12.00 d=3.00; else t=95.00 d=75.92; fi
  rh="$("$binary" relative-humidity --temperature-f "$t" --dew-point-f "$d" --csv | tail -n 1 | cut -d, -f3)"
  thi="$("$binary" temperature-humidity --temperature-f "$t" --relative-humidity-pct "$rh" --csv | tail -n 1 | cut -d, -f3)"
  expected="${expected/RH$row/$rh}"
  expected="${expected/THI$row/$thi}"
done
[[ "$(cat "$E2E_DIR/out.tsv")" == "$expected" ]] ||
  e2e_fail "the tab-separated chain wrote:
$(cat -A "$E2E_DIR/out.tsv")
expected:
$(cat -A <<<"$expected")"
"$binary" relative-humidity -d tab --na M --column temperature_f=tmpf --column dew_point_f=dwpf "$E2E_DIR/in.tsv" \
  2>/dev/null | "$binary" temperature-humidity -d '\t' --na M --column temperature_f=tmpf 2>/dev/null |
  cmp -s - "$E2E_DIR/out.tsv" || e2e_fail "-d tab and -d '\\t' write otherwise than -t"

# --- A decimal comma between semicolons, in and out, through the same chain.
cat >"$E2E_DIR/in.ssv" <<'SSV'
station;valid;tmpf;dwpf;remarks
DSM;2024-01-12 05:54;12,5;3,25;"AO2; BLSN, 1,5 m"
DSM;2024-01-12 09:54;-2,02;-11,92;
DSM;2024-07-15 19:54;95;75,92;"""TS"""
SSV
"$binary" relative-humidity -d ';' --decimal-comma --column temperature_f=tmpf --column dew_point_f=dwpf "$E2E_DIR/in.ssv" |
  "$binary" temperature-humidity -d ';' --decimal-comma --column temperature_f=tmpf >"$E2E_DIR/out.ssv" 2>"$E2E_DIR/err"
statuses="${PIPESTATUS[*]}"
[[ "$statuses" == "0 0" ]] || e2e_fail "the decimal-comma chain: statuses $statuses: $(cat "$E2E_DIR/err")"
mapfile -t out <"$E2E_DIR/out.ssv"
mapfile -t in <"$E2E_DIR/in.ssv"
[[ "${out[0]}" == "${in[0]};relative_humidity_pct;relative_humidity_error;thi_f;temperature_humidity_error" ]] ||
  e2e_fail "the decimal-comma header is '${out[0]}'"
for at in 1 2 3; do
  t="$(cut -d';' -f3 <<<"${in[$at]}")" d="$(cut -d';' -f4 <<<"${in[$at]}")"
  # The same readings written with a point, as options, then their figures with a comma.
  rh="$("$binary" relative-humidity --temperature-f="${t/,/.}" --dew-point-f="${d/,/.}" --csv | tail -n 1 | cut -d, -f3)"
  thi="$("$binary" temperature-humidity --temperature-f="${t/,/.}" --relative-humidity-pct="$rh" --csv | tail -n 1 | cut -d, -f3)"
  [[ "${out[$at]}" == "${in[$at]};${rh/./,};;${thi/./,};" ]] ||
    e2e_fail "record $at: '${out[$at]}', not the options' figures ${rh/./,} and ${thi/./,}"
  one="$("$binary" relative-humidity -d ';' --decimal-comma --temperature-f="$t" --dew-point-f="$d" --csv | tail -n 1)"
  [[ "$one" == "$t;$d;${rh/./,};" ]] || e2e_fail "record $at: the options with a decimal comma give '$one'"
done
# A point is no decimal mark then; and a comma needs a delimiter other than the comma.
printf 'tmpf;dwpf\n12.5;3,25\n' | "$binary" relative-humidity -d ';' --decimal-comma --column temperature_f=tmpf \
  --column dew_point_f=dwpf >"$E2E_DIR/out" 2>"$E2E_DIR/err"
[[ $? == 1 ]] || e2e_fail "a point in a decimal-comma record: status not 1"
[[ "$(tail -n 1 "$E2E_DIR/out")" == '12.5;3,25;;"standard input:2:1: tmpf: ""12.5"" is not a number"' ]] ||
  e2e_fail "a point in a decimal-comma record: '$(tail -n 1 "$E2E_DIR/out")'"
"$binary" relative-humidity --decimal-comma "$E2E_DIR/in.ssv" >"$E2E_DIR/out" 2>"$E2E_DIR/err"
[[ $? == 2 && ! -s "$E2E_DIR/out" ]] || e2e_fail "--decimal-comma with the comma as delimiter: not refused"
[[ "$(head -n 1 "$E2E_DIR/err")" == "skyreckon: --decimal-comma: numbers written 12,5 need another delimiter than the comma; give -d ';' or -t" ]] ||
  e2e_fail "--decimal-comma with the comma as delimiter said '$(cat "$E2E_DIR/err")'"
e2e_pass
