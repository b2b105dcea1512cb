#include "calculators/windchill/windchill_formulas.h"

#include "console/real_arithmetic.h"

namespace skyreckon {

// Each formula is worked out wide, in the order written, and rounded to Real once, when it
// is stored; store() also turns a result beyond the Real range into an Overflow stop.

Real fahrenheit_from_celsius(const WindchillConstants& k, Real temp_c) {
  return store(Extended(temp_c) * k.k9 / k.k5 + k.k32);
}

Real celsius_from_fahrenheit(const WindchillConstants& k, Real temp_f) {
  return store((Extended(temp_f) - k.k32) * k.k5 / k.k9);
}

Real mph_from_kmh(const WindchillConstants& k, Real speed_kmh) {
  return store(Extended(speed_kmh) / k.k1_609);
}

Real mph_from_knots(const WindchillConstants& k, Real speed_knots) {
  return store(Extended(speed_knots) * k.k1_852 / k.k1_609);
}

Real windchill_temperature(const WindchillConstants& k, Real temp_f, Real wind_speed) {
  return store((Extended(k.k3_71) * square_root(wind_speed) + (Extended(k.k5_81) - Extended(k.k0_25) * wind_speed)) *
                   k.k0_0817 * (Extended(temp_f) - k.k91_4) +
               k.k91_4);
}

}  // namespace skyreckon
