#pragma once

#include "catalogue/calculator.h"

// The catalogue's entries, each defined in <name>_entry.cpp.
namespace skyreckon::catalogue {

extern const Calculator air_properties_entry;
extern const Calculator air_stability_entry;
extern const Calculator relative_humidity_entry;
extern const Calculator windchill_entry;
extern const Calculator temperature_humidity_entry;

}  // namespace skyreckon::catalogue
