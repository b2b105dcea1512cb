#include "shell/calculator_table.h"

#include <array>
#include <cstddef>

#include "calculators/air_properties/air_properties.h"
#include "calculators/air_stability/air_stability.h"
#include "calculators/relative_humidity/relative_humidity.h"
#include "calculators/temperature_humidity/temperature_humidity.h"
#include "calculators/windchill/windchill.h"

namespace skyreckon {
namespace {

// In menu order: the calculator of choice n is row n - 1.
struct Row {
  MenuChoice choice;
  CalculatorEntry entry;
};

constexpr std::array<Row, 5> rows = {{
    // The two large calculators go on below their last run, on the same screen.
    {MenuChoice::AirProperties, {calculators::air_properties, 2, false}},
    {MenuChoice::AirStability, {calculators::air_stability, 2, false}},
    {MenuChoice::RelativeHumidity, {calculators::relative_humidity, 1, true}},
    {MenuChoice::Windchill, {calculators::windchill, 1, true}},
    {MenuChoice::TemperatureHumidity, {calculators::temperature_humidity, 1, true}},
}};

constexpr bool in_menu_order() {
  for (std::size_t index = 0; index < rows.size(); ++index) {
    if (static_cast<std::size_t>(rows[index].choice) != index + 1) return false;
  }
  return true;
}
static_assert(in_menu_order());

}  // namespace

const CalculatorEntry& calculator_for(MenuChoice choice) {
  // Exit has no calculator; asking for it is a fault of the program, not of its user.
  return rows.at(static_cast<std::size_t>(choice) - 1).entry;
}

}  // namespace skyreckon
