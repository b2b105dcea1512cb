#!/usr/bin/env bash
# Numbers in a log and in the options: plain decimals only, by default. What the screen reads
# besides (blanks inside, & integers, a D exponent, an exponent without a mantissa, type marks)
# and what no reader takes (inf, nan) is "not a number", in the record's note (status 1) and
# for an option (status 2). With --typed-syntax a field and an option are read as the screen
# reads a typed answer: each text is typed at the real windchill prompt in a terminal, and the
# screen's windchill row, or its refusal, is what the log and the options give.
source "$(dirname "$0")/lib.sh"

binary="$1"
[[ -x "$binary" ]] || e2e_fail "no program at $binary"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-e2e.XXXXXX")"
E2E_STDERR_FILE="$E2E_DIR/err"

# A field as a CSV writer writes it: quoted when it holds a comma or a quote.
csv_quoted() {
  if [[ "$1" == *[,\"]* ]]; then
    local text="${1//\"/\"\"}"
    printf '"%s"' "$text"
  else
    printf '%s' "$1"
  fi
}

# --- Strict by default: each text in the archive's tmpf column, beside plain decimals.
refused=("8 0" "&H50" "1D2" "e5" "80%" "inf" "nan" "1d1" "0x50" "80F" "1,5" "--5" "5e" ".")
accepted=("80" " 80 " "+80" "-0" "8e1" "8.0E+1" ".5" "5." "0080")
{
  echo "station,tmpf,sknt,remarks"
  for text in "${refused[@]}" "${accepted[@]}"; do echo "DSM,$(csv_quoted "$text"),0,as typed"; done
} >"$E2E_DIR/numbers.csv"
"$binary" windchill --column temperature_f=tmpf --column wind_kt=sknt "$E2E_DIR/numbers.csv" >"$E2E_DIR/out" 2>"$E2E_DIR/err"
status=$?
[[ "$status" == 1 ]] || e2e_fail "strict numbers: status $status"
[[ "$(cat "$E2E_DIR/err")" == "skyreckon: ${#refused[@]} of $((${#refused[@]} + ${#accepted[@]})) records have an error; see the windchill_error column" ]] ||
  e2e_fail "strict numbers: standard error holds '$(cat "$E2E_DIR/err")'"
mapfile -t lines < <(tail -n +2 "$E2E_DIR/out")
line=0
for text in "${refused[@]}"; do
  expected="DSM,$(csv_quoted "$text"),0,as typed,,,$(csv_quoted "$E2E_DIR/numbers.csv:$((line + 2)):2: tmpf: \"$text\" is not a number")"
  [[ "${lines[$line]}" == "$expected" ]] || e2e_fail "'$text' in a log: '${lines[$line]}'"
  "$binary" windchill --temperature-f "$text" --wind-kt 0 >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  status=$?
  [[ "$status" == 2 && ! -s "$E2E_DIR/out" ]] || e2e_fail "'$text' as an option: status $status, output $(cat "$E2E_DIR/out")"
  [[ "$(head -n 1 "$E2E_DIR/err")" == "skyreckon: --temperature-f: \"$text\" is not a number" ]] ||
    e2e_fail "'$text' as an option: '$(head -n 1 "$E2E_DIR/err")'"
  line=$((line + 1))
done
for text in "${accepted[@]}"; do
  # At wind 0 the windchill is the temperature: the field reads back.
  value="$(awk -v t="$text" 'BEGIN { printf "%.2f", t + 0 }')"
  [[ "${lines[$line]}" == "DSM,$(csv_quoted "$text"),0,as typed,$value,"* ]] || e2e_fail "'$text' in a log: '${lines[$line]}'"
  line=$((line + 1))
done

# --- --typed-syntax against the screen, one calculator run each, Y between them.
typed=("8 0" "&H50" "1D2" "e5" "80%" " 1d1 " "-&H10" "&O120" "inf" "nan" "2.5%" "1E39" "12a")
e2e_start "$binary" 80 25
e2e_wait_text "ENTER NUMBER OF CHOICE:" 10
e2e_type "4"
for text in "${typed[@]}"; do
  e2e_answer 3 "Enter Temperature Scale Choice?" "1"
  e2e_answer 4 "Temperature Value?" "$text"
  e2e_deadline 5
  until e2e_capture | grep -q -e '^Enter Wind Speed Scale Choice?' -e '^Redo from start'; do
    e2e_in_time || e2e_fail "'$text': the screen neither refused it nor went on"
    sleep "$E2E_POLL_INTERVAL"
  done
  field="DSM,$(csv_quoted "$text"),0"
  csv="$(printf 'station,tmpf,sknt\n%s\n' "$field" | "$binary" windchill --typed-syntax --column temperature_f=tmpf --column wind_kt=sknt 2>/dev/null | tail -n 1)"
  option="$("$binary" windchill --typed-syntax --temperature-f "$text" --wind-kt 0 2>&1)"
  if e2e_capture | grep -q '^Redo from start'; then
    # The lines between the typed one and "Redo from start" say why: nothing, Overflow or Type mismatch.
    why="$(e2e_capture | sed -n '5,/^Redo from start/p' | grep -v -e '^$' -e '^Redo from start')"
    case "$why" in
      "") reason="\"$text\" is not a number" ;;
      Overflow) reason="\"$text\" is too large for a reading (Overflow)" ;;
      "Type mismatch") reason="\"$text\" is not a number (Type mismatch)" ;;
      *) e2e_fail "'$text': the screen refused it with '$why'" ;;
    esac
    [[ "$csv" == "$field,,,$(csv_quoted "standard input:2:2: tmpf: $reason")" ]] ||
      e2e_fail "'$text': the screen refuses it ($why); --typed-syntax in a log: '$csv'"
    [[ "$(head -n 1 <<<"$option")" == "skyreckon: --temperature-f: $reason" ]] ||
      e2e_fail "'$text': the screen refuses it ($why); --typed-syntax as an option: '$option'"
    e2e_type "0"
    e2e_keys Enter
    e2e_wait_text "Enter Wind Speed Scale Choice?"
    e2e_type "1"
    e2e_keys Enter
    e2e_wait_text "Wind Speed Value?"
    e2e_type "0"
    e2e_keys Enter
    e2e_wait_text "Press 'Y' for another run"
  else
    e2e_answer 9 "Enter Wind Speed Scale Choice?" "1"
    e2e_answer 10 "Wind Speed Value?" "0"
    e2e_wait_row 14 "Press 'Y' for another run or 'N' to exit to Main Menu"
    screen="$(e2e_row 12)"
    [[ "$option" == "$screen" ]] || e2e_fail "'$text': the screen reads '$screen'; --typed-syntax as an option: '$option'"
    read -r _ f _ c _ <<<"$screen"
    [[ "$csv" == "$field,$f,$c," ]] || e2e_fail "'$text': the screen reads '$screen'; --typed-syntax in a log: '$csv'"
  fi
  [[ "$text" == "${typed[-1]}" ]] && break
  e2e_type "Y"
  e2e_wait_row 4 ""
done
e2e_leave_through_menu "Wind Speed Value?"
e2e_pass
