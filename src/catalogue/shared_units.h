#pragma once

#include "catalogue/calculator.h"

// The units that several calculators take a reading in, by the answer to the unit question
// that each stands for. Choice 1 is always the first unit (Fahrenheit, miles per hour, feet,
// inches of mercury), which the conversions of modern_readings.h rely on.
namespace skyreckon::catalogue {

inline constexpr Unit temperature_units[] = {{"temperature_f", "degrees Fahrenheit", 1.0f},
                                             {"temperature_c", "degrees Celsius", 2.0f}};
inline constexpr Unit dew_point_units[] = {{"dew_point_f", "degrees Fahrenheit", 1.0f},
                                           {"dew_point_c", "degrees Celsius", 2.0f}};
inline constexpr Unit wind_units[] = {{"wind_mph", "miles per hour", 1.0f},
                                      {"wind_kmh", "kilometres per hour", 2.0f},
                                      {"wind_kt", "knots", 3.0f}};
inline constexpr Unit elevation_units[] = {{"elevation_ft", "feet above mean sea level", 1.0f},
                                           {"elevation_m", "metres above mean sea level", 2.0f}};
inline constexpr Unit humidity_units[] = {{"relative_humidity_pct", "percent", 1.0f}};

}  // namespace skyreckon::catalogue
