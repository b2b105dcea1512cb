#include "calculators/temperature_humidity/temperature_humidity.h"

#include "calculators/temperature_humidity/temperature_humidity_formulas.h"
#include "console/print_using.h"
#include "console/prompt_number.h"
#include "shell/run_again_prompt.h"

namespace skyreckon {
namespace {

constexpr ProgramModule temperature_humidity_module{"THINDEX ", 0x0005};

}  // namespace

AfterRun temperature_humidity(Console& console, Entry entry) {
  console.enter_module(temperature_humidity_module);
  console.step(10);
  if (entry == Entry::FromMenu) console.clear_screen();
  // The restart point: every run starts on a cleared screen, with every quantity at 0 and
  // the constants set afresh.
  console.clear_screen();
  Real scale_choice = 0;
  Real temp_f = 0;
  Real rel_humidity = 0;
  Real thi = 0;
  const TemperatureHumidityConstants k{};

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

  // Only the humidity prompt comes again; the prompt says 1-100, but a dry 0 is accepted too.
  do {
    console.step(40);
    // Spelt "Humidy" on purpose: the prompt text is fixed, misspelling and all.
    rel_humidity = prompt_number(console, "Relative Humidy Percentage (1-100)");
  } while (rel_humidity < k.k0 || rel_humidity > k.k100);
  console.step(50);
  console.print_line("");

  console.step(60);
  thi = temperature_humidity_index(k, temp_f, rel_humidity);
  console.step(70);
  print_using(console, "T.H.I.             ####.##", {thi});
  console.step(80);
  return run_again_prompt(console, 1);
}

}  // namespace skyreckon
