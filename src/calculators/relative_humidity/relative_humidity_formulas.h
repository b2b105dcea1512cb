#pragma once

#include "console/real.h"

namespace skyreckon {

/// The relative humidity calculator's constants, set afresh at the start of every run.
struct RelativeHumidityConstants {
  const Real k273_15 = 273.15f;   ///< kelvin at 0 degrees Celsius
  const Real k21_4 = 21.4f;       ///< saturation vapour pressure: constant term of its logarithm
  const Real k5351 = 5351.0f;     ///< saturation vapour pressure: kelvin coefficient of its logarithm
  const Real k622 = 622.0f;       ///< mixing ratio: grams of water per kilogram, the ratio of molar masses
  const Real k1013_25 = 1013.25f; ///< the fixed air pressure, millibars (the standard atmosphere)
  const Real k32 = 32.0f;         ///< freezing point, degrees Fahrenheit
  const Real k5 = 5.0f;           ///< Fahrenheit-Celsius scale ratio, numerator
  const Real k9 = 9.0f;           ///< Fahrenheit-Celsius scale ratio, denominator
  const Real k100 = 100.0f;       ///< percent
};

/// Degrees Celsius from Fahrenheit: temp minus 32, times 5, divided by 9.
Real celsius_from_fahrenheit(const RelativeHumidityConstants& k, Real temp_f);

/// Kelvin from degrees Celsius: temp plus 273.15.
Real kelvin_from_celsius(const RelativeHumidityConstants& k, Real temp_c);

/// Saturation vapour pressure over water, millibars, at temp_k (kelvin): exp(21.4 - 5351 / temp_k),
/// the division first, then the subtraction, then the exponential. A temp_k of 0 is a division by zero.
Real saturation_vapour_pressure(const RelativeHumidityConstants& k, Real temp_k);

/// Mixing ratio, grams per kilogram of dry air, of vapour at vapour_pressure (mb) in air at
/// 1013.25 mb: 622 times vapour_pressure, divided by (1013.25 minus vapour_pressure).
Real mixing_ratio(const RelativeHumidityConstants& k, Real vapour_pressure);

/// Relative humidity, percent: 100 times mr (the actual mixing ratio), divided by sat_mr (the
/// saturation mixing ratio at the air temperature).
Real relative_humidity_percent(const RelativeHumidityConstants& k, Real mr, Real sat_mr);

}  // namespace skyreckon
