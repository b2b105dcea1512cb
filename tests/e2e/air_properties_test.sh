#!/bin/bash
# The air properties calculator as a user meets it: chosen from the menu, its five blocks of
# questions answered prompt by prompt while the screen scrolls, the report read off a cleared
# screen, then Y starting the next run right below the prompt, without a clear.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" 80 25
e2e_wait_text "ENTER NUMBER OF CHOICE:" 10

e2e_type "1"
e2e_answer 3 "Elevation Scale Choice?" "1"
e2e_answer 4 "Elevation Value?" "1000"
e2e_answer 8 "Enter Temperature Scale Choice?" "1"
e2e_answer 9 "Outdoor Temperature Value?" "68"
e2e_answer 10 "Indoor Temperature Value?" "72"
e2e_answer 15 "Enter Wind Speed Scale Choice?" "3"
e2e_answer 16 "Wind Speed Value?" "15"
e2e_answer 20 "Enter Pressure Scale Choice?" "1"
e2e_answer 21 "Station Pressure Value?" "29.60"
# From here on every line scrolls the screen: the prompts come on the last row of the window.
e2e_answer 24 "Enter Menu Choice?" "2"
e2e_wait_row 24 "Reading Value?"
e2e_expect_rows 12 \
  "Enter Wind Speed Scale Choice? 3" \
  "Wind Speed Value? 15" \
  "" \
  "1 - Indicated Station Pressure (in)" \
  "2 - Indicated Station Pressure (mb)" \
  "Enter Pressure Scale Choice? 1" \
  "Station Pressure Value? 29.60" \
  "" \
  "1 - Relative Humidity (%)" \
  "2 - Wet-Bulb Temperature (F)" \
  "3 - Wet-Bulb Temperature (C)" \
  "Enter Menu Choice? 2" \
  "Reading Value?"
e2e_type "58"
e2e_keys Enter

e2e_wait_row 21 "Press 'Y' for another run or 'N' to exit to Main Menu"
e2e_expect_rows 1 \
  "Prevailing Air Properties" \
  "" \
  "Temperature          68.00 F         20.00 C" \
  "Indoor Temp.         72.00 F         22.22 C" \
  "Dew Point            51.40 F         10.78 C" \
  "Wet-bulb temp.       58.00 F         14.44 C" \
  "Windchill            59.07 F         15.04 C" \
  "Wind speed           17.27 mph       27.78 km/h       15.00 Kts" \
  "Ind. Stat. Press.    29.60 in      1002.37 mb" \
  "Sea-level pressure   30.66 in      1038.36 mb" \
  "Vapor pressure(in.)   0.38 prev       0.69 sat" \
  "Mixing ratio(ppt)     8.29 prev      15.16 sat" \
  "Relative humidity    54.68 (percent)" \
  "T.H.I.               65.51" \
  "Humiture             70.85 F         21.59 C" \
  "Cond. level        3688.83 (ft)    1124.36 (m)" \
  "Air density                           1.16 (kg/cu m)" \
  "Water Vapor Density                   0.01 (kg/cu m)" \
  "" \
  "" \
  "Press 'Y' for another run or 'N' to exit to Main Menu"

# Y: the new run's elevation dialogue starts right below the prompt; the report stays above.
e2e_type "Y"
e2e_wait_row 24 "Elevation Scale Choice?"
e2e_expect_rows 19 \
  "" \
  "" \
  "Press 'Y' for another run or 'N' to exit to Main Menu" \
  "1 - Elevation Above Mean Sea Level In Feet" \
  "2 - Elevation Above Mean Sea Level In Meters" \
  "Elevation Scale Choice?"
e2e_expect_rows 1 "Prevailing Air Properties" "" "Temperature          68.00 F         20.00 C"

# N is no answer to a prompt; get back to the menu through a whole run in metres and Celsius.
e2e_answer 24 "Elevation Scale Choice?" "2"
e2e_answer 24 "Elevation Value?" "0"
e2e_answer 24 "Enter Temperature Scale Choice?" "2"
e2e_answer 24 "Outdoor Temperature Value?" "20"
e2e_answer 24 "Indoor Temperature Value?" "20"
e2e_answer 24 "Enter Wind Speed Scale Choice?" "1"
e2e_answer 24 "Wind Speed Value?" "10"
e2e_answer 24 "Enter Pressure Scale Choice?" "2"
e2e_answer 24 "Station Pressure Value?" "1013.25"
e2e_answer 24 "Enter Menu Choice?" "1"
e2e_answer 24 "Reading Value?" "50"
e2e_wait_row 21 "Press 'Y' for another run or 'N' to exit to Main Menu"
e2e_expect_rows 6 "Wet-bulb temp.       56.93 F         13.85 C"

e2e_leave_through_menu "56.93"
e2e_pass
