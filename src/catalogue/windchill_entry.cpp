#include "calculators/windchill/windchill_computation.h"
#include "calculators/windchill/windchill_run.h"
#include "catalogue/entries.h"
#include "catalogue/modern_readings.h"
#include "catalogue/shared_units.h"
#include "standards/calculator_figures.h"

namespace skyreckon::catalogue {
namespace {

constexpr Quantity quantities[] = {{"air temperature", temperature_units}, {"wind speed", wind_units}};

std::vector<standards::NamedFigure> modern_figures(std::span<const Reading> r, ModernSwitches /*switches*/) {
  return listed(standards::windchill_figures({fahrenheit(r[0]), mph(r[1])}));
}

}  // namespace

constinit const Calculator windchill_entry{
    .name = "windchill",
    .summary = "the windchill from a temperature and a wind speed",
    .screen = {.menu_number = 4, .blank_lines = 1, .restart_clears_screen = true},
    .quantities = quantities,
    .report = windchill::report_layout,
    .run = windchill::run,
    .modern = {standards::windchill_columns, modern_figures},
    .error_column = "windchill_error",
    .modern_note_column = "windchill_modern_note",
};

}  // namespace skyreckon::catalogue
