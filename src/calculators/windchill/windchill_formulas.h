#pragma once

#include "console/real.h"

namespace skyreckon {

/// The windchill calculator's constants, set afresh at the start of every run.
struct WindchillConstants {
  const Real k9 = 9.0f;           ///< Celsius-Fahrenheit scale ratio, numerator
  const Real k5 = 5.0f;           ///< Celsius-Fahrenheit scale ratio, denominator
  const Real k32 = 32.0f;         ///< freezing point, degrees Fahrenheit
  const Real k1_609 = 1.609f;     ///< kilometres per hour in one mile per hour
  const Real k1_852 = 1.852f;     ///< kilometres per hour in one knot
  const Real k3_71 = 3.71f;       ///< windchill: coefficient of the square root of the speed
  const Real k5_81 = 5.81f;       ///< windchill: still-air term
  const Real k0_25 = 0.25f;       ///< windchill: coefficient of the speed
  const Real k0_0817 = 0.0817f;   ///< windchill: scale of the cooling factor
  const Real k91_4 = 91.4f;       ///< windchill: skin temperature, degrees Fahrenheit
};

/// Degrees Fahrenheit from Celsius: temp_c times 9, divided by 5, plus 32.
Real fahrenheit_from_celsius(const WindchillConstants& k, Real temp_c);

/// Degrees Celsius from Fahrenheit: temp_f minus 32, times 5, divided by 9.
Real celsius_from_fahrenheit(const WindchillConstants& k, Real temp_f);

/// Miles per hour from kilometres per hour: the speed divided by 1.609.
Real mph_from_kmh(const WindchillConstants& k, Real speed_kmh);

/// Miles per hour from knots: the speed times 1.852 (to km/h), then divided by 1.609.
Real mph_from_knots(const WindchillConstants& k, Real speed_knots);

/// The classic windchill, degrees Fahrenheit, from temp_f (degrees F) and wind_speed (mph, not
/// negative): 3.71 times the square root of the speed, plus (5.81 minus 0.25 times the speed);
/// that sum times 0.0817; times (temp_f minus 91.4); plus 91.4. Not yet capped at temp_f.
Real windchill_temperature(const WindchillConstants& k, Real temp_f, Real wind_speed);

}  // namespace skyreckon
