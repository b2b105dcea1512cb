#pragma once

#include "console/console.h"

namespace skyreckon {

/// The answer of the main menu: a calculator's menu number from 1 to 5, or 6 to end.
enum class MenuChoice { AirProperties = 1, AirStability, RelativeHumidity, Windchill, TemperatureHumidity, Exit };

/// Clears, sets the program's colours, paints the menu and waits for an available choice;
/// echoes it and pauses one second.
MenuChoice main_menu(Console& console);

}  // namespace skyreckon
