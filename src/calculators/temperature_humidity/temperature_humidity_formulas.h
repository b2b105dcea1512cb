#pragma once

#include "console/real.h"

namespace skyreckon {

/// The temperature-humidity calculator's constants, set afresh at the start of every run.
struct TemperatureHumidityConstants {
  const Real k9 = 9.0f;       ///< Celsius-Fahrenheit scale ratio, numerator
  const Real k5 = 5.0f;       ///< Celsius-Fahrenheit scale ratio, denominator
  const Real k32 = 32.0f;     ///< freezing point, degrees Fahrenheit
  const Real k0 = 0.0f;       ///< the lowest relative humidity accepted, percent
  const Real k100 = 100.0f;   ///< the highest relative humidity accepted; percent to a fraction
  const Real k0_55 = 0.55f;   ///< T.H.I.: weight of the dryness of the air
  const Real k58 = 58.0f;     ///< T.H.I.: the temperature (F) at which humidity makes no difference
};

/// Degrees Fahrenheit from Celsius: temp_c times 9, divided by 5, plus 32.
Real fahrenheit_from_celsius(const TemperatureHumidityConstants& k, Real temp_c);

/// Thom's temperature-humidity index, Fahrenheit degrees, from temp_f (degrees F) and
/// rel_humidity (percent): temp_f - (0.55 - 0.55 * rel_humidity / 100) * (temp_f - 58), as 0.55
/// times the humidity, divided by 100, subtracted from 0.55; that times (temp_f - 58); the
/// product subtracted from temp_f.
Real temperature_humidity_index(const TemperatureHumidityConstants& k, Real temp_f, Real rel_humidity);

}  // namespace skyreckon
