#include "standards/pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "standards/expected_figures.h"
#include "standards/figure_checks.h"

namespace skyreckon::standards {
namespace {

using testing::value_of;

// Stations in the US Standard Atmosphere (1976): the pressure and temperature at the
// station's height, which reduce to its 1013.25 hPa at sea level.
struct StandardStation {
  long double elevation_m, pressure_hpa, temp_c;
};
constexpr StandardStation standard_stations[] = {
    {500, 954.61L, 11.75L}, {1000, 898.76L, 8.50L}, {1500, 845.59L, 5.25L}, {2000, 795.01L, 2.00L}, {3000, 701.21L, -4.50L},
};

TEST(SeaLevelPressureTest, TheStandardAtmosphereReducesToItsSeaLevelPressure) {
  for (const StandardStation& s : standard_stations) {
    SCOPED_TRACE(std::to_string(static_cast<int>(s.elevation_m)) + " m");
    EXPECT_NEAR(value_of(sea_level_pressure(s.pressure_hpa, s.elevation_m, s.temp_c)), 1013.25L, 0.25L);
    // And back again.
    const long double reduced = value_of(sea_level_pressure(s.pressure_hpa, s.elevation_m, s.temp_c));
    EXPECT_NEAR(value_of(station_pressure(reduced, s.elevation_m, s.temp_c)), s.pressure_hpa, 1e-12L);
  }
  // At sea level there is nothing to reduce; warmer air weighs less, so it needs more height
  // for the same fall of pressure and reduces to less.
  EXPECT_EQ(value_of(sea_level_pressure(1000, 0, 15)), 1000.0L);
  EXPECT_LT(value_of(sea_level_pressure(900, 1000, 30)), value_of(sea_level_pressure(900, 1000, -10)));
}

TEST(SeaLevelPressureTest, WhereThereIsNone) {
  EXPECT_EQ(sea_level_pressure(0, 100, 15).note, note::no_pressure);
  EXPECT_EQ(station_pressure(-1, 100, 15).note, note::no_pressure);
  // -300 C at the station: the column's mean temperature is below absolute zero.
  EXPECT_EQ(sea_level_pressure(1000, 100, -300).note, note::column_below_absolute_zero);
}

// The FAA's form of the altimeter setting for its automated stations, inches of mercury from
// the field pressure (inHg) and elevation (ft): (P^0.1903 + 1.313e-5 H)^(1 / 0.1903).
long double faa_altimeter_setting_inhg(long double pressure_inhg, long double elevation_ft) {
  return std::pow(std::pow(pressure_inhg, 0.1903L) + 1.313e-5L * elevation_ft, 1 / 0.1903L);
}

// The NWS formula and the FAA's give the same setting but for the 0.3 hPa that the NWS takes
// off the station pressure first.
TEST(AltimeterSettingTest, AgreesWithTheFaaFormula) {
  constexpr long double hpa_per_inhg = 33.8639L;
  constexpr long double metres_per_foot = 0.3048L;
  for (const StandardStation& s : standard_stations) {
    for (const long double departure : {-30.0L, 0.0L, 30.0L}) {
      const long double pressure = s.pressure_hpa + departure;
      SCOPED_TRACE(std::to_string(static_cast<int>(s.elevation_m)) + " m, " + std::to_string(static_cast<double>(pressure)) + " hPa");
      const long double faa =
          faa_altimeter_setting_inhg(pressure / hpa_per_inhg, s.elevation_m / metres_per_foot) * hpa_per_inhg;
      EXPECT_NEAR(value_of(altimeter_setting(pressure, s.elevation_m)), faa - 0.3L, 0.1L);
    }
  }
  // At sea level the setting is the station pressure less the 0.3 hPa.
  EXPECT_EQ(testing::two_decimals(altimeter_setting(1013.25L, 0)), "1012.95");
  EXPECT_EQ(altimeter_setting(0.3L, 100).note, note::pressure_below_altimeter_offset);
}

// Dry air of the ICAO standard atmosphere at sea level (15 C, 1013.25 hPa) weighs
// 1.2250 kg/m3, 1225.0 g/m3; moist air at the same temperature and pressure weighs less.
TEST(AirDensityTest, TheStandardAtmosphereAndMoistAir) {
  EXPECT_NEAR(value_of(air_density_g_m3(1013.25L, 15, 0)), 1225.0L, 0.05L);
  EXPECT_LT(value_of(air_density_g_m3(1013.25L, 15, 17)), value_of(air_density_g_m3(1013.25L, 15, 0)));
  EXPECT_EQ(air_density_g_m3(0, 15, 0).note, note::no_pressure);
}

// The virtual temperature against its usual approximation T (1 + 0.61 q), q the specific
// humidity 0.622 e / (p - 0.378 e), which it matches within 0.05 K for air up to 35 C.
TEST(AirDensityTest, TheVirtualTemperature) {
  for (const long double temp_c : {-20.0L, 0.0L, 20.0L, 35.0L}) {
    for (const long double vapour : {0.5L, 10.0L, 40.0L}) {
      SCOPED_TRACE(std::to_string(static_cast<double>(temp_c)) + " C, " + std::to_string(static_cast<double>(vapour)) + " hPa");
      const long double specific_humidity = 0.622L * vapour / (1000 - 0.378L * vapour);
      const long double approximate = (temp_c + 273.15L) * (1 + 0.61L * specific_humidity);
      EXPECT_NEAR(virtual_temperature_k(temp_c, vapour, 1000), approximate, 0.05L);
    }
  }
}

// The virtual temperature in C and the density in g/m3 against the guide's T (1 + r / 0.62198)
// / (1 + r) and the gas law worked out by tests/standards/expected_figures.py.
TEST(AirDensityTest, AgainstTheFormulasWorkedOutApart) {
  for (const expected::ThreeCase& c : expected::virtual_temperatures_c) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.first)) + " C, " + std::to_string(static_cast<double>(c.second)) + " hPa");
    EXPECT_NEAR(value_of(virtual_temperature_c(c.first, c.second, c.third)), c.out, 1e-15L);
  }
  for (const expected::ThreeCase& c : expected::air_densities_g_m3) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.first)) + " hPa, " + std::to_string(static_cast<double>(c.second)) + " C");
    EXPECT_NEAR(value_of(air_density_g_m3(c.first, c.second, c.third)), c.out, 1e-12L);
  }
  EXPECT_EQ(virtual_temperature_c(20, 10, 0).note, note::no_pressure);
  EXPECT_EQ(virtual_temperature_c(20, 10, 10).note, note::vapour_above_pressure);
}

// Peers' tests. MetPy (Unidata/MetPy, tests/calc/test_thermo.py, test_virtual_temperature):
// 288 K air with a mixing ratio of 0.0016 kg/kg is 288.2796 K virtual, to 3 decimals; its
// vapour pressure at any pressure p is p r / (0.62198 + r). PsychroLib
// (psychrometrics/psychrolib, tests/test_psychrolib_si.py, test_MoistAir): 30 C air with a
// humidity ratio of 0.02 at 95461 Pa weighs 1.08411986348219 kg/m3, within 0.03 %.
TEST(AirDensityTest, PeersTestValues) {
  const long double ratio = 0.0016L;
  for (const long double pressure : {1000.0L, 500.0L}) {
    const long double vapour = pressure * ratio / (molar_mass_ratio + ratio);
    EXPECT_NEAR(value_of(virtual_temperature_c(288 - 273.15L, vapour, pressure)) + 273.15L, 288.2796L, 1.5e-3L);
  }
  const long double vapour = 954.61L * 0.02L / (0.621945L + 0.02L);
  EXPECT_NEAR(value_of(air_density_g_m3(954.61L, 30, vapour)) / 1000 / 1.08411986348219L, 1.0L, 0.0003L);
}

}  // namespace
}  // namespace skyreckon::standards
