#!/usr/bin/env bash
# Arguments that go wrong on the command line: help and the version into a full disk fail
# with status 2 and say so, and into a pipe already closed end quietly; an option followed by
# another option has no value and says so; a flag given a value is refused; an option's value
# with characters that show nothing is shown escaped; and --crlf ends each record written with
# CR LF where the default is LF.
source "$(dirname "$0")/lib.sh"

binary="$1"
[[ -x "$binary" ]] || e2e_fail "no program at $binary"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"
usage="Usage: skyreckon [--help] [--version] [CALCULATOR [OPTION...] [FILE...]]"

# Help and the version into a full disk: status 2, and the write named.
for arguments in --help --version "windchill --help" "air-stability -h" "temperature-humidity --help"; do
  status=0
  # shellcheck disable=SC2086  # the arguments are words
  "$binary" $arguments </dev/null >/dev/full 2>"$E2E_DIR/err" || status=$?
  [[ "$status" == 2 ]] || e2e_fail "$arguments into /dev/full: exit status $status, not 2"
  [[ "$(cat "$E2E_DIR/err")" == "skyreckon: cannot write the output: No space left on device" ]] ||
    e2e_fail "$arguments into /dev/full: standard error holds '$(cat "$E2E_DIR/err")'"
done

# Into a pipe whose reader has closed it: status 0 and nothing on standard error, as a run
# into `| head` ends.
for arguments in --help --version "windchill --help"; do
  # shellcheck disable=SC2086
  "$binary" $arguments </dev/null 2>"$E2E_DIR/err" | (exec 0<&-; sleep 0.3)
  status=${PIPESTATUS[0]}
  [[ "$status" == 0 ]] || e2e_fail "$arguments into a closed pipe: exit status $status"
  [[ ! -s "$E2E_DIR/err" ]] || e2e_fail "$arguments into a closed pipe: standard error holds '$(cat "$E2E_DIR/err")'"
done

# Refusals: status 2, nothing on standard output, the line on standard error and the usage.
# The arguments are separated by | so that they may hold blanks.
while IFS= read -r case; do
  IFS='|' read -r -a words <<<"${case%% => *}"
  line="${case#*=> }"
  status=0
  "$binary" "${words[@]}" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
  [[ "$status" == 2 ]] || e2e_fail "${words[*]}: exit status $status, not 2"
  [[ ! -s "$E2E_DIR/out" ]] || e2e_fail "${words[*]}: standard output holds '$(cat "$E2E_DIR/out")'"
  grep -qxF -- "$line" "$E2E_DIR/err" || e2e_fail "${words[*]}: no line '$line' on standard error:
$(cat "$E2E_DIR/err")"
  grep -qxF -- "$usage" "$E2E_DIR/err" || e2e_fail "${words[*]}: no usage on standard error"
done <<'TABLE'
windchill|--temperature-f|--wind-mph|5 => skyreckon: --temperature-f: no value ("--wind-mph" is an option); give the value after the option
windchill|--wind-mph|5|--temperature-c|--csv => skyreckon: --temperature-c: no value ("--csv" is an option); give the value after the option
air-properties|--elevation-ft|--temperature-f|50 => skyreckon: --elevation-ft: no value ("--temperature-f" is an option); give the value after the option
windchill|--modern=3|--temperature-f|5|--wind-mph|5 => skyreckon: --modern: a flag takes no value
windchill|--modern=no|--temperature-f|5|--wind-mph|5 => skyreckon: --modern: a flag takes no value
windchill|--csv=yes|--temperature-f|5|--wind-mph|5 => skyreckon: --csv: a flag takes no value
TABLE
# Option values with characters that show nothing: the message shows them escaped.
for case in $'\u200b'"|5\\u{200B}0" $'\u00a0'"|\\u{00A0}50" $'\ufeff'"|\\u{FEFF}50" $'\x01'"|5\\u{0001}0" $'\xff'"|5\\xFF0"; do
  character="${case%%|*}" shown="${case#*|}"
  if [[ "$shown" == 5* ]]; then value="5${character}0"; else value="${character}50"; fi
  status=0
  "$binary" windchill --temperature-f "$value" --wind-mph 5 </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
  [[ "$status" == 2 ]] || e2e_fail "--temperature-f $shown: exit status $status, not 2"
  grep -qxF -- "skyreckon: --temperature-f: \"$shown\" is not a number" "$E2E_DIR/err" ||
    e2e_fail "--temperature-f $shown: standard error holds $(cat -v "$E2E_DIR/err")"
done
# The same option with a plain value is accepted: the refusals above are the value's.
"$binary" windchill --modern --temperature-f 5 --wind-mph 5 </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" ||
  e2e_fail "--modern as a flag: exit status $?"

# --crlf: CR LF after every record written, the header's too, LF alone nowhere else; without
# it, LF alone. A line break inside a quoted field passes through as it came.
printf 'temperature_f,wind_mph,note\n50,10,"two\nlines"\n40,-1,x\n' >"$E2E_DIR/in.csv"
"$binary" windchill --crlf "$E2E_DIR/in.csv" >"$E2E_DIR/crlf" 2>"$E2E_DIR/err"
[[ $? == 1 ]] || e2e_fail "--crlf: exit status not 1"
printf '%s\r\n' 'temperature_f,wind_mph,note,windchill_f,windchill_c,windchill_error' \
  "$(printf '50,10,"two\nlines",40.52,4.73,')" \
  "40,-1,x,,,\"$E2E_DIR/in.csv:4:2: wind_mph \"\"-1\"\": a wind speed must not be negative\"" >"$E2E_DIR/expected"
cmp -s "$E2E_DIR/expected" "$E2E_DIR/crlf" || e2e_fail "--crlf: the output is not as expected:
$(od -c "$E2E_DIR/crlf" | head -20)"
"$binary" windchill "$E2E_DIR/in.csv" >"$E2E_DIR/lf" 2>"$E2E_DIR/err"
sed 's/\r$//' "$E2E_DIR/expected" >"$E2E_DIR/expected_lf"
cmp -s "$E2E_DIR/expected_lf" "$E2E_DIR/lf" || e2e_fail "without --crlf: the output is not as expected:
$(od -c "$E2E_DIR/lf" | head -20)"
# One reading from options, as CSV: the same line ends.
"$binary" windchill --crlf --csv --temperature-f 50 --wind-mph 10 >"$E2E_DIR/crlf" 2>"$E2E_DIR/err" ||
  e2e_fail "--crlf --csv: exit status $?"
printf 'temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\r\n50,10,40.52,4.73,\r\n' >"$E2E_DIR/expected"
cmp -s "$E2E_DIR/expected" "$E2E_DIR/crlf" || e2e_fail "--crlf --csv: the output is not as expected:
$(od -c "$E2E_DIR/crlf" | head -20)"
e2e_pass
