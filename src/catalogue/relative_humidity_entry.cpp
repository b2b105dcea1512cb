#include "calculators/relative_humidity/relative_humidity_computation.h"
#include "calculators/relative_humidity/relative_humidity_run.h"
#include "catalogue/entries.h"
#include "catalogue/modern_readings.h"
#include "catalogue/shared_units.h"
#include "standards/calculator_figures.h"

namespace skyreckon::catalogue {
namespace {

// On the screen one scale serves both temperatures; here each has its own.
constexpr Quantity quantities[] = {{"air temperature", temperature_units}, {"dew point", dew_point_units}};

std::vector<standards::NamedFigure> modern_figures(std::span<const Reading> r, ModernSwitches /*switches*/) {
  return listed(standards::relative_humidity_figures({celsius(r[0]), celsius(r[1])}));
}

}  // namespace

constinit const Calculator relative_humidity_entry{
    .name = "relative-humidity",
    .summary = "the relative humidity from a temperature and a dew point",
    .screen = {.menu_number = 3, .blank_lines = 1, .restart_clears_screen = true},
    .quantities = quantities,
    .report = relative_humidity::report_layout,
    .run = relative_humidity::run,
    .modern = {standards::relative_humidity_columns, modern_figures},
    .error_column = "relative_humidity_error",
    .modern_note_column = "relative_humidity_modern_note",
};

}  // namespace skyreckon::catalogue
