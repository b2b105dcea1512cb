#include "calculators/relative_humidity/relative_humidity_formulas.h"

#include <gtest/gtest.h>

namespace skyreckon {
namespace {

// The worked case of 20 C with a dew point of 10 C (68 F and 50 F), each stored value
// against its figure to the six significant digits it is known to.
TEST(RelativeHumidityFormulasTest, TheWorkedCaseStepByStep) {
  using namespace relative_humidity;
  EXPECT_EQ(celsius_from_fahrenheit(68.0f), 20.0f);
  EXPECT_EQ(celsius_from_fahrenheit(50.0f), 10.0f);

  const Real temp_k = kelvin_from_celsius(20.0f);
  EXPECT_EQ(temp_k, 293.15f);
  const Real sat_vp = saturation_vapour_pressure(temp_k);
  EXPECT_NEAR(sat_vp, 23.2556f, 0.00005f);
  const Real sat_mr = mixing_ratio(sat_vp, standard_pressure);
  EXPECT_NEAR(sat_mr, 14.6112f, 0.00005f);

  const Real vp = saturation_vapour_pressure(kelvin_from_celsius(10.0f));
  EXPECT_NEAR(vp, 12.2055f, 0.00005f);
  const Real mr = mixing_ratio(vp, standard_pressure);
  EXPECT_NEAR(mr, 7.58391f, 0.000005f);

  EXPECT_NEAR(relative_humidity_percent(mr, sat_mr), 51.9049f, 0.00005f);
}

}  // namespace
}  // namespace skyreckon
