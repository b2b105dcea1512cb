#include "calculators/temperature_humidity/temperature_humidity_formulas.h"

#include "console/real_arithmetic.h"

namespace skyreckon {

// Each formula is worked out wide, in the order written, and rounded to Real once, when it
// is stored; store() also turns a result beyond the Real range into an Overflow stop.

Real fahrenheit_from_celsius(const TemperatureHumidityConstants& k, Real temp_c) {
  return store(Extended(temp_c) * k.k9 / k.k5 + k.k32);
}

Real temperature_humidity_index(const TemperatureHumidityConstants& k, Real temp_f, Real rel_humidity) {
  return store(Extended(temp_f) -
               (Extended(k.k0_55) - Extended(k.k0_55) * rel_humidity / k.k100) * (Extended(temp_f) - k.k58));
}

}  // namespace skyreckon
