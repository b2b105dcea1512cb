#include "catalogue/modern_readings.h"

#include "standards/units.h"

namespace skyreckon::catalogue {

using standards::celsius_from_fahrenheit;
using standards::fahrenheit_from_celsius;
using standards::hectopascals_per_inch;
using standards::kmh_per_knot;
using standards::kmh_per_mph;
using standards::metres_per_foot;

long double celsius(const Reading& reading) {
  return reading.choice == 1.0f ? celsius_from_fahrenheit(reading.value) : reading.value;
}

long double fahrenheit(const Reading& reading) {
  return reading.choice == 1.0f ? reading.value : fahrenheit_from_celsius(reading.value);
}

long double mph(const Reading& reading) {
  const long double value = reading.value;
  if (reading.choice == 2.0f) return value / kmh_per_mph;
  if (reading.choice == 3.0f) return value * kmh_per_knot / kmh_per_mph;
  return value;
}

long double metres(const Reading& reading) {
  return reading.choice == 1.0f ? reading.value * metres_per_foot : reading.value;
}

long double millibars(const Reading& reading) {
  return reading.choice == 1.0f ? reading.value * hectopascals_per_inch : reading.value;
}

}  // namespace skyreckon::catalogue
