#include "calculators/relative_humidity/relative_humidity_formulas.h"

#include "console/real_arithmetic.h"

namespace skyreckon {

// Each formula is worked out wide, in the order written, and rounded to Real once, when it
// is stored; store() also turns a result beyond the Real range into an Overflow stop.

Real celsius_from_fahrenheit(const RelativeHumidityConstants& k, Real temp_f) {
  return store((Extended(temp_f) - k.k32) * k.k5 / k.k9);
}

Real kelvin_from_celsius(const RelativeHumidityConstants& k, Real temp_c) {
  return store(Extended(temp_c) + k.k273_15);
}

Real saturation_vapour_pressure(const RelativeHumidityConstants& k, Real temp_k) {
  return store(exponential(Extended(k.k21_4) - Extended(k.k5351) / temp_k));
}

Real mixing_ratio(const RelativeHumidityConstants& k, Real vapour_pressure) {
  return store(Extended(k.k622) * vapour_pressure / (Extended(k.k1013_25) - vapour_pressure));
}

Real relative_humidity_percent(const RelativeHumidityConstants& k, Real mr, Real sat_mr) {
  return store(Extended(k.k100) * mr / sat_mr);
}

}  // namespace skyreckon
