#pragma once

#include "shell/calculator.h"

namespace skyreckon {

/// Menu choice 4: asks for the air temperature and the wind speed, reports the windchill in
/// Fahrenheit and Celsius, then asks whether to run again.
AfterRun windchill(Console& console, Entry entry);

}  // namespace skyreckon
