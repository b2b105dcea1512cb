#!/usr/bin/env bash
# Freezes every byte that the calculators of the command line write. Generates seeded inputs
# (generate_records.py), runs each calculator over them with and without --modern (its CSV
# files as arguments, each file once more through standard input, the inputs it cannot use,
# the option command lines, its help) and prints, for each calculator and mode, the number of
# runs, their exit statuses and sha256 digests of their standard output, standard error and
# exit statuses, run by run in order. Compares the lines with a committed file.
#
# Usage: output_checksums.sh BINARY [--records N] [--options N] [--seed S] [--jobs N]
#                            [--checksums FILE] [--renames FILE] [--update]
#   --records N    CSV records per calculator (default 1000000)
#   --options N    option command lines in all (default 10000)
#   --checksums    the file to compare with; by default checksums_full.txt for the default
#                  sizes and checksums_ci.txt for --records 20000 --options 1000; for other
#                  sizes nothing is compared unless one is named
#   --renames      result columns renamed on purpose, one "old new" a line (default
#                  renames.txt here): the header row of every CSV output says old for new
#                  before it is digested
#   --update       writes the lines into the checksums file instead of comparing
# Exit status: 0 when the lines match (or were written), 1 when they differ, 2 on misuse.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
usage() { sed -n '/^# Usage:/,/^# Exit status/s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2; exit 2; }

binary='' records=1000000 options=10000 seed=1 jobs=$(nproc) checksums='' update=0
renames=$here/renames.txt
while (($#)); do
  case $1 in
    --records | --options | --seed | --jobs | --checksums | --renames)
      (($# >= 2)) || usage
      declare "${1#--}=$2"
      shift 2 ;;
    --update) update=1; shift ;;
    -*) usage ;;
    *) [[ -z $binary ]] || usage; binary=$1; shift ;;
  esac
done
[[ -x $binary ]] || { echo "output_checksums.sh: no program at '$binary'" >&2; usage; }
for number in "$records" "$options" "$seed" "$jobs"; do [[ $number =~ ^[0-9]+$ ]] || usage; done
binary=$(realpath "$binary")
if [[ -z $checksums ]]; then
  if ((records == 1000000 && options == 10000 && seed == 1)); then checksums=$here/checksums_full.txt
  elif ((records == 20000 && options == 1000 && seed == 1)); then checksums=$here/checksums_ci.txt
  fi
fi
((update == 0)) || [[ -n $checksums ]] || { echo "output_checksums.sh: --update needs --checksums" >&2; exit 2; }
[[ -z $checksums ]] || checksums=$(realpath -m "$checksums")
renames=$(realpath -m "$renames")

export LC_ALL=C
work=$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-checksums.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/in" "$work/out" "$work/digest"
"${PYTHON:-python3}" "$here/generate_records.py" --records "$records" --options "$options" --seed "$seed" \
  --out "$work/in"

# The renames, as sed commands on the first line: each new name back to the old one, a whole
# header field at a time, so that the output of a program from before the rename and after
# it give the same digests.
: >"$work/renames.sed"
if [[ -f $renames ]]; then
  while read -r old new extra; do
    [[ -z $old || $old == \#* ]] && continue
    [[ $old =~ ^[A-Za-z0-9_]+$ && $new =~ ^[A-Za-z0-9_]+$ && -z $extra ]] ||
      { echo "output_checksums.sh: $renames: not an 'old new' pair of column names: $old $new $extra" >&2; exit 2; }
    echo "1s/(^|,)$new(,|\$)/\\1$old\\2/" >>"$work/renames.sed"
  done <"$renames"
fi

# Every run, one a line: id, calculator, mode, standard input (empty: none), arguments; in the
# order of the report, each calculator's modes together. Each CSV run and option line runs
# as it is and with --modern after the calculator's name.
calculators=(air-properties air-stability relative-humidity windchill temperature-humidity)
{
  for calculator in "${calculators[@]}"; do
    for mode in files stdin unusable; do
      awk -F'\t' -v OFS='\t' -v c="$calculator" -v m="$mode" '$1 == c && $2 == m' "$work/in/csv_runs.tsv"
      awk -F'\t' -v OFS='\t' -v c="$calculator" -v m="$mode" \
        '$1 == c && $2 == m { $2 = m "-modern"; $4 = $4 OFS "--modern"; print }' "$work/in/csv_runs.tsv"
    done
    awk -F'\t' -v OFS='\t' -v c="$calculator" '$1 == c { print c, "options", "", $0 }' "$work/in/options.tsv"
    awk -F'\t' -v OFS='\t' -v c="$calculator" \
      '$1 == c { $1 = c OFS "--modern"; print c, "options-modern", "", $0 }' "$work/in/options.tsv"
    printf '%s\thelp\t\t%s\t%s\n' "$calculator" "$calculator" --help "$calculator" "$calculator" -h
  done
  for argument in --help -h nonsense --bogus --modern; do printf 'skyreckon\tusage\t\t%s\n' "$argument"; done
} | awk '{ printf "%07d\t%s\n", NR, $0 }' >"$work/jobs.tsv"

# Runs the job lines of its argument, in the folder of the inputs; for job ID leaves out/ID.out,
# out/ID.err and out/ID.rc: standard output (for a CSV run its sha256 sum, as it can run to
# hundreds of megabytes), standard error and the exit status.
run_jobs() {
  local job fields out headers=(cat)
  [[ -s $work/renames.sed ]] && headers=(sed -E -f "$work/renames.sed")
  cd "$work/in"
  while IFS= read -r job; do
    [[ -n $job ]] || continue  # the line end that <<< adds
    mapfile -t -d $'\t' fields <<<"$job"
    fields[-1]=${fields[-1]%$'\n'}
    out=$work/out/${fields[0]}
    if [[ ${fields[2]} =~ ^(files|stdin|unusable) ]]; then
      "$binary" "${fields[@]:4}" <"${fields[3]:-/dev/null}" 2>"$out.err" | "${headers[@]}" | sha256sum >"$out.out"
      echo "${PIPESTATUS[0]}" >"$out.rc"
    else
      "$binary" "${fields[@]:4}" <"${fields[3]:-/dev/null}" >"$out.out" 2>"$out.err"
      echo $? >"$out.rc"
    fi
  done <<<"$1"
}
export -f run_jobs
export binary work
# In bundles ended by a record separator, the longest first: each CSV run alone, the short
# runs a hundred together.
awk -F'\t' '
  $3 ~ /^(files|stdin|unusable)/ { printf "%s\036", $0; next }
  { short = short $0 "\n" }
  ++shorts % 100 == 0 { printf "%s\036", short; short = "" }
  END { if (short != "") printf "%s\036", short }' "$work/jobs.tsv" |
  xargs -d '\036' -n 1 -P "$jobs" bash -c 'run_jobs "$1"' _

# One line for each calculator and mode.
cd "$work/out"
for kind in out err; do printf '%s\0' *."$kind" | xargs -0 sha256sum | cut -d' ' -f1 >"$work/$kind.txt"; done
printf '%s\0' *.rc | xargs -0 cat >"$work/rc.txt"
paste <(cut -f2,3 "$work/jobs.tsv") "$work/out.txt" "$work/err.txt" "$work/rc.txt" | awk -F'\t' -v dir="$work/digest" '
  {
    group = $1 " " $2
    if (!(group in runs)) order[++groups] = group
    n = ++runs[group]
    print n, $3 > (dir "/" groups ".stdout")
    print n, $4 > (dir "/" groups ".stderr")
    print n, $5 > (dir "/" groups ".exit")
    statuses[group, $5]++
  }
  END {
    for (g = 1; g <= groups; g++) {
      tally = ""
      for (status = 0; status < 256; status++)
        if ((order[g], status) in statuses) tally = tally (tally == "" ? "" : ",") status "x" statuses[order[g], status]
      print g, order[g], runs[order[g]], tally
    }
  }' >"$work/groups.txt"
digest() { sha256sum <"$work/digest/$1" | cut -d' ' -f1; }
{
  echo "# skyreckon output checksums: --records $records --options $options --seed $seed"
  while read -r g calculator mode count tally; do
    printf '%-20s %-15s runs %-5s exit %-22s stdout %s stderr %s exits %s\n' "$calculator" "$mode" "$count" \
      "$tally" "$(digest "$g.stdout")" "$(digest "$g.stderr")" "$(digest "$g.exit")"
  done <"$work/groups.txt"
} >"$work/checksums.txt"
cat "$work/checksums.txt"

[[ -n $checksums ]] || exit 0
if ((update)); then
  cp "$work/checksums.txt" "$checksums"
  echo "output_checksums.sh: wrote $checksums" >&2
elif ! diff -u "$checksums" "$work/checksums.txt" >"$work/diff.txt"; then
  echo "output_checksums.sh: the output differs from $checksums:" >&2
  cat "$work/diff.txt" >&2
  exit 1
fi
