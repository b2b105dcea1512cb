#include "calculators/relative_humidity/relative_humidity.h"

#include "calculators/relative_humidity/relative_humidity_formulas.h"
#include "console/print_using.h"
#include "console/prompt_number.h"
#include "shell/run_again_prompt.h"

namespace skyreckon {
namespace {

constexpr ProgramModule relative_humidity_module{"RELHUMID", 0x0003};

}  // namespace

AfterRun relative_humidity(Console& console, Entry entry) {
  console.enter_module(relative_humidity_module);
  console.step(10);
  if (entry == Entry::FromMenu) console.clear_screen();
  // The restart point: every run starts on a cleared screen.
  console.step(20);
  console.clear_screen();
  console.step(30);
  Real scale = 0;
  Real temp = 0;
  Real temp_k = 0;
  Real sat_vp = 0;
  Real sat_mr = 0;
  Real dew = 0;
  Real dew_k = 0;
  Real vp = 0;
  Real mr = 0;
  Real rh = 0;
  console.step(40);
  const RelativeHumidityConstants k{};

  do {
    console.step(50);
    console.print_line("1 - Fahrenheit");
    console.print_line("2 - Celsius");
    console.step(60);
    scale = prompt_number(console, "Enter Temperature Scale Choice");
  } while (scale < 1.0f || scale > 2.0f);

  // Only a choice of exactly 1 means Fahrenheit; 2 and the fractions between are Celsius.
  // The temperature's saturation values are worked out before the dew point is asked for.
  console.step(70);
  temp = prompt_number(console, "Temperature Value");
  if (scale == 1.0f) temp = celsius_from_fahrenheit(k, temp);
  console.step(80);
  temp_k = kelvin_from_celsius(k, temp);
  console.step(90);
  sat_vp = saturation_vapour_pressure(k, temp_k);
  console.step(100);
  sat_mr = mixing_ratio(k, sat_vp);

  console.step(110);
  dew = prompt_number(console, "Dew Point Temperature Value");
  if (scale == 1.0f) dew = celsius_from_fahrenheit(k, dew);
  console.step(120);
  dew_k = kelvin_from_celsius(k, dew);
  console.step(130);
  vp = saturation_vapour_pressure(k, dew_k);
  console.step(140);
  mr = mixing_ratio(k, vp);
  console.step(150);
  rh = relative_humidity_percent(k, mr, sat_mr);

  console.step(160);
  console.print_line("");
  console.step(170);
  print_using(console, "RELATIVE HUMIDITY= ###.## PERCENT", {rh});
  console.step(180);
  return run_again_prompt(console, 1);
}

}  // namespace skyreckon
