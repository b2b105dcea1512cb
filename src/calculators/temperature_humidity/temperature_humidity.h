#pragma once

#include "shell/calculator.h"

namespace skyreckon {

/// Menu choice 5: asks for the air temperature and the relative humidity, reports the
/// temperature-humidity index (T.H.I.), then asks whether to run again.
AfterRun temperature_humidity(Console& console, Entry entry);

}  // namespace skyreckon
