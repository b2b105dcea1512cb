#pragma once

namespace skyreckon {

/// The answer of the main menu: a calculator's menu number from 1 to 5, or 6 to end.
enum class MenuChoice { AirProperties = 1, AirStability, RelativeHumidity, Windchill, TemperatureHumidity, Exit };

}  // namespace skyreckon
