#include "calculators/temperature_humidity/temperature_humidity_computation.h"
#include "calculators/temperature_humidity/temperature_humidity_run.h"
#include "catalogue/entries.h"
#include "catalogue/modern_readings.h"
#include "catalogue/shared_units.h"
#include "standards/calculator_figures.h"

namespace skyreckon::catalogue {
namespace {

constexpr Quantity quantities[] = {{"air temperature", temperature_units}, {"relative humidity", humidity_units}};

std::vector<standards::NamedFigure> modern_figures(std::span<const Reading> r, ModernSwitches /*switches*/) {
  return listed(standards::temperature_humidity_figures({fahrenheit(r[0]), r[1].value}));
}

}  // namespace

constinit const Calculator temperature_humidity_entry{
    .name = "temperature-humidity",
    .summary = "the temperature-humidity index (T.H.I.)",
    .screen = {.menu_number = 5, .blank_lines = 1, .restart_clears_screen = true},
    .quantities = quantities,
    .report = temperature_humidity::report_layout,
    .run = temperature_humidity::run,
    .modern = {standards::temperature_humidity_columns, modern_figures},
    .error_column = "temperature_humidity_error",
    .modern_note_column = "temperature_humidity_modern_note",
};

}  // namespace skyreckon::catalogue
