#include "calculators/air_stability/air_stability_computation.h"
#include "calculators/air_stability/air_stability_run.h"
#include "catalogue/entries.h"
#include "catalogue/modern_readings.h"
#include "catalogue/shared_units.h"
#include "standards/calculator_figures.h"

namespace skyreckon::catalogue {
namespace {

// On the screen one scale serves every temperature; here each has its own.
constexpr Unit temperature_850_units[] = {{"temperature_850_f", "degrees Fahrenheit", 1.0f},
                                          {"temperature_850_c", "degrees Celsius", 2.0f}};
constexpr Unit dew_point_850_units[] = {{"dew_point_850_f", "degrees Fahrenheit", 1.0f},
                                        {"dew_point_850_c", "degrees Celsius", 2.0f}};
constexpr Unit temperature_700_units[] = {{"temperature_700_f", "degrees Fahrenheit", 1.0f},
                                          {"temperature_700_c", "degrees Celsius", 2.0f}};
constexpr Unit dew_point_700_units[] = {{"dew_point_700_f", "degrees Fahrenheit", 1.0f},
                                        {"dew_point_700_c", "degrees Celsius", 2.0f}};
constexpr Unit temperature_500_units[] = {{"temperature_500_f", "degrees Fahrenheit", 1.0f},
                                          {"temperature_500_c", "degrees Celsius", 2.0f}};
constexpr Unit sea_level_units[] = {{"sea_level_pressure_in", "inches of mercury", 1.0f},
                                    {"sea_level_pressure_mb", "millibars", 2.0f},
                                    {"sea_level_pressure_hpa", "hectopascals (millibars)", 2.0f}};
constexpr Quantity quantities[] = {
    {"station elevation", elevation_units},     {"surface temperature", temperature_units},
    {"surface dew point", dew_point_units},     {"850 mb temperature", temperature_850_units},
    {"850 mb dew point", dew_point_850_units},  {"700 mb temperature", temperature_700_units},
    {"700 mb dew point", dew_point_700_units},  {"500 mb temperature", temperature_500_units},
    {"mean sea-level pressure", sea_level_units}};

std::vector<standards::NamedFigure> modern_figures(std::span<const Reading> r, ModernSwitches /*switches*/) {
  return listed(standards::air_stability_figures(
      {metres(r[0]), celsius(r[1]), celsius(r[2]), celsius(r[3]), celsius(r[4]), celsius(r[7]), millibars(r[8])}));
}

}  // namespace

constinit const Calculator air_stability_entry{
    .name = "air-stability",
    .summary = "the condensation level, Lifted Index and K-Index of a sounding",
    // It goes on below its last run, on the same screen.
    .screen = {.menu_number = 2, .blank_lines = 2, .restart_clears_screen = false},
    .quantities = quantities,
    .report = air_stability::report_layout,
    .run = air_stability::run,
    .modern = {standards::air_stability_columns, modern_figures},
    .error_column = "air_stability_error",
    .modern_note_column = "air_stability_modern_note",
};

}  // namespace skyreckon::catalogue
