#include "calculators/windchill/windchill.h"

#include "calculators/windchill/windchill_formulas.h"
#include "console/print_using.h"
#include "console/prompt_number.h"
#include "shell/run_again_prompt.h"

namespace skyreckon {
namespace {

constexpr ProgramModule windchill_module{"WINDCHIL", 0x0004};

}  // namespace

AfterRun windchill(Console& console, Entry entry) {
  console.enter_module(windchill_module);
  console.step(10);
  if (entry == Entry::FromMenu) console.clear_screen();
  // The restart point: every run starts on a cleared screen, with every quantity at 0 and
  // the constants set afresh.
  console.clear_screen();
  Real scale_choice = 0;  // one answer serves both unit menus, the wind menu's overwriting the first
  Real temp_f = 0;
  Real wind_speed = 0;
  Real windchill_temp = 0;
  const WindchillConstants k{};

  // Both questions are asked before the choice is checked; a bad choice discards the value too.
  do {
    console.step(20);
    console.print_line("1 - Dry Bulb Temperature (F)");
    console.print_line("2 - Dry Bulb Temperature (C)");
    scale_choice = prompt_number(console, "Enter Temperature Scale Choice");
    temp_f = prompt_number(console, "Temperature Value");
    console.step(30);
  } while (scale_choice < 1.0f || scale_choice > 2.0f);
  // Any accepted choice but exactly 2 (1, or a fraction such as 1.5) means Fahrenheit.
  if (scale_choice == 2.0f) temp_f = fahrenheit_from_celsius(k, temp_f);
  console.print_line("");

  for (;;) {
    console.step(40);
    console.print_line("1 - Wind speed (Mph)");
    console.print_line("2 - Wind Speed (Km/h)");
    console.print_line("3 - Wind Speed (Knots)");
    scale_choice = prompt_number(console, "Enter Wind Speed Scale Choice");
    wind_speed = prompt_number(console, "Wind Speed Value");
    console.step(50);
    if (scale_choice < 1.0f || scale_choice > 3.0f) continue;
    // Any accepted choice but exactly 2 or 3 (1, 1.5, 2.5) means miles per hour.
    if (scale_choice == 2.0f) wind_speed = mph_from_kmh(k, wind_speed);
    if (scale_choice == 3.0f) wind_speed = mph_from_knots(k, wind_speed);
    console.step(60);
    // A calm (0) is a valid speed; the square root below must never see a negative one.
    if (wind_speed >= 0.0f) break;
  }
  console.step(70);
  console.print_line("");

  console.step(80);
  windchill_temp = windchill_temperature(k, temp_f, wind_speed);
  console.step(90);
  // At low speeds the formula gives more than the air temperature; the windchill never does.
  if (windchill_temp > temp_f) windchill_temp = temp_f;

  console.step(100);
  print_using(console, "Windchill          ####.## F       ####.## C",
              {windchill_temp, celsius_from_fahrenheit(k, windchill_temp)});
  console.step(110);
  return run_again_prompt(console, 1);
}

}  // namespace skyreckon
