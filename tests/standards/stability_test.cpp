#include "standards/stability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "standards/expected_figures.h"
#include "standards/figure_checks.h"
#include "standards/units.h"

namespace skyreckon::standards {
namespace {

using testing::value_of;

// Bolton gives his vapour pressure as within 0.1 % of Wexler's values from -30 to 35 C.
TEST(BoltonTest, VapourPressureAgainstWexler) {
  struct Case {
    long double temp_c, wexler_hpa;
  };
  const Case cases[] = {{-30, 0.5103L}, {-10, 2.8652L}, {0, 6.1121L}, {10, 12.281L}, {20, 23.388L}, {30, 42.455L}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.temp_c)) + " C");
    EXPECT_NEAR(bolton_vapour_pressure(c.temp_c) / c.wexler_hpa, 1.0L, 0.001L);
  }
}

// The condensation level found the long way: the parcel's temperature where, lifted along its
// dry adiabat (Poisson's equation with Bolton's exponent) and keeping its mixing ratio, it
// first saturates; bisection on the temperature to 1e-9 K.
struct Level {
  long double temp_k, pressure_hpa;
};
Level condensation_level_by_lifting(long double temp_c, long double dew_point_c, long double pressure_hpa) {
  const long double temp_k = kelvin_from_celsius(temp_c);
  const long double r = value_of(bolton_mixing_ratio_g_kg(bolton_vapour_pressure(dew_point_c), pressure_hpa));
  const long double exponent = 1 / (bolton_kappa * (1 - 0.28e-3L * r));
  const auto pressure_at = [&](long double t_k) { return pressure_hpa * std::pow(t_k / temp_k, exponent); };
  long double low = 100, high = temp_k;
  while (high - low > 1e-9L) {
    const long double middle = (low + high) / 2;
    const long double saturation = 1000 * 0.622L * bolton_vapour_pressure(celsius_from_kelvin(middle)) /
                                   (pressure_at(middle) - bolton_vapour_pressure(celsius_from_kelvin(middle)));
    (saturation > r ? high : low) = middle;
  }
  return {low, pressure_at(low)};
}

// Soundings' surface air, from cold to tropical.
struct Surface {
  long double temp_c, dew_point_c, pressure_hpa;
};
constexpr Surface surfaces[] = {
    {25, 15, 1013.25L}, {30, 20, 1000}, {20, 10, 900}, {10, 5, 1000}, {35, 25, 1000}, {0, -5, 1000}, {-10, -20, 900}, {30, -5, 1000},
};

// Bolton's eq. 15 is good to about 0.1 K against the condensation level found by lifting.
TEST(BoltonTest, TheCondensationLevelAgainstLifting) {
  for (const Surface& s : surfaces) {
    SCOPED_TRACE(std::to_string(static_cast<double>(s.temp_c)) + " C over " + std::to_string(static_cast<double>(s.dew_point_c)) + " C");
    const Level lifted = condensation_level_by_lifting(s.temp_c, s.dew_point_c, s.pressure_hpa);
    EXPECT_NEAR(kelvin_from_celsius(value_of(lcl_temperature(s.temp_c, s.dew_point_c))), lifted.temp_k, 0.1L);
    EXPECT_NEAR(value_of(lcl_pressure(s.temp_c, s.dew_point_c, s.pressure_hpa)), lifted.pressure_hpa, 1.0L);
  }
  // Saturated air condenses where it is.
  EXPECT_NEAR(value_of(lcl_temperature(20, 20)), 20.0L, 1e-12L);
  EXPECT_NEAR(value_of(lcl_pressure(20, 20, 950)), 950.0L, 1e-9L);
  EXPECT_EQ(lcl_temperature(20, 21).note, note::dew_point_above_temperature);
  EXPECT_EQ(lcl_temperature(20, -220).note, note::dew_point_too_cold);
}

// The saturated parcel's temperature at 500 hPa against the pseudoadiabat integrated with the
// lapse rate of the AMS Glossary, (Rd T + L rs) / (cp + L^2 rs eps / (Rd T^2)) per unit of ln p,
// by fourth-order Runge-Kutta steps from the condensation level. That lapse rate keeps the
// latent heat and the specific heat fixed, which Bolton does not, so the two part by up to a
// few tenths of a kelvin.
long double pseudoadiabat_at(long double temp_k, long double from_hpa, long double to_hpa) {
  constexpr long double gas_constant = 287.04L, specific_heat = 1005.7L, latent_heat = 2.501e6L, eps = 0.622L;
  const auto slope = [&](long double t_k, long double p) {
    const long double e = bolton_vapour_pressure(celsius_from_kelvin(t_k));
    const long double rs = eps * e / (p - e);
    return (gas_constant * t_k + latent_heat * rs) /
           (specific_heat + latent_heat * latent_heat * rs * eps / (gas_constant * t_k * t_k)) / p;
  };
  constexpr int steps = 2000;
  const long double h = (to_hpa - from_hpa) / steps;
  long double t = temp_k, p = from_hpa;
  for (int i = 0; i < steps; ++i) {
    const long double k1 = slope(t, p), k2 = slope(t + h / 2 * k1, p + h / 2), k3 = slope(t + h / 2 * k2, p + h / 2),
                      k4 = slope(t + h * k3, p + h);
    t += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
    p += h;
  }
  return t;
}

TEST(ParcelTest, AgainstTheIntegratedPseudoadiabat) {
  for (const Surface& s : surfaces) {
    SCOPED_TRACE(std::to_string(static_cast<double>(s.temp_c)) + " C over " + std::to_string(static_cast<double>(s.dew_point_c)) + " C");
    const long double lcl_k = kelvin_from_celsius(value_of(lcl_temperature(s.temp_c, s.dew_point_c)));
    const long double lcl_p = value_of(lcl_pressure(s.temp_c, s.dew_point_c, s.pressure_hpa));
    ASSERT_GT(lcl_p, 500);
    const LiftedParcel parcel = lifted_parcel(s.temp_c, s.dew_point_c, s.pressure_hpa, 500);
    EXPECT_NEAR(kelvin_from_celsius(value_of(parcel.temperature_c.figure)), pseudoadiabat_at(lcl_k, lcl_p, 500), 0.4L);
    // The search halves its bracket, -120 C to 5 K above the condensation level, to 1e-9 K.
    const long double bracket = celsius_from_kelvin(lcl_k) + parcel_warmest_above_lcl_k - parcel_coldest_c;
    EXPECT_EQ(parcel.temperature_c.passes, static_cast<int>(std::ceil(std::log2(bracket / parcel_tolerance_k))));
    EXPECT_LE(parcel.temperature_c.passes, parcel_pass_limit);
  }
}

// Where the condensation level lies above the top, the parcel rises dry all the way; at the
// condensation level itself the dry and the saturated ascents meet.
TEST(ParcelTest, TheDryAndTheSaturatedAscentsMeetAtTheCondensationLevel) {
  for (const Surface& s : surfaces) {
    SCOPED_TRACE(std::to_string(static_cast<double>(s.temp_c)) + " C over " + std::to_string(static_cast<double>(s.dew_point_c)) + " C");
    const long double lcl_p = value_of(lcl_pressure(s.temp_c, s.dew_point_c, s.pressure_hpa));
    const LiftedParcel dry = lifted_parcel(s.temp_c, s.dew_point_c, s.pressure_hpa, lcl_p + 1e-6L);
    const LiftedParcel saturated = lifted_parcel(s.temp_c, s.dew_point_c, s.pressure_hpa, lcl_p - 1e-6L);
    EXPECT_EQ(dry.temperature_c.passes, 0);
    EXPECT_GT(saturated.temperature_c.passes, 0);
    EXPECT_NEAR(value_of(dry.temperature_c.figure), value_of(saturated.temperature_c.figure), 0.02L);
    EXPECT_NEAR(value_of(dry.temperature_c.figure), value_of(lcl_temperature(s.temp_c, s.dew_point_c)), 0.02L);
  }
  // Very dry air at a high station condenses above 500 hPa: it reaches it dry, with its vapour.
  const LiftedParcel dry = lifted_parcel(30, -40, 700, 500);
  EXPECT_EQ(dry.temperature_c.passes, 0);
  EXPECT_NEAR(dry.mixing_ratio_g_kg, value_of(bolton_mixing_ratio_g_kg(bolton_vapour_pressure(-40), 700)), 1e-12L);
}

TEST(ParcelTest, WhereThereIsNone) {
  EXPECT_EQ(lifted_parcel(20, 10, 450, 500).temperature_c.figure.note, note::parcel_starts_above);
  // Air at -100 C has too little heat for any saturated temperature at 500 hPa down to -120 C.
  EXPECT_EQ(lifted_parcel(-100, -110, 1000, 500).temperature_c.figure.note, note::no_parcel_solution);
  EXPECT_EQ(lifted_parcel(20, 10, 1000, 0).temperature_c.figure.note, note::no_pressure);
  EXPECT_EQ(lifted_parcel(20, 25, 1000, 500).temperature_c.figure.note, note::dew_point_above_temperature);
}

// The sounding of 25 C over a dew point of 15 C at 1013.25 hPa with -15 C at 500 hPa: the
// moist adiabat brings the parcel to about -12.2 C there, a Lifted Index of about -2.8.
TEST(StabilityIndexTest, TheLiftedIndexOfAnUnstableSounding) {
  const LiftedParcel parcel = lifted_parcel(25, 15, 1013.25L, 500);
  EXPECT_EQ(testing::two_decimals(parcel.temperature_c.figure), "-12.20");
  EXPECT_EQ(testing::two_decimals(lifted_index(-15, parcel)), "-2.80");
  // The parcel's vapour makes it lighter, the environment's at 500 hPa is unknown and left
  // out: the virtual correction makes the index more unstable, by a few tenths here.
  const long double correction = value_of(lifted_index(-15, parcel)) - value_of(lifted_index_virtual(-15, parcel));
  EXPECT_GT(correction, 0.3L);
  EXPECT_LT(correction, 0.6L);
  // A parcel with no vapour has no correction.
  const LiftedParcel none = {{known(-20)}, 0};
  EXPECT_EQ(value_of(lifted_index(-15, none)), value_of(lifted_index_virtual(-15, none)));
}

// The Showalter index lifts the 850 hPa air instead of the surface air; the Total Totals are
// the vertical totals T850 - T500 plus the cross totals Td850 - T500.
TEST(StabilityIndexTest, ShowalterAndTotalTotals) {
  const LiftedParcel from_850 = lifted_parcel(12, 8, 850, 500);
  EXPECT_EQ(value_of(showalter_index(12, 8, -15)), value_of(lifted_index(-15, from_850)));
  EXPECT_EQ(showalter_index(12, 14, -15).note, note::dew_point_above_temperature);

  struct Case {
    long double t850, td850, t500, totals;
  };
  const Case cases[] = {{20, 15, -10, 30 + 25}, {12, 8, -15, 27 + 23}, {5, -5, -20, 25 + 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.totals)));
    EXPECT_EQ(total_totals(c.t850, c.td850, c.t500), c.totals);
  }
}

// The equivalent potential temperature by Bolton's eq. 43 against the same worked out by
// tests/standards/expected_figures.py; against MetPy's test (Unidata/MetPy,
// tests/calc/test_thermo.py, test_equivalent_potential_temperature: 1000 hPa, 293 K over a dew
// point of 280 K, 311.18586 K), which works Bolton's eq. 39, within the 0.034 K by which the
// two equations differ here.
TEST(EquivalentPotentialTemperatureTest, BoltonsEquation) {
  for (const expected::ThreeCase& c : expected::theta_e_k) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.first)) + " C over " + std::to_string(static_cast<double>(c.second)));
    EXPECT_NEAR(value_of(equivalent_potential_temperature_k(c.first, c.second, c.third)), c.out, 1e-12L);
  }
  EXPECT_NEAR(value_of(equivalent_potential_temperature_k(293 - 273.15L, 280 - 273.15L, 1000)), 311.18586L, 0.04L);
  EXPECT_EQ(equivalent_potential_temperature_k(20, 21, 1000).note, note::dew_point_above_temperature);
  EXPECT_EQ(equivalent_potential_temperature_k(20, 10, 0).note, note::no_pressure);
}

}  // namespace
}  // namespace skyreckon::standards
