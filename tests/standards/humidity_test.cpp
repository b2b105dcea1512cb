#include "standards/humidity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "standards/bisection.h"
#include "standards/expected_figures.h"
#include "standards/figure_checks.h"
#include "standards/units.h"

namespace skyreckon::standards {
namespace {

using testing::value_of;

// The Magnus forms against the Goff-Gratch values of the Smithsonian Meteorological Tables
// (hPa): over water within 0.6 % from -40 to 40 C, over ice within 0.2 % from -60 to 0 C.
TEST(MagnusTest, AgainstTheSmithsonianTables) {
  struct Case {
    long double temp_c, table_hpa;
  };
  const Case water[] = {{-40, 0.1891L}, {-20, 1.2540L}, {-10, 2.8627L}, {0, 6.1078L},
                        {10, 12.272L},  {20, 23.373L},  {30, 42.430L},  {40, 73.777L}};
  for (const Case& c : water) {
    SCOPED_TRACE("water at " + std::to_string(static_cast<int>(c.temp_c)) + " C");
    EXPECT_NEAR(value_of(saturation_vapour_pressure_water(c.temp_c)) / c.table_hpa, 1.0L, 0.006L);
  }
  const Case ice[] = {{-60, 0.01080L}, {-40, 0.1283L}, {-20, 1.0326L}, {-10, 2.5970L}, {0, 6.1078L}};
  for (const Case& c : ice) {
    SCOPED_TRACE("ice at " + std::to_string(static_cast<int>(c.temp_c)) + " C");
    EXPECT_NEAR(value_of(saturation_vapour_pressure_ice(c.temp_c)) / c.table_hpa, 1.0L, 0.002L);
  }
  // Air saturated over water at -10 C holds 10 % more vapour than saturation over ice.
  EXPECT_EQ(testing::whole(relative_humidity_over_ice(-10, -10)), 110);
}

// Each form at the ends of the range the guide states for it, and just outside.
TEST(MagnusTest, TheStatedRanges) {
  struct Case {
    const char* what;
    Figure figure;
    std::string_view note;  // empty: a value
  };
  const Case cases[] = {
      {"water at -45 C", saturation_vapour_pressure_water(-45), {}},
      {"water at -45.01 C", saturation_vapour_pressure_water(-45.01L), note::below_water_range},
      {"water at 60 C", saturation_vapour_pressure_water(60), {}},
      {"water at 60.01 C", saturation_vapour_pressure_water(60.01L), note::above_water_range},
      {"ice at -65 C", saturation_vapour_pressure_ice(-65), {}},
      {"ice at -65.01 C", saturation_vapour_pressure_ice(-65.01L), note::below_ice_range},
      {"ice at 0 C", saturation_vapour_pressure_ice(0), {}},
      {"ice at 0.01 C", saturation_vapour_pressure_ice(0.01L), note::above_freezing},
      {"humidity at 61 C", relative_humidity(61, 10), note::above_water_range},
      {"humidity over a dew point of -46 C", relative_humidity(-20, -46), note::below_water_range},
      {"humidity over ice at 1 C", relative_humidity_over_ice(1, -5), note::above_freezing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.figure.value.has_value(), c.note.empty());
    EXPECT_EQ(c.figure.note, c.note);
  }
  // Both forms meet at 0 C, at the guide's 6.112 hPa.
  EXPECT_EQ(testing::two_decimals(saturation_vapour_pressure_water(0)), "6.11");
  EXPECT_EQ(value_of(saturation_vapour_pressure_water(0)), value_of(saturation_vapour_pressure_ice(0)));
}

// The dew point and the frost point invert their forms across the stated ranges, and have no
// value where the vapour pressure lies beyond them.
TEST(MagnusTest, TheDewPointAndTheFrostPointInvertTheirForms) {
  for (long double t = -45; t <= 60; t += 0.5L) {
    SCOPED_TRACE(std::to_string(static_cast<double>(t)) + " C");
    EXPECT_NEAR(value_of(dew_point_of(value_of(saturation_vapour_pressure_water(t)))), t, 1e-12L);
    if (t >= -65 && t <= 0) {
      EXPECT_NEAR(value_of(frost_point_of(value_of(saturation_vapour_pressure_ice(t)))), t, 1e-12L);
    }
  }
  struct Case {
    const char* what;
    Figure figure;
    std::string_view note;
  };
  const Case cases[] = {
      {"dew point of no vapour", dew_point_of(0), note::no_vapour},
      {"dew point of 200 hPa", dew_point_of(200), note::above_water_range},
      {"dew point of a vapour pressure past the form's pole", dew_point_of(1e12L), note::above_water_range},
      {"dew point of 0.1 hPa", dew_point_of(0.1L), note::below_water_range},
      {"frost point of 6.2 hPa", frost_point_of(6.2L), note::above_freezing},
      {"frost point of 0.004 hPa", frost_point_of(0.004L), note::below_ice_range},
      {"frost point over a dew point of 1 C", frost_point_of_dew_point(1), note::above_freezing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(c.figure.value);
    EXPECT_EQ(c.figure.note, c.note);
  }
}

// Below freezing the frost point lies above the dew point: by 0 at 0 C, and by about 1.1 K at
// a dew point of -10 C, as the Smithsonian tables give it.
TEST(MagnusTest, TheFrostPointOfADewPoint) {
  EXPECT_EQ(testing::two_decimals(frost_point_of_dew_point(0)), "0.00");
  EXPECT_NEAR(value_of(frost_point_of_dew_point(-10)), -8.9L, 0.05L);
}

// The relative humidity as the ratio e/es: 100 % at the dew point, above it for a dew point
// above the temperature (which is not refused).
TEST(VapourPressureRatioTest, TheRatioOfVapourPressures) {
  EXPECT_EQ(testing::two_decimals(relative_humidity(20, 20)), "100.00");
  EXPECT_EQ(testing::two_decimals(relative_humidity(-30, -30)), "100.00");
  EXPECT_GT(value_of(relative_humidity(20, 21)), 100.0L);
  // e(10 C) / e(20 C) by the Smithsonian tables is 52.50 %; the Magnus form gives 52.56 %.
  EXPECT_NEAR(value_of(relative_humidity(20, 10)), 100 * 12.272L / 23.373L, 0.1L);
}

// The wet bulb of 20 C and 50 % at sea level is 13.8 C on the psychrometric chart (13.7 C by
// Stull's fit of 2011, which is good to about 0.3 K).
TEST(PsychrometerTest, AtTwentyDegreesAndFiftyPercent) {
  const long double pressure = 1013.25L;
  const long double vapour = 0.5L * value_of(saturation_vapour_pressure_water(20)) * enhancement_factor(pressure);
  const Solution found = wet_bulb(20, vapour, pressure);
  EXPECT_NEAR(value_of(found.figure), 13.8L, 0.05L);
}

// Across the range: the wet bulb lies between the dew point and the temperature, reads back
// the vapour pressure it was found for, and takes the passes that halving the bracket from
// -45 C to the temperature down to 1e-9 K takes.
TEST(PsychrometerTest, BetweenTheDewPointAndTheTemperature) {
  for (const long double pressure : {1013.25L, 850.0L, 600.0L}) {
    for (long double temp_c = -40; temp_c <= 50; temp_c += 10) {
      for (const long double rel_humidity : {5.0L, 30.0L, 60.0L, 95.0L}) {
        SCOPED_TRACE(std::to_string(static_cast<double>(temp_c)) + " C, " + std::to_string(static_cast<int>(rel_humidity)) +
                     " %, " + std::to_string(static_cast<int>(pressure)) + " hPa");
        const long double pure = rel_humidity / 100 * value_of(saturation_vapour_pressure_water(temp_c));
        const long double moist = pure * enhancement_factor(pressure);
        const Solution found = wet_bulb(temp_c, moist, pressure);
        if (!found.figure.value) {
          // Only where the wet bulb falls below the Magnus form's -45 C.
          EXPECT_EQ(found.figure.note, note::wet_bulb_below_range);
          EXPECT_LE(temp_c, -30);
          continue;
        }
        const long double wet = *found.figure.value;
        EXPECT_LT(wet, temp_c);
        if (const Figure dew = dew_point_of(pure); dew.value) {
          EXPECT_GT(wet, *dew.value);
        }
        EXPECT_NEAR(value_of(vapour_pressure_of_wet_bulb(temp_c, wet, pressure)), moist, 1e-8L);
        EXPECT_EQ(found.passes, static_cast<int>(std::ceil(std::log2((temp_c + 45) / wet_bulb_tolerance_k))));
        EXPECT_LE(found.passes, wet_bulb_pass_limit);
      }
    }
  }
}

TEST(PsychrometerTest, WhereThereIsNone) {
  const long double pressure = 1013.25L;
  const long double saturated = value_of(saturation_vapour_pressure_water(25)) * enhancement_factor(pressure);
  // Saturated air: the wet bulb is the temperature.
  EXPECT_NEAR(value_of(wet_bulb(25, saturated, pressure).figure), 25.0L, 1e-8L);
  // Supersaturated air has none at or below the temperature.
  EXPECT_EQ(wet_bulb(25, saturated * 1.01L, pressure).figure.note, note::supersaturated);
  // Dry air just above -45 C has its wet bulb below the form's range.
  EXPECT_EQ(wet_bulb(-44.9L, 0, pressure).figure.note, note::wet_bulb_below_range);
  // Air outside the form's range, or at no pressure.
  EXPECT_EQ(wet_bulb(61, 10, pressure).figure.note, note::above_water_range);
  EXPECT_EQ(wet_bulb(20, 10, 0).figure.note, note::no_pressure);
  // A wet bulb so far below the temperature that the psychrometer reads no vapour.
  EXPECT_EQ(vapour_pressure_of_wet_bulb(40, 5, pressure).note, note::no_vapour);
}

std::string bulb_trace(long double temp_c, long double bulb_c, long double pressure_hpa) {
  return std::to_string(static_cast<double>(temp_c)) + " C, bulb " + std::to_string(static_cast<double>(bulb_c)) + " C, " +
         std::to_string(static_cast<double>(pressure_hpa)) + " hPa";
}

// The iced bulb by WMO-No. 8's ice form, e' = f(p) e_i(ti) - 5.75e-4 p (t - ti), against the
// same formula worked out in 50 digits by tests/standards/expected_figures.py; a bulb below
// 0 C that the reading leaves open is iced; and the bulb found again from e'.
TEST(IcedBulbTest, TheWmoIceFormExactly) {
  for (const expected::BulbCase& c : expected::wmo_iced_bulbs) {
    SCOPED_TRACE(bulb_trace(c.temp_c, c.bulb_c, c.pressure_hpa));
    EXPECT_NEAR(value_of(vapour_pressure_of_ice_bulb(c.temp_c, c.bulb_c, c.pressure_hpa)), c.vapour_pressure_hpa, 1e-15L);
    EXPECT_EQ(value_of(vapour_pressure_of_psychrometer(c.temp_c, c.bulb_c, c.pressure_hpa, std::nullopt)),
              value_of(vapour_pressure_of_ice_bulb(c.temp_c, c.bulb_c, c.pressure_hpa)));
    const Solution found = wet_bulb_of_psychrometer(c.temp_c, c.vapour_pressure_hpa, c.pressure_hpa, std::nullopt);
    EXPECT_NEAR(value_of(found.figure), c.bulb_c, 1e-8L);
    EXPECT_EQ(found.figure.note, form::iced_bulb);
  }
}

// The bulb of water by the guide's water form, at the station pressure with its enhancement
// factor, against the script; below 0 C a bulb of supercooled water only where the reading
// says so. The pressure is the station's: the same reading at 850 hPa gives more vapour.
TEST(IcedBulbTest, TheWmoWaterFormExactly) {
  for (const expected::BulbCase& c : expected::wmo_water_bulbs) {
    SCOPED_TRACE(bulb_trace(c.temp_c, c.bulb_c, c.pressure_hpa));
    EXPECT_NEAR(value_of(vapour_pressure_of_wet_bulb(c.temp_c, c.bulb_c, c.pressure_hpa)), c.vapour_pressure_hpa, 1e-14L);
    EXPECT_EQ(value_of(vapour_pressure_of_psychrometer(c.temp_c, c.bulb_c, c.pressure_hpa, false)),
              value_of(vapour_pressure_of_wet_bulb(c.temp_c, c.bulb_c, c.pressure_hpa)));
    const Solution found = wet_bulb_of_psychrometer(c.temp_c, c.vapour_pressure_hpa, c.pressure_hpa, false);
    EXPECT_NEAR(value_of(found.figure), c.bulb_c, 1e-8L);
    EXPECT_EQ(found.figure.note, c.bulb_c < 0 ? form::supercooled_bulb : std::string_view{});
  }
  for (const expected::OneCase& c : expected::enhancement_factors) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.in)) + " hPa");
    EXPECT_NEAR(enhancement_factor(c.in), c.out, 1e-18L);
  }
  // -5 C over a bulb of -6 C: 3.27 hPa of a supercooled bulb, 3.12 hPa of an iced one.
  EXPECT_EQ(testing::two_decimals(vapour_pressure_of_psychrometer(-5, -6, 1013.25L, false)), "3.27");
  EXPECT_EQ(testing::two_decimals(vapour_pressure_of_psychrometer(-5, -6, 1013.25L, std::nullopt)), "3.12");
  EXPECT_EQ(testing::two_decimals(vapour_pressure_of_psychrometer(-5, -6, 1013.25L, true)), "3.12");
}

// PsychroLib works the iced bulb by the ASHRAE Handbook (2017, ch. 1, eq. 35) over Hyland and
// Wexler's saturation over ice, so it differs from the guide's forms a little: within 1 % in the
// humidity (mixing) ratio and 0.1 hPa in vapour pressure, where the water form misses by 2 to
// 10 %. The case of PsychroLib's own test (psychrometrics/psychrolib,
// tests/test_psychrolib_si.py, test_HumRatio_TWetBulb): -1 C over an iced -5 C at 95461 Pa
// holds 0.00120399819933844 kg/kg; the others from the Handbook's equations by
// tests/standards/expected_figures.py.
TEST(IcedBulbTest, AgainstPsychroLibsIcedBulb) {
  const long double psychrolib_ratio = 0.00120399819933844L;
  const Figure vapour = vapour_pressure_of_psychrometer(-1, -5, 954.61L, std::nullopt);
  EXPECT_NEAR(value_of(mixing_ratio_g_kg(value_of(vapour), 954.61L)) / 1000 / psychrolib_ratio, 1.0L, 0.01L);

  int water_misses = 0;
  for (const expected::AshraeCase& c : expected::ashrae_iced_bulbs) {
    SCOPED_TRACE(bulb_trace(c.temp_c, c.bulb_c, c.pressure_hpa));
    const long double iced = value_of(vapour_pressure_of_psychrometer(c.temp_c, c.bulb_c, c.pressure_hpa, std::nullopt));
    EXPECT_NEAR(iced, c.vapour_pressure_hpa, 0.1L);
    EXPECT_NEAR(value_of(mixing_ratio_g_kg(iced, c.pressure_hpa)) / 1000 / c.humidity_ratio, 1.0L, 0.01L);
    const long double water = value_of(vapour_pressure_of_psychrometer(c.temp_c, c.bulb_c, c.pressure_hpa, false));
    if (std::fabs(water / c.vapour_pressure_hpa - 1) > 0.02L) ++water_misses;
  }
  EXPECT_GE(water_misses, 8);
}

// Which form a bulb takes, on both sides of 0 C, and the limits of the ice form.
TEST(IcedBulbTest, TheFormOfABulbAndItsLimits) {
  EXPECT_FALSE(wet_bulb_is_iced(0, std::nullopt));
  EXPECT_TRUE(wet_bulb_is_iced(-0.01L, std::nullopt));
  EXPECT_FALSE(wet_bulb_is_iced(-5, false));
  EXPECT_TRUE(wet_bulb_is_iced(5, true));
  EXPECT_EQ(wet_bulb_form(-0.01L, true), form::iced_bulb);
  EXPECT_EQ(wet_bulb_form(-0.01L, false), form::supercooled_bulb);
  EXPECT_EQ(wet_bulb_form(0, false), std::string_view{});
  EXPECT_EQ(wet_bulb_form(0, true), form::iced_bulb);

  struct Case {
    const char* what;
    Figure figure;
    std::string_view note;  // empty: a value
  };
  const long double p = 1013.25L;
  const Case cases[] = {
      {"iced at 0 C", vapour_pressure_of_ice_bulb(2, 0, p), {}},
      {"iced at 0.01 C", vapour_pressure_of_ice_bulb(2, 0.01L, p), note::ice_bulb_above_freezing},
      {"an iced bulb asked for at 5 C", vapour_pressure_of_psychrometer(8, 5, p, true), note::ice_bulb_above_freezing},
      {"iced at -65 C", vapour_pressure_of_ice_bulb(-65, -65, p), {}},
      {"iced at -65.01 C", vapour_pressure_of_ice_bulb(-65, -65.01L, p), note::below_ice_range},
      {"iced far below the air", vapour_pressure_of_ice_bulb(0, -20, p), note::no_vapour},
      {"iced at no pressure", vapour_pressure_of_ice_bulb(0, -2, 0), note::no_pressure},
      {"air supersaturated over ice", ice_bulb(-10, value_of(saturation_vapour_pressure_water(-10)), p).figure,
       note::supersaturated_over_ice},
      {"an iced bulb of warm humid air", wet_bulb_of_psychrometer(20, 20, p, true).figure, note::ice_bulb_above_freezing},
      {"dry air just above -65 C", ice_bulb(-64.999L, 0, p).figure, note::ice_bulb_below_range},
      {"air below -65 C", ice_bulb(-66, 0.001L, p).figure, note::below_ice_range},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.figure.value.has_value(), c.note.empty());
    if (!c.figure.value) {
      EXPECT_EQ(c.figure.note, c.note);
    }
  }

  // Air whose bulb of water reads exactly 0 C keeps a bulb of water; a little drier, its bulb
  // comes below 0 C and is iced, and reads colder than a supercooled one would: ice holds less
  // vapour than water at 0 C and less of it evaporates, so the iced bulb cools further.
  const long double at_zero = value_of(vapour_pressure_of_wet_bulb(4, 0, p));
  const Solution water = wet_bulb_of_psychrometer(4, at_zero, p, std::nullopt);
  EXPECT_NEAR(value_of(water.figure), 0, 1e-8L);
  EXPECT_EQ(water.figure.note, std::string_view{});
  const Solution iced = wet_bulb_of_psychrometer(4, at_zero - 0.05L, p, std::nullopt);
  EXPECT_LT(value_of(iced.figure), 0);
  EXPECT_EQ(iced.figure.note, form::iced_bulb);
  EXPECT_LT(value_of(iced.figure), value_of(wet_bulb(4, at_zero - 0.05L, p).figure));
}

// The guide's forms and the mixing ratio against the script's values of them: the saturation
// vapour pressures over water and over ice, the frost point of a vapour pressure, the dew
// point of a humidity in F, the mixing ratio 0.62198 e' / (p - e').
TEST(MagnusTest, AgainstTheFormsWorkedOutApart) {
  for (const expected::OneCase& c : expected::saturation_over_water_hpa) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.in)) + " C");
    EXPECT_NEAR(value_of(saturation_vapour_pressure_water(c.in)), c.out, 1e-15L);
    EXPECT_NEAR(value_of(vapour_pressure_hpa(c.in)), c.out, 1e-15L);
  }
  for (const expected::OneCase& c : expected::saturation_over_ice_hpa) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.in)) + " C");
    EXPECT_NEAR(value_of(saturation_vapour_pressure_ice(c.in)), c.out, 1e-15L);
  }
  for (const expected::OneCase& c : expected::frost_points_c) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.in)) + " hPa");
    EXPECT_NEAR(value_of(frost_point_of(c.in)), c.out, 1e-13L);
  }
  for (const expected::TwoCase& c : expected::dew_points_of_humidity_f) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.first)) + " F, " + std::to_string(static_cast<double>(c.second)) + " %");
    EXPECT_NEAR(value_of(dew_point_of_humidity_f(c.first, c.second)), c.out, 1e-12L);
    EXPECT_NEAR(value_of(dew_point_of_humidity_c(celsius_from_fahrenheit(c.first), c.second)),
                celsius_from_fahrenheit(c.out), 1e-12L);
  }
  for (const expected::TwoCase& c : expected::mixing_ratios_g_kg) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.first)) + " hPa in " + std::to_string(static_cast<double>(c.second)));
    EXPECT_NEAR(value_of(mixing_ratio_g_kg(c.first, c.second)), c.out, 1e-15L);
  }
  EXPECT_EQ(mixing_ratio_g_kg(10, 10).note, note::vapour_above_pressure);
  EXPECT_EQ(dew_point_of_humidity_f(86, 0).note, note::no_vapour);
  EXPECT_EQ(dew_point_of_humidity_f(150, 50).note, note::above_water_range);
  // Moist air holds f(p) times the pure phase's vapour; at no pressure there is no such air.
  EXPECT_EQ(value_of(moist_air_vapour_pressure_hpa(10, 1000)), 10 * enhancement_factor(1000));
  EXPECT_EQ(moist_air_vapour_pressure_hpa(10, 0).note, note::no_pressure);
}

// The bisection always ends: at its tolerance, or at its pass limit with settled false.
TEST(BisectionTest, EndsAtItsToleranceOrItsPassLimit) {
  const auto above_root_two = [](long double x) { return x * x >= 2; };
  const Bisected found = bisect(above_root_two, 1, 2, 1e-12L, 100);
  EXPECT_TRUE(found.settled);
  EXPECT_EQ(found.passes, 40);  // 2^-40 < 1e-12 < 2^-39
  EXPECT_NEAR(found.value, std::sqrt(2.0L), 1e-12L);

  const Bisected limited = bisect(above_root_two, 1, 2, 1e-12L, 10);
  EXPECT_FALSE(limited.settled);
  EXPECT_EQ(limited.passes, 10);
  EXPECT_NEAR(limited.value, std::sqrt(2.0L), 1.0L / 1024);

  // A tolerance of zero is never met: the pass limit ends it.
  const Bisected endless = bisect(above_root_two, 1, 2, 0, 500);
  EXPECT_FALSE(endless.settled);
  EXPECT_EQ(endless.passes, 500);

  // A bracket already narrow enough takes no pass.
  const Bisected narrow = bisect(above_root_two, 1.4142L, 1.4143L, 1e-3L, 100);
  EXPECT_TRUE(narrow.settled);
  EXPECT_EQ(narrow.passes, 0);
}

}  // namespace
}  // namespace skyreckon::standards
