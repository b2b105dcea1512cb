#include "shell/calculator_table.h"

#include "calculators/relative_humidity/relative_humidity.h"
#include "calculators/temperature_humidity/temperature_humidity.h"
#include "calculators/windchill/windchill.h"

namespace skyreckon {

Calculator calculator_for(MenuChoice choice) {
  switch (choice) {
    case MenuChoice::RelativeHumidity:
      return relative_humidity;
    case MenuChoice::Windchill:
      return windchill;
    case MenuChoice::TemperatureHumidity:
      return temperature_humidity;
    default:
      return nullptr;
  }
}

}  // namespace skyreckon
