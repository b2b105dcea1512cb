#!/bin/bash
# The air stability calculator as a user meets it: the elevation, a sounding typed value by
# value, the report and its two verdicts read off the screen, then Y going on below the prompt.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" 80 25
e2e_wait_text "ENTER NUMBER OF CHOICE:" 10

e2e_type "2"
e2e_answer 3 "Elevation Scale Choice?" "2"
e2e_answer 4 "Elevation Value?" "0"
e2e_answer 8 "Enter Temperature Scale Choice?" "2"
row=9
for answer in "Surface Temperature Value?:25" "Surface Dew Point Value?:15" "850 Mb Temperature Value?:15" \
  "850 Mb Dew Point Value?:10" "700 Mb Temperature Value?:5" "700 Mb Dep Point Value?:-5" \
  "500 Mb Temperature Value?:-15"; do
  e2e_answer "$row" "${answer%%:*}" "${answer##*:}"
  row=$((row + 1))
done
e2e_answer 18 "Enter Pressure Scale Choice?" "2"
e2e_answer 19 "Mean Sea Level Pressure Value?" "1013.25"

e2e_wait_row 19 "Press 'Y' for another run or 'N' to exit to Main Menu"
e2e_expect_rows 1 \
  "" \
  "                  ATMOSPHERIC STABILITY" \
  "" \
  "" \
  "Temperature            25.00 C    77.00 F" \
  "Dew Point              15.00 C    59.00 F" \
  "Sea Level Pressure   1013.25 mb   29.92 in" \
  "Station Pressure     1013.25 mb   29.92 in" \
  "Mixing Ratio(ppt)      10.64 g/kg" \
  "Lcl Temperature        12.74 C    54.93 F" \
  "Lcl Pressure          874.75 mb   25.83 in" \
  "Parcel Temperature    -12.94 C     8.70 F" \
  "Lifted Index           -2.06" \
  "K-Index                30.00" \
  "Lifted Index is VERY STRONG, air VERY UNSTABLE" \
  "K-Index shows 60-80% Chance For Thunderstorms" \
  "" \
  "" \
  "Press 'Y' for another run or 'N' to exit to Main Menu"

# Y: the next run's elevation dialogue starts right below the prompt, the report stays above.
e2e_type "Y"
e2e_wait_row 22 "Elevation Scale Choice?"
e2e_expect_rows 19 \
  "Press 'Y' for another run or 'N' to exit to Main Menu" \
  "1 - Elevation Above Mean Sea Level In Feet" \
  "2 - Elevation Above Mean Sea Level In Meters" \
  "Elevation Scale Choice?"
e2e_expect_rows 2 "                  ATMOSPHERIC STABILITY"

# A second run in feet, Fahrenheit and inches, then back to the menu.
e2e_answer 22 "Elevation Scale Choice?" "1"
e2e_answer 23 "Elevation Value?" "984.25"
e2e_answer 24 "Enter Temperature Scale Choice?" "1"
for answer in "Surface Temperature Value?:80" "Surface Dew Point Value?:65" "850 Mb Temperature Value?:60" \
  "850 Mb Dew Point Value?:50" "700 Mb Temperature Value?:40" "700 Mb Dep Point Value?:20" \
  "500 Mb Temperature Value?:5"; do
  e2e_answer 24 "${answer%%:*}" "${answer##*:}"
done
e2e_answer 24 "Enter Pressure Scale Choice?" "1"
e2e_answer 24 "Mean Sea Level Pressure Value?" "29.92"
e2e_wait_row 19 "Press 'Y' for another run or 'N' to exit to Main Menu"
e2e_expect_rows 13 "Lifted Index           -8.38" "K-Index                29.44"

e2e_leave_through_menu "29.44"
e2e_pass
