#!/usr/bin/env bash
# An archive's download as it comes (fixtures/archive_download.csv: its own column names,
# comment lines before the header, M for a missing reading, T for a trace of precipitation,
# remarks with commas and quotes) through every calculator its columns can feed, with the one
# mapping file fixtures/archive_download.columns and --na M:
#   windchill from tmpf and sknt, relative-humidity from tmpf and dwpf, temperature-humidity
#   from tmpf and relh.
# For each: exit status 0, every record kept in order with its own bytes in front, each record
# that misses a reading says which, in the error column, and every figure is the one that the
# same readings give as options, as a --csv record and in the text report.
# air-properties is left out: it reads the station pressure and the indoor temperature, and
# the archive has neither (alti is the altimeter setting, mslp the sea-level pressure). That the
# mapping does not pass either of them off as one is checked at the end.
source "$(dirname "$0")/lib.sh"

binary="$1"
[[ -x "$binary" ]] || e2e_fail "no program at $binary"
fixtures="$(cd "$(dirname "$0")/fixtures" && pwd)"
log="$fixtures/archive_download.csv"
mapping="$fixtures/archive_download.columns"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"

grep -v '^#' "$log" >"$E2E_DIR/records"  # the header, then the records
header="$(head -n 1 "$E2E_DIR/records")"
mapfile -t records < <(tail -n +2 "$E2E_DIR/records")
[[ "$header" == "station,valid,tmpf,dwpf,relh,sknt,drct,alti,mslp,p01i,remarks" ]] || e2e_fail "the fixture's header is '$header'"
((${#records[@]} == 18)) || e2e_fail "the fixture has ${#records[@]} records"

# The archive's field of a column, by name: the columns before the remarks hold no quotes.
declare -A position=([tmpf]=3 [dwpf]=4 [relh]=5 [sknt]=6)
field_of() {  # RECORD COLUMN
  local -a fields
  IFS=, read -r -a fields <<<"$1"
  printf '%s' "${fields[${position[$2]} - 1]}"
}

# The results of an output record, after its own fields: the first COUNT fields, numbers or empty,
# then the error column, unquoted.
split_results() {  # TEXT COUNT -> the array `results`, the string `error`
  local text="$1" count="$2" at
  results=()
  for ((at = 0; at < count; at++)); do
    results+=("${text%%,*}")
    text="${text#*,}"
  done
  error="$text"
  if [[ "$error" == \"*\" ]]; then
    error="${error:1:${#error}-2}"
    error="${error//\"\"/\"}"
  fi
}

# The figures of a text report, in order.
report_figures() { grep -oE -- '-?[0-9]+\.[0-9]+' <<<"$1" | tr '\n' ' ' | sed 's/ $//'; }

# check CALCULATOR RESULT_COLUMNS COLUMN=OPTION...: the inputs in the calculator's order.
check() {
  local calculator="$1" columns="$2"
  shift 2
  local -a inputs=("$@")
  local count
  count="$(tr ',' '\n' <<<"$columns" | wc -l)"
  local out="$E2E_DIR/$calculator.csv"
  "$binary" "$calculator" --columns "$mapping" --na M --comment '#' "$log" >"$out" 2>"$E2E_DIR/err"
  local status=$?
  [[ "$status" == 0 ]] || e2e_fail "$calculator: status $status"

  mapfile -t lines <"$out"
  [[ "${lines[0]}" == "$header,$columns,${calculator//-/_}_error" ]] || e2e_fail "$calculator: the header is '${lines[0]}'"
  ((${#lines[@]} == ${#records[@]} + 1)) ||
    e2e_fail "$calculator: $((${#lines[@]} - 1)) records out of ${#records[@]}"

  local index missing_records=0
  for ((index = 0; index < ${#records[@]}; index++)); do
    local record="${records[$index]}" line="${lines[$index + 1]}"
    local where="$calculator, record $((index + 1)) ($record)"
    [[ "$line" == "$record,"* ]] || e2e_fail "$where: the record's own fields are not kept byte for byte: '$line'"
    split_results "${line#"$record,"}" "$count"

    local missing="" input column option value
    local -a options=()
    for input in "${inputs[@]}"; do
      column="${input%%=*}" option="${input#*=}"
      value="$(field_of "$record" "$column")"
      if [[ "$value" == M ]]; then
        missing+="${missing:+, }$column"
      else
        options+=("$option=$value")
      fi
    done
    if [[ -n "$missing" ]]; then
      missing_records=$((missing_records + 1))
      [[ "$error" == "missing reading: $missing" ]] || e2e_fail "$where: the error column reads '$error'"
      [[ -z "$(printf '%s' "${results[@]}")" ]] || e2e_fail "$where: results beside a missing reading: ${results[*]}"
      continue
    fi
    [[ -z "$error" ]] || e2e_fail "$where: the error column reads '$error'"
    local one report
    one="$("$binary" "$calculator" "${options[@]}" --csv 2>&1)" || e2e_fail "$where: ${options[*]} --csv failed: $one"
    one="$(tail -n 1 <<<"$one")"
    local expected="${one#*,*,}"  # the two readings, then the results and the empty error
    [[ "$(IFS=,; echo "${results[*]}")," == "$expected" ]] ||
      e2e_fail "$where: the log gives ${results[*]}; the options ${options[*]} give '$expected'"
    report="$("$binary" "$calculator" "${options[@]}" 2>&1)" || e2e_fail "$where: ${options[*]} failed: $report"
    [[ "$(report_figures "$report")" == "${results[*]}" ]] ||
      e2e_fail "$where: the log gives ${results[*]}; the report of ${options[*]} reads '$report'"
  done
  ((missing_records > 0)) || e2e_fail "$calculator: no record misses a reading; the fixture tests nothing of that"
  local noun="records have"
  ((missing_records == 1)) && noun="record has"
  [[ "$(cat "$E2E_DIR/err")" == "skyreckon: $missing_records of ${#records[@]} $noun a missing reading" ]] ||
    e2e_fail "$calculator: standard error holds '$(cat "$E2E_DIR/err")'"
}

check windchill "windchill_f,windchill_c" tmpf=--temperature-f sknt=--wind-kt
check relative-humidity "relative_humidity_pct" tmpf=--temperature-f dwpf=--dew-point-f
check temperature-humidity "thi_f" tmpf=--temperature-f relh=--relative-humidity-pct

# air-properties: the mapping gives it the outdoor temperature, the wind and the humidity, and
# --elevation-ft the station's elevation; the station pressure and the indoor temperature stay
# unmapped, and the run says so rather than reading alti or mslp as the station pressure.
"$binary" air-properties --columns "$mapping" --na M --comment '#' --elevation-ft 958 "$log" \
  >"$E2E_DIR/out" 2>"$E2E_DIR/err"
status=$?
[[ "$status" == 2 ]] || e2e_fail "air-properties: status $status"
[[ ! -s "$E2E_DIR/out" ]] || e2e_fail "air-properties wrote records: $(head -n 2 "$E2E_DIR/out")"
[[ "$(cat "$E2E_DIR/err")" == "skyreckon: $log:4: no column for the indoor temperature; name one of: indoor_temperature_f, indoor_temperature_c
skyreckon: $log:4: no column for the station pressure; name one of: station_pressure_in, station_pressure_mb, station_pressure_hpa" ]] ||
  e2e_fail "air-properties: standard error holds '$(cat "$E2E_DIR/err")'"
e2e_pass
