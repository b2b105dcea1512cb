#include "shell/calculator_table.h"

#include "calculators/air_properties/air_properties.h"
#include "calculators/relative_humidity/relative_humidity.h"
#include "calculators/temperature_humidity/temperature_humidity.h"
#include "calculators/windchill/windchill.h"

namespace skyreckon {
namespace {

struct Row {
  MenuChoice choice;
  CalculatorEntry entry;
};

constexpr Row rows[] = {
    // The two large calculators go on below their last run, on the same screen.
    {MenuChoice::AirProperties, {calculators::air_properties, 2, false}},
    {MenuChoice::RelativeHumidity, {calculators::relative_humidity, 1, true}},
    {MenuChoice::Windchill, {calculators::windchill, 1, true}},
    {MenuChoice::TemperatureHumidity, {calculators::temperature_humidity, 1, true}},
};

}  // namespace

const CalculatorEntry* calculator_for(MenuChoice choice) {
  for (const Row& row : rows) {
    if (row.choice == choice) return &row.entry;
  }
  return nullptr;
}

bool has_calculator(MenuChoice choice) { return calculator_for(choice) != nullptr; }

}  // namespace skyreckon
