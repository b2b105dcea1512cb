#!/usr/bin/env bash
# -o FILE: the file appears whole, and only when the run ends with status 0 or 1.
# - A run that fails (status 2: the input unusable from its header, from a later file, or from
#   a record far down) leaves a file that was there as it was, the same file, and nothing
#   beside it; so does a run ended by SIGTERM, SIGINT or SIGHUP, which dies by that signal.
# - A run that succeeds, or ends with status 1 for an error in a record, replaces the file with
#   all it wrote, the same bytes as on standard output; while it runs, the old file stays
#   readable. The file keeps its permissions; a new one gets those of the umask.
# - The input may be the file itself.
source "$(dirname "$0")/lib.sh"

binary="$1"
[[ -x "$binary" ]] || e2e_fail "no program at $binary"
fixtures="$(cd "$(dirname "$0")/fixtures" && pwd)"
log="$fixtures/archive_download.csv"
mapping="$fixtures/archive_download.columns"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"
umask 022
out="$E2E_DIR/out"
mkdir "$out"
target="$out/results.csv"
run=(windchill --columns "$mapping" --na M --comment '#')

# What the folder holds, and the target as it was before a run.
holds() { (cd "$out" && ls -A | tr '\n' ' ' | sed 's/ $//'); }
fresh_target() {
  rm -rf "$out" && mkdir "$out"
  printf 'yesterday,s,results\n1,2,3\n' >"$target"
  chmod 640 "$target"
  cp -p "$target" "$E2E_DIR/before"
  inode="$(stat -c %i "$target")"
}
untouched() {  # WHAT
  cmp -s "$target" "$E2E_DIR/before" || e2e_fail "$1: the file was changed: $(head -c 200 "$target")"
  [[ "$(stat -c %i "$target")" == "$inode" ]] || e2e_fail "$1: the file was replaced by another"
  [[ "$(holds)" == results.csv ]] || e2e_fail "$1: the folder holds $(holds)"
}

# --- Runs that fail with status 2.
awk 'BEGIN { print "temperature_f,wind_mph"; for (i = 0; i < 100000; i++) printf "%d,%d\n", i % 90 - 40, i % 50
             print "5,\"6" }' >"$E2E_DIR/broken_far_down.csv"
printf 'temperature_f,wind_kmh\n5,10\n' >"$E2E_DIR/other_header.csv"
printf 'temperature_f,wind_mph\n5,10\n' >"$E2E_DIR/plain.csv"
failing=(
  "no columns for its readings|windchill $log"
  "a second file that cannot be opened|windchill $E2E_DIR/plain.csv $E2E_DIR/no_such.csv"
  "a second file with another header|windchill $E2E_DIR/plain.csv $E2E_DIR/other_header.csv"
  "a quote left open after 100000 records|windchill $E2E_DIR/broken_far_down.csv"
)
for case in "${failing[@]}"; do
  what="${case%%|*}"
  read -r -a words <<<"${case#*|}"
  fresh_target
  "$binary" "${words[@]}" -o "$target" >"$E2E_DIR/stdout" 2>"$E2E_DIR/err"
  status=$?
  [[ "$status" == 2 ]] || e2e_fail "$what: status $status"
  [[ ! -s "$E2E_DIR/stdout" ]] || e2e_fail "$what: standard output got $(head -c 200 "$E2E_DIR/stdout")"
  untouched "$what"
done

# --- Runs ended by a signal, while the temporary holds records and the input stays open.
for signal in TERM INT HUP; do
  fresh_target
  rm -f "$E2E_DIR/feed" && mkfifo "$E2E_DIR/feed"
  # A job of a script starts with SIGINT ignored; the program gets it as from a terminal.
  env --default-signal=INT "$binary" windchill -o "$target" <"$E2E_DIR/feed" 2>"$E2E_DIR/err" &
  program=$!
  exec 3>"$E2E_DIR/feed"
  printf 'temperature_f,wind_mph\n50,10\n' >&3
  e2e_deadline 5
  until [[ "$(holds)" == "results.csv results.csv."* ]] && [[ -s "$out/$(holds | cut -d' ' -f2)" ]]; do
    e2e_in_time || { exec 3>&-; e2e_fail "SIG$signal: no temporary with the first record beside the file: $(holds)"; }
    sleep "$E2E_POLL_INTERVAL"
  done
  cmp -s "$target" "$E2E_DIR/before" || e2e_fail "SIG$signal: the file changed while the run went on"
  kill -"$signal" "$program"
  wait "$program" 2>/dev/null  # without the shell's note of a job that died
  status=$?
  exec 3>&-
  expected=$((128 + $(kill -l "$signal")))
  [[ "$status" == "$expected" ]] || e2e_fail "SIG$signal: status $status, not $expected"
  untouched "SIG$signal"
done

# --- A run that succeeds: the old file stays until the run ends, then the new one is whole.
"$binary" "${run[@]}" "$log" >"$E2E_DIR/expected" 2>/dev/null || e2e_fail "the run to standard output: status $?"
fresh_target
rm -f "$E2E_DIR/feed" && mkfifo "$E2E_DIR/feed"
"$binary" "${run[@]}" -o "$target" <"$E2E_DIR/feed" >"$E2E_DIR/stdout" 2>"$E2E_DIR/err" &
program=$!
exec 3>"$E2E_DIR/feed"
head -n 12 "$log" >&3
e2e_deadline 5
until [[ "$(holds)" == "results.csv results.csv."* ]] && [[ -s "$out/$(holds | cut -d' ' -f2)" ]]; do
  e2e_in_time || { exec 3>&-; e2e_fail "no temporary with records beside the file: $(holds)"; }
  sleep "$E2E_POLL_INTERVAL"
done
cmp -s "$target" "$E2E_DIR/before" || e2e_fail "the file changed before the run ended"
tail -n +13 "$log" >&3
exec 3>&-
wait "$program"
status=$?
[[ "$status" == 0 ]] || e2e_fail "the run into the file: status $status"
[[ ! -s "$E2E_DIR/stdout" ]] || e2e_fail "the run into the file wrote to standard output too"
cmp -s "$target" "$E2E_DIR/expected" || e2e_fail "the file is not what standard output gets: $(diff "$target" "$E2E_DIR/expected" | head)"
[[ "$(holds)" == results.csv ]] || e2e_fail "after the run the folder holds $(holds)"
[[ "$(stat -c %a "$target")" == 640 ]] || e2e_fail "the file's permissions are $(stat -c %a "$target"), not 640 as before"

# --- Status 1, an error in a record: the file is written all the same.
printf 'temperature_f,wind_mph\n50,10\n1D2,10\n' >"$E2E_DIR/one_error.csv"
"$binary" windchill "$E2E_DIR/one_error.csv" >"$E2E_DIR/expected" 2>/dev/null
fresh_target
"$binary" windchill "$E2E_DIR/one_error.csv" -o "$target" 2>"$E2E_DIR/err"
status=$?
[[ "$status" == 1 ]] || e2e_fail "a record with an error into the file: status $status"
cmp -s "$target" "$E2E_DIR/expected" || e2e_fail "with status 1 the file holds $(cat "$target")"
[[ "$(holds)" == results.csv ]] || e2e_fail "after status 1 the folder holds $(holds)"

# --- A new file, with the umask's permissions; and into a folder that is not there.
rm -rf "$out" && mkdir "$out"
"$binary" windchill --temperature-f 50 --wind-mph 10 --csv -o "$target" || e2e_fail "a new file: status $?"
[[ "$(cat "$target")" == $'temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\n50,10,40.52,4.73,' ]] ||
  e2e_fail "the new file holds $(cat "$target")"
[[ "$(stat -c %a "$target")" == 644 ]] || e2e_fail "a new file's permissions are $(stat -c %a "$target") under umask 022"
"$binary" windchill "$E2E_DIR/plain.csv" -o "$out/no_folder/results.csv" 2>"$E2E_DIR/err"
status=$?
[[ "$status" == 2 ]] || e2e_fail "into a folder that is not there: status $status"
[[ "$(cat "$E2E_DIR/err")" == "skyreckon: $out/no_folder/results.csv: cannot write: No such file or directory" ]] ||
  e2e_fail "into a folder that is not there: '$(cat "$E2E_DIR/err")'"

# --- The input replaced by its own results.
cp "$E2E_DIR/plain.csv" "$out/in_place.csv"
"$binary" windchill "$out/in_place.csv" -o "$out/in_place.csv" || e2e_fail "in place: status $?"
[[ "$(cat "$out/in_place.csv")" == "$("$binary" windchill --temperature-f 5 --wind-mph 10 --csv)" ]] ||
  e2e_fail "in place, the file holds $(cat "$out/in_place.csv")"
e2e_pass
