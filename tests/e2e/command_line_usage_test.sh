#!/usr/bin/env bash
# The command line's own answers: --help and --version on standard output with status 0;
# an unknown calculator or option (with the name it most likely means), or a bad reading
# option, status 2 with the usage on standard error and nothing on standard output.
source "$(dirname "$0")/lib.sh"

binary="$1"
[[ -x "$binary" ]] || e2e_fail "no program at $binary"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
version="$(sed -n 's/^project(skyreckon VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"
usage="Usage: skyreckon [--help] [--version] [CALCULATOR [OPTION...] [FILE...]]"

# run ARGUMENTS...: the program with standard input from /dev/null; sets status, out, err.
run() {
  status=0
  "$binary" "$@" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
  out="$(cat "$E2E_DIR/out")"
  err="$(cat "$E2E_DIR/err")"
}

# Answers on standard output: the arguments, then a line the output must hold.
while IFS='|' read -r arguments line; do
  # shellcheck disable=SC2086  # the arguments are words
  run $arguments
  [[ "$status" == 0 ]] || e2e_fail "$arguments: exit status $status"
  [[ -z "$err" ]] || e2e_fail "$arguments: standard error holds '$err'"
  grep -qxF -- "$line" <<<"$out" || e2e_fail "$arguments: no line '$line' in the output:
$out"
done <<TABLE
--version|skyreckon $version
--help|Usage: skyreckon [OPTIONS] [CALCULATOR]
--help|  windchill                   the windchill from a temperature and a wind speed
--help|  air-stability               the condensation level, Lifted Index and K-Index of a sounding
windchill --help|Usage: skyreckon windchill [OPTIONS] [FILE...]
windchill --help|  windchill_f windchill_c
air-properties --help|  --station-pressure-mb VALUE millibars
air-properties --help|  --station-pressure-hpa VALUE
temperature-humidity -h|  --relative-humidity-pct VALUE
temperature-humidity -h|                              percent
windchill --temperature-f 50 --wind-mph 10|Windchill            40.52 F          4.73 C
TABLE

# Refusals on standard error: the arguments, then a line standard error must hold besides the
# usage (empty: the usage only).
while IFS='|' read -r arguments line; do
  # shellcheck disable=SC2086
  run $arguments
  [[ "$status" == 2 ]] || e2e_fail "$arguments: exit status $status, not 2"
  [[ -z "$out" ]] || e2e_fail "$arguments: standard output holds '$out'"
  grep -qxF -- "$usage" <<<"$err" || e2e_fail "$arguments: no usage on standard error:
$err"
  [[ -z "$line" ]] || grep -qxF -- "$line" <<<"$err" || e2e_fail "$arguments: no line '$line' on standard error:
$err"
done <<'TABLE'
nope|skyreckon: no calculator is named "nope"; the calculators are: air-properties air-stability relative-humidity windchill temperature-humidity
windchil|skyreckon: no calculator is named "windchil"; the calculators are: air-properties air-stability relative-humidity windchill temperature-humidity; did you mean windchill?
--nope|skyreckon: no option "--nope"
--verison|skyreckon: no option "--verison"; did you mean --version?
windchill --nope|skyreckon: windchill: no option "--nope"
windchill --temprature-f 5 --wind-mph 3|skyreckon: windchill: no option "--temprature-f"; did you mean --temperature-f?
windchill --wind-kt|skyreckon: --wind-kt: 1 required VALUE missing
windchill --temperature-f 5 --temperature-c 5 --wind-kt 1|skyreckon: --temperature-c: the air temperature is given twice, in two units
TABLE
e2e_pass
