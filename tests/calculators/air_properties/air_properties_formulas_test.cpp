#include "calculators/air_properties/air_properties_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculators/relative_humidity/relative_humidity_formulas.h"
#include "support/fault.h"

namespace skyreckon {
namespace {

using namespace air_properties;

// A stored value against a figure known to four decimals: within half a unit of its last digit.
::testing::AssertionResult to_four_places(Real value, double figure) {
  if (std::abs(double(value) - figure) <= 0.00005) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << value << " is not " << figure << " to four places";
}

TEST(AirPropertiesFormulasTest, TheStandardAtmosphereAtTheStation) {
  struct Case {
    Real elevation;
    double temperature;
    double pressure;
  };
  const Case cases[] = {
      {304.80002f, 286.1688, 977.1656},  // 1000 ft
      {1500.0f, 278.4, 845.5599},
      {-100.0f, 288.8, 1025.3208},       // below sea level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elevation);
    const StandardAtmosphere standard = standard_atmosphere(c.elevation);
    EXPECT_TRUE(to_four_places(standard.temperature, c.temperature));
    EXPECT_TRUE(to_four_places(standard.pressure, c.pressure));
  }
  // At sea level both are the standard values themselves, to the bit.
  EXPECT_EQ(standard_atmosphere(0.0f).temperature, 288.15f);
  EXPECT_EQ(standard_atmosphere(0.0f).pressure, 1013.25f);
  // Where the standard temperature falls below 0 K the power has a negative base.
  EXPECT_EQ(testing::fault_of([] { standard_atmosphere(50000.0f); }), ErrorCode::IllegalFunctionCall);
}

TEST(AirPropertiesFormulasTest, TheAnswersInTheirWorkingUnits) {
  const Real outdoor = kelvin_from_celsius(celsius_from_fahrenheit(68.0f));
  EXPECT_EQ(outdoor, 293.15f);
  const Real saturation = relative_humidity::saturation_vapour_pressure(outdoor);
  EXPECT_TRUE(to_four_places(saturation, 23.2556));
  const Real sat_mixing_ratio = relative_humidity::mixing_ratio(saturation, 1013.25f);
  EXPECT_TRUE(to_four_places(sat_mixing_ratio, 14.6112));

  EXPECT_TRUE(to_four_places(mph_from_kmh(16.09f), 10.0));
  EXPECT_TRUE(to_four_places(mph_from_knots(10.0f), 11.5103));
  EXPECT_EQ(millibars_from_inches(29.92f), 1013.2079f);

  // A relative humidity of 50 %.
  const Real mixing_ratio = mixing_ratio_of_humidity(50.0f, sat_mixing_ratio);
  EXPECT_TRUE(to_four_places(mixing_ratio, 7.3056));
  EXPECT_TRUE(to_four_places(vapour_pressure_of_mixing_ratio(mixing_ratio, 1013.25f), 11.7628));

  // A wet bulb of 56 F, then one of 13 C.
  const Real wet_bulb_c = celsius_from_fahrenheit(56.0f);
  EXPECT_TRUE(to_four_places(wet_bulb_c, 13.3333));
  Real wet_bulb = kelvin_from_celsius(wet_bulb_c);
  EXPECT_TRUE(to_four_places(wet_bulb, 286.4833));
  EXPECT_TRUE(to_four_places(
      vapour_pressure_of_wet_bulb(relative_humidity::saturation_vapour_pressure(wet_bulb), outdoor, wet_bulb, 1013.25f),
      10.8633));
  wet_bulb = kelvin_from_celsius(13.0f);
  EXPECT_TRUE(to_four_places(
      vapour_pressure_of_wet_bulb(relative_humidity::saturation_vapour_pressure(wet_bulb), outdoor, wet_bulb, 1013.25f),
      10.3187));
}

TEST(AirPropertiesFormulasTest, TheMoistureOfTheWorkedCase) {
  // 20 C with a relative humidity of 50 % at sea level, each value from the stored one before.
  const Real outdoor = 293.15f;
  const Real sat_mixing_ratio =
      relative_humidity::mixing_ratio(relative_humidity::saturation_vapour_pressure(outdoor), 1013.25f);
  const Real vapour_pressure =
      vapour_pressure_of_mixing_ratio(mixing_ratio_of_humidity(50.0f, sat_mixing_ratio), 1013.25f);
  EXPECT_TRUE(to_four_places(vapour_pressure, 11.7628));
  const Real mixing_ratio = relative_humidity::mixing_ratio(vapour_pressure, 1013.25f);
  EXPECT_TRUE(to_four_places(mixing_ratio, 7.3056));
  EXPECT_EQ(relative_humidity::relative_humidity_percent(mixing_ratio, sat_mixing_ratio), 49.999996f);
  const Real dew_point = dew_point_of(vapour_pressure);
  EXPECT_TRUE(to_four_places(dew_point, 282.5975));
  EXPECT_TRUE(to_four_places(celsius_from_kelvin(dew_point), 9.4475));
  EXPECT_TRUE(to_four_places(condensation_level_of(outdoor, dew_point), 4221.0083));
  const Real virtual_temp = virtual_temperature_of(mixing_ratio, outdoor);
  EXPECT_TRUE(to_four_places(virtual_temp, 294.4564));
  const Real air_density = air_density_of(1013.25f, virtual_temp);
  EXPECT_TRUE(to_four_places(air_density, 1.1990));
  EXPECT_TRUE(to_four_places(vapour_density_of(air_density, mixing_ratio), 0.0087));
}

TEST(AirPropertiesFormulasTest, NoVapourHasNoDewPoint) {
  EXPECT_EQ(testing::fault_of([] { dew_point_of(0.0f); }), ErrorCode::IllegalFunctionCall);
  EXPECT_EQ(testing::fault_of([] { dew_point_of(-1.0f); }), ErrorCode::IllegalFunctionCall);
}

TEST(AirPropertiesFormulasTest, TheSeaLevelReduction) {
  // At elevation 0 the first term is 0: the station pressure comes back, to the last place.
  EXPECT_EQ(sea_level_pressure_of(0.0f, 293.15f, common_log_of(1013.25f)), 1013.2499f);
  EXPECT_EQ(testing::fault_of([] { common_log_of(0.0f); }), ErrorCode::IllegalFunctionCall);
}

TEST(AirPropertiesFormulasTest, TheHumitureNeverFallsBelowTheAirTemperature) {
  EXPECT_EQ(humiture_of(20.0f, 50.0f), 60.0f);
  EXPECT_EQ(humiture_of(10.0f, 50.0f), 50.0f);
  EXPECT_EQ(humiture_of(4.0f, 50.0f), 50.0f);
}

}  // namespace
}  // namespace skyreckon
