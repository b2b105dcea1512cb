#pragma once

#include "shell/calculator.h"

namespace skyreckon {

/// Menu choice 3: asks for a temperature and a dew point, reports the relative humidity in
/// percent, then asks whether to run again.
AfterRun relative_humidity(Console& console, Entry entry);

}  // namespace skyreckon
