#include "calculators/air_properties/air_properties_computation.h"
#include "calculators/air_properties/air_properties_run.h"
#include "catalogue/entries.h"
#include "catalogue/modern_readings.h"
#include "catalogue/shared_units.h"
#include "standards/calculator_figures.h"
#include "standards/units.h"

namespace skyreckon::catalogue {
namespace {

constexpr Unit indoor_units[] = {{"indoor_temperature_f", "degrees Fahrenheit", 1.0f},
                                 {"indoor_temperature_c", "degrees Celsius", 2.0f}};
constexpr Unit station_pressure_units[] = {{"station_pressure_in", "inches of mercury", 1.0f},
                                           {"station_pressure_mb", "millibars", 2.0f},
                                           {"station_pressure_hpa", "hectopascals (millibars)", 2.0f}};
constexpr Unit humidity_reading_units[] = {{"relative_humidity_pct", "relative humidity, percent", 1.0f},
                                           {"wet_bulb_f", "wet-bulb temperature, degrees Fahrenheit", 2.0f},
                                           {"wet_bulb_c", "wet-bulb temperature, degrees Celsius", 3.0f}};
// One scale serves both temperatures on the screen; here each has its own.
constexpr Quantity quantities[] = {
    {"station elevation", elevation_units}, {"outdoor temperature", temperature_units},
    {"indoor temperature", indoor_units},   {"wind speed", wind_units},
    {"station pressure", station_pressure_units}, {"humidity reading", humidity_reading_units}};

// Whether the wet bulb is iced: yes or no, or nothing for the rule (iced below 0 C).
constexpr std::string_view modern_switches[] = {"wet_bulb_iced"};

std::vector<standards::NamedFigure> modern_figures(std::span<const Reading> r, ModernSwitches switches) {
  standards::AirPropertiesReadings readings{metres(r[0]), celsius(r[1]), mph(r[3]), millibars(r[4])};
  if (r[5].choice == 1.0f) {
    readings.humidity_reading = standards::HumidityReading::relative_humidity;
    readings.humidity = r[5].value;
  } else {
    readings.humidity_reading = standards::HumidityReading::wet_bulb;
    // Choice 2 is a wet bulb in Fahrenheit, 3 one in Celsius.
    readings.humidity = r[5].choice == 2.0f ? standards::celsius_from_fahrenheit(r[5].value) : r[5].value;
  }
  if (!switches.empty()) readings.wet_bulb_iced = switches[0];
  return listed(standards::air_properties_figures(readings));
}

}  // namespace

constinit const Calculator air_properties_entry{
    .name = "air-properties",
    .summary = "the state of the air from a station's readings",
    // It goes on below its last run, on the same screen.
    .screen = {.menu_number = 1, .blank_lines = 2, .restart_clears_screen = false},
    .quantities = quantities,
    .report = air_properties::report_layout,
    .run = air_properties::run,
    .modern = {standards::air_properties_columns, modern_figures, modern_switches},
    .error_column = "air_properties_error",
    .modern_note_column = "air_properties_modern_note",
};

}  // namespace skyreckon::catalogue
