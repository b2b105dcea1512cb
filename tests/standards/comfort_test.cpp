#include "standards/comfort.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "standards/expected_figures.h"
#include "standards/figure_checks.h"
#include "standards/units.h"

namespace skyreckon::standards {
namespace {

using testing::two_decimals;
using testing::whole;

// The NWS wind chill chart (2001), degrees F: one row per air temperature, one cell per wind
// speed from 5 to 60 mph in steps of 5.
struct FahrenheitChartRow {
  int temp_f;
  std::array<int, 12> cells;
};
constexpr FahrenheitChartRow nws_wind_chill_chart[] = {
    {40, {36, 34, 32, 30, 29, 28, 28, 27, 26, 26, 25, 25}},
    {35, {31, 27, 25, 24, 23, 22, 21, 20, 19, 19, 18, 17}},
    {30, {25, 21, 19, 17, 16, 15, 14, 13, 12, 12, 11, 10}},
    {25, {19, 15, 13, 11, 9, 8, 7, 6, 5, 4, 4, 3}},
    {20, {13, 9, 6, 4, 3, 1, 0, -1, -2, -3, -3, -4}},
    {15, {7, 3, 0, -2, -4, -5, -7, -8, -9, -10, -11, -11}},
    {10, {1, -4, -7, -9, -11, -12, -14, -15, -16, -17, -18, -19}},
    {5, {-5, -10, -13, -15, -17, -19, -21, -22, -23, -24, -25, -26}},
    {0, {-11, -16, -19, -22, -24, -26, -27, -29, -30, -31, -32, -33}},
    {-5, {-16, -22, -26, -29, -31, -33, -34, -36, -37, -38, -39, -40}},
    {-10, {-22, -28, -32, -35, -37, -39, -41, -43, -44, -45, -46, -48}},
    {-15, {-28, -35, -39, -42, -44, -46, -48, -50, -51, -52, -54, -55}},
    {-20, {-34, -41, -45, -48, -51, -53, -55, -57, -58, -60, -61, -62}},
    {-25, {-40, -47, -51, -55, -58, -60, -62, -64, -65, -67, -68, -69}},
    {-30, {-46, -53, -58, -61, -64, -67, -69, -71, -72, -74, -75, -76}},
    {-35, {-52, -59, -64, -68, -71, -73, -76, -78, -79, -81, -82, -84}},
    {-40, {-57, -66, -71, -74, -78, -80, -82, -84, -86, -88, -89, -91}},
    {-45, {-63, -72, -77, -81, -84, -87, -89, -91, -93, -95, -97, -98}},
};

TEST(WindChillIndexTest, EveryCellOfTheNwsChart) {
  for (const FahrenheitChartRow& row : nws_wind_chill_chart) {
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      const int wind_mph = 5 * static_cast<int>(i + 1);
      SCOPED_TRACE(std::to_string(row.temp_f) + " F, " + std::to_string(wind_mph) + " mph");
      EXPECT_EQ(whole(wind_chill_f(row.temp_f, wind_mph)), row.cells[i]);
    }
  }
}

// Environment Canada's wind chill chart, metric: one row per wind speed from 5 to 80 km/h in
// steps of 5, one cell per air temperature from 5 to -50 C in steps of 5.
struct MetricChartRow {
  int wind_kmh;
  std::array<int, 12> cells;
};
constexpr MetricChartRow environment_canada_wind_chill_chart[] = {
    {5, {4, -2, -7, -13, -19, -24, -30, -36, -41, -47, -53, -58}},
    {10, {3, -3, -9, -15, -21, -27, -33, -39, -45, -51, -57, -63}},
    {15, {2, -4, -11, -17, -23, -29, -35, -41, -48, -54, -60, -66}},
    {20, {1, -5, -12, -18, -24, -30, -37, -43, -49, -56, -62, -68}},
    {25, {1, -6, -12, -19, -25, -32, -38, -44, -51, -57, -64, -70}},
    {30, {0, -6, -13, -20, -26, -33, -39, -46, -52, -59, -65, -72}},
    {35, {0, -7, -14, -20, -27, -33, -40, -47, -53, -60, -66, -73}},
    {40, {-1, -7, -14, -21, -27, -34, -41, -48, -54, -61, -68, -74}},
    {45, {-1, -8, -15, -21, -28, -35, -42, -48, -55, -62, -69, -75}},
    {50, {-1, -8, -15, -22, -29, -35, -42, -49, -56, -63, -69, -76}},
    {55, {-2, -8, -15, -22, -29, -36, -43, -50, -57, -63, -70, -77}},
    {60, {-2, -9, -16, -23, -30, -36, -43, -50, -57, -64, -71, -78}},
    {65, {-2, -9, -16, -23, -30, -37, -44, -51, -58, -65, -72, -79}},
    {70, {-2, -9, -16, -23, -30, -37, -44, -51, -58, -65, -72, -80}},
    {75, {-3, -10, -17, -24, -31, -38, -45, -52, -59, -66, -73, -80}},
    {80, {-3, -10, -17, -24, -31, -38, -45, -52, -60, -67, -74, -81}},
};

TEST(WindChillIndexTest, EveryCellOfEnvironmentCanadasMetricChart) {
  for (const MetricChartRow& row : environment_canada_wind_chill_chart) {
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      const int temp_c = 5 - 5 * static_cast<int>(i);
      SCOPED_TRACE(std::to_string(temp_c) + " C, " + std::to_string(row.wind_kmh) + " km/h");
      EXPECT_EQ(whole(wind_chill_c(temp_c, row.wind_kmh)), row.cells[i]);
    }
  }
}

// Each form holds at and below its warmest air and at and above its lightest wind; just
// outside, it has no value and says which limit was passed.
TEST(WindChillIndexTest, TheLimitsOfEachForm) {
  struct Case {
    const char* form;
    Figure figure;
    std::string_view note;  // empty: a value
  };
  const Case cases[] = {
      {"50 F, 10 mph", wind_chill_f(50, 10), {}},
      {"50.01 F, 10 mph", wind_chill_f(50.01L, 10), note::wind_chill_too_warm_f},
      {"0 F, 3 mph", wind_chill_f(0, 3), {}},
      {"0 F, 2.99 mph", wind_chill_f(0, 2.99L), note::wind_chill_too_calm_mph},
      {"0 F, calm", wind_chill_f(0, 0), note::wind_chill_too_calm_mph},
      {"0 F, a negative wind", wind_chill_f(0, -5), note::wind_chill_too_calm_mph},
      {"60 F, calm", wind_chill_f(60, 0), note::wind_chill_too_warm_f},
      {"10 C, 20 km/h", wind_chill_c(10, 20), {}},
      {"10.01 C, 20 km/h", wind_chill_c(10.01L, 20), note::wind_chill_too_warm_c},
      {"-10 C, 4.8 km/h", wind_chill_c(-10, 4.8L), {}},
      {"-10 C, 4.79 km/h", wind_chill_c(-10, 4.79L), note::wind_chill_too_calm_kmh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.figure.value.has_value(), c.note.empty());
    EXPECT_EQ(c.figure.note, c.note);
  }
}

// The NWS heat index chart, degrees F: one row per air temperature, one cell per relative
// humidity from 40 % in steps of 5; the chart prints no cell beyond 137 F.
struct HeatIndexChartRow {
  int temp_f;
  std::array<int, 13> cells;  // 0 where the chart has no value
  int count;
};
constexpr HeatIndexChartRow nws_heat_index_chart[] = {
    {110, {136}, 1},
    {108, {130, 137}, 2},
    {106, {124, 130, 137}, 3},
    {104, {119, 124, 131, 137}, 4},
    {102, {114, 119, 124, 130, 137}, 5},
    {100, {109, 114, 118, 124, 129, 136}, 6},
    {98, {105, 109, 113, 117, 123, 128, 134}, 7},
    {96, {101, 104, 108, 112, 116, 121, 126, 132}, 8},
    {94, {97, 100, 102, 106, 110, 114, 119, 124, 129, 136}, 10},
    {92, {94, 96, 99, 101, 105, 108, 112, 116, 121, 126, 131}, 11},
    {90, {91, 93, 95, 97, 100, 103, 106, 109, 113, 117, 122, 127, 132}, 13},
    {88, {88, 89, 91, 93, 95, 98, 100, 103, 106, 110, 113, 117, 121}, 13},
    {86, {85, 87, 88, 89, 91, 93, 95, 97, 100, 102, 105, 108, 112}, 13},
    {84, {83, 84, 85, 86, 88, 89, 90, 92, 94, 96, 98, 100, 103}, 13},
    {82, {81, 82, 83, 84, 84, 85, 86, 88, 89, 90, 91, 93, 95}, 13},
    {80, {80, 80, 81, 81, 82, 82, 83, 84, 84, 85, 86, 86, 87}, 13},
};

// The chart is Steadman's table, which the regression fits within 1.3 F. The cells are the
// regression's rounded values, but for three that it misses by under a degree and for humid
// air below 87 F, where the NWS adds its adjustment on top of the chart.
TEST(HeatIndexTest, TheCellsOfTheNwsChart) {
  for (const HeatIndexChartRow& row : nws_heat_index_chart) {
    for (int i = 0; i < row.count; ++i) {
      const int rel_humidity = 40 + 5 * i;
      SCOPED_TRACE(std::to_string(row.temp_f) + " F, " + std::to_string(rel_humidity) + " %");
      const Figure index = heat_index_f(row.temp_f, rel_humidity);
      const bool adjusted = rel_humidity > 85 && row.temp_f < 87;
      const bool missed = (row.temp_f == 90 && rel_humidity == 45) || (row.temp_f == 94 && rel_humidity == 50) ||
                          (row.temp_f == 94 && rel_humidity == 85);
      if (adjusted) {
        // Never below the chart, and above it by at most the adjustment at 80 F and 100 %.
        EXPECT_GE(testing::value_of(index), row.cells[i] - 0.5L);
        EXPECT_LE(testing::value_of(index), row.cells[i] + 0.5L + 2.1L);
      } else if (missed) {
        EXPECT_NEAR(testing::value_of(index), row.cells[i], 1.0L);
      } else {
        EXPECT_EQ(whole(index), row.cells[i]);
      }
    }
  }
}

// Published values with two decimals, from MetPy's documentation of the same NWS algorithm:
// 90 F at 90 %, and 30 C (86 F) at 90 %, where the adjustment for humid air applies.
TEST(HeatIndexTest, PublishedValuesOfTheAlgorithm) {
  EXPECT_EQ(two_decimals(heat_index_f(90, 90)), "121.90");
  EXPECT_EQ(two_decimals(heat_index_f(86, 90)), "105.39");
}

// Where the simple formula and the temperature average below 80 F, the simple formula stands;
// at that switch the regression takes over within its error; each adjustment vanishes at the
// edge it is defined to.
TEST(HeatIndexTest, TheSwitchAndTheEdgesOfTheAdjustments) {
  // 0.5 (t + 61 + 1.2 (t - 68) + 0.094 rh) averaged with t is 80 F at 20 % for
  // t = 169.36 / 2.1 (80.65 F), where the simple formula gives 160 - t, 79.35 F. (At 50 % the
  // switch comes at 79.98 F, in air too cool for the index.)
  const long double switch_f = 169.36L / 2.1L;
  const long double simple = testing::value_of(heat_index_f(switch_f - 1e-6L, 20));
  EXPECT_EQ(two_decimals(heat_index_f(switch_f - 1e-6L, 20)), "79.35");
  EXPECT_NEAR(testing::value_of(heat_index_f(switch_f + 1e-6L, 20)), simple, 1.3L);

  struct Edge {
    const char* edge;
    long double temp_f, rel_humidity;  // the edge itself
    long double temp_step, humidity_step;  // a step into the adjusted range
  };
  const Edge edges[] = {
      {"dry air, 13 %", 95, 13, 0, -1e-6L},   {"dry air, 112 F", 112, 5, -1e-6L, 0},
      {"humid air, 85 %", 84, 85, 0, 1e-6L},  {"humid air, 87 F", 87, 95, -1e-6L, 0},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.edge);
    const long double at = testing::value_of(heat_index_f(e.temp_f, e.rel_humidity));
    const long double inside = testing::value_of(heat_index_f(e.temp_f + e.temp_step, e.rel_humidity + e.humidity_step));
    EXPECT_NEAR(inside, at, 1e-3L);
  }
  // Inside, each moves the value the way it is meant to: down in dry air, up in humid air.
  EXPECT_LT(testing::value_of(heat_index_f(95, 5)), testing::value_of(heat_index_f(95, 13)));
  EXPECT_GT(testing::value_of(heat_index_f(80, 100)), 87.5L);
}

// The heat index is given as the NWS chart gives it: for air from 80 F (where the chart starts
// and MetPy masks it) to 137 F, up to an index that rounds to the chart's highest 137 F, and
// for a humidity that is a percentage; on either side of each limit, a value or none.
TEST(HeatIndexTest, TheRangeOfTheFormula) {
  struct Case {
    long double temp_f, rel_humidity;
    std::string_view note;  // empty: a value
  };
  const long double limit_rh = expected::heat_index_limit_at_104_f[0].out;  // 137.5 F at 104 F
  const Case cases[] = {
      {104, 55, {}},                            // 137 on the chart, 137.36 by the regression
      {102.87L, 58, {}},                        // 137.40: it rounds to the chart's 137
      {104, limit_rh - 1e-9L, {}},              // just under 137.5 F
      {104, limit_rh + 1e-9L, note::heat_index_beyond_chart},
      {96, 80, note::heat_index_beyond_chart},  // a blank cell: 138.35
      {110, 45, note::heat_index_beyond_chart},
      {98, 100, note::heat_index_beyond_chart},
      {90, 0, {}},
      {90, 100, {}},
      {90, 100.01L, note::humidity_outside_percent},
      {90, -0.01L, note::humidity_outside_percent},
      {80, 50, {}},
      {79.99L, 50, note::heat_index_too_cool},
      {60, 50, note::heat_index_too_cool},
      {20.6L, 50, note::heat_index_too_cool},  // once 16.26 F, from the simple formula
      {137, 0, {}},
      {137.01L, 0, note::heat_index_air_beyond_chart},
      {3.4e38L, 0, note::heat_index_air_beyond_chart},  // once -7.9e74 F
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.temp_f)) + " F, " +
                 std::to_string(static_cast<double>(c.rel_humidity)) + " %");
    const Figure index = heat_index_f(c.temp_f, c.rel_humidity);
    EXPECT_EQ(index.value.has_value(), c.note.empty());
    EXPECT_EQ(index.note, c.note);
  }
}

// Environment Canada's examples (30 C over dew points of 15 and 25 C give 34 and 42) and cells
// of its humidex table, by dew point (rows) and temperature (columns 15, 30 and 43 C). The
// table prints a 15 C column, but the service gives no humidex for air below 20 C: 0 there.
TEST(HumidexTest, EnvironmentCanadasExamplesAndTable) {
  struct Case {
    int temp_c, dew_point_c, humidex;  // 0: none given
  };
  const Case cases[] = {
      {30, 15, 34}, {30, 25, 42},               //
      {15, 10, 0}, {30, 10, 31}, {43, 10, 44},  //
      {15, 11, 0}, {30, 11, 32}, {43, 11, 45},  //
      {15, 12, 0}, {30, 12, 32}, {43, 12, 45},  //
      {15, 13, 0}, {30, 13, 33}, {43, 13, 46},  //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.temp_c) + " C over " + std::to_string(c.dew_point_c) + " C");
    const Figure index = humidex_c(c.temp_c, c.dew_point_c);
    if (c.humidex == 0) {
      EXPECT_EQ(index.note, note::humidex_too_cool);
    } else {
      EXPECT_EQ(whole(index), c.humidex);
    }
  }
}

// The formula exactly, with the dew point brought to kelvin as Environment Canada writes it,
// td + 273.15, and the formula's own 1 / 273.16 (values by tests/standards/expected_figures.py).
// At 30 C and 80 % the conversion with 273.16, as the program had it, read 0.012 higher.
TEST(HumidexTest, TheFormulaWithTheDewPointInKelvin) {
  for (const expected::TwoCase& c : expected::humidex_c) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.first)) + " C over " + std::to_string(static_cast<double>(c.second)));
    EXPECT_NEAR(testing::value_of(humidex_c(c.first, c.second)), c.out, 1e-13L);
  }
  const expected::TwoCase& before = expected::humidex_c_with_273_16[0];
  const long double now = testing::value_of(humidex_c(before.first, before.second));
  EXPECT_NEAR(before.out - now, 0.0116L, 0.0001L);
}

// From 20 C, where Environment Canada starts to give it, and for a dew point above 0 K.
TEST(HumidexTest, TheRangeOfTheIndex) {
  struct Case {
    long double temp_c, dew_point_c;
    std::string_view note;  // empty: a value
  };
  const Case cases[] = {
      {20, 10, {}},
      {19.99L, 10, note::humidex_too_cool},
      {-20, -25, note::humidex_too_cool},  // once -22.13
      {25, -273.14L, {}},
      {25, -273.15L, note::dew_point_below_absolute_zero},
      {25, -300, note::dew_point_below_absolute_zero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.temp_c)) + " C over " + std::to_string(static_cast<double>(c.dew_point_c)));
    const Figure index = humidex_c(c.temp_c, c.dew_point_c);
    EXPECT_EQ(index.value.has_value(), c.note.empty());
    EXPECT_EQ(index.note, c.note);
  }
}

// The heat index against the NWS algorithm worked out by tests/standards/expected_figures.py,
// in F and, for air given in C, in C.
TEST(HeatIndexTest, AgainstTheAlgorithmWorkedOutApart) {
  for (const expected::TwoCase& c : expected::heat_indices_f) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.first)) + " F, " + std::to_string(static_cast<double>(c.second)) + " %");
    EXPECT_NEAR(testing::value_of(heat_index_f(c.first, c.second)), c.out, 1e-12L);
  }
  for (const expected::TwoCase& c : expected::heat_indices_c) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.first)) + " C, " + std::to_string(static_cast<double>(c.second)) + " %");
    EXPECT_NEAR(testing::value_of(heat_index_c(c.first, c.second)), c.out, 1e-12L);
  }
}

// MetPy's tests of its heat index (Unidata/MetPy, tests/calc/test_basic.py): 35 C at 70 % is
// 50.3405 C (test_heat_index_units), 20 C has none (below 80 F); the NWS online calculator's
// 86 F at 45 %, 111 F at 27 % and 96 F at 60 % are 87, 121 and 116 F (test_heat_index_vs_nws);
// and of 80, 88, 92, 79, 30 and 81 F, 79 and 30 F are masked (test_heat_index_invalid).
TEST(HeatIndexTest, MetPysTestValues) {
  EXPECT_NEAR(testing::value_of(heat_index_c(35, 70)), 50.3405L, 1.5e-4L);
  EXPECT_EQ(heat_index_c(20, 70).note, note::heat_index_too_cool);
  EXPECT_EQ(whole(heat_index_f(86, 45)), 87);
  EXPECT_EQ(whole(heat_index_f(111, 27)), 121);
  EXPECT_EQ(whole(heat_index_f(96, 60)), 116);
  struct Masked {
    long double temp_f, rel_humidity;
    bool masked;
  };
  const Masked cases[] = {{80, 40, false}, {88, 39, false}, {92, 2, false}, {79, 70, true}, {30, 50, true}, {81, 39, false}};
  for (const Masked& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.temp_f)) + " F");
    EXPECT_EQ(heat_index_f(c.temp_f, c.rel_humidity).value.has_value(), !c.masked);
  }
}

// The apparent temperature against MetPy's tests of it (Unidata/MetPy,
// tests/calc/test_basic.py, test_apparent_temperature): 90 F at 60 % in 5 mph and at 20 % in
// 3 mph are heat indices, 99.6777178 and 86.3357671 F; 20 F in 10 mph a wind chill,
// 8.8140662 F; 70 F, 20 F in 1 mph and 60 F are the air temperature. And -5 C in 35 m/s is
// -18.9357 C (test_apparent_temperature_windchill, to the nearest degree). MetPy works the wind
// chill by its metric form and converts; the program by the NWS form in F, which differs from
// the metric one by under a tenth of a degree (as CalculatorFiguresTest.Windchill holds).
TEST(ApparentTemperatureTest, MetPysTestValues) {
  struct MetPyCase {
    long double temp_f, rel_humidity, wind_mph, apparent_f, within;
  };
  const MetPyCase cases[] = {
      {90, 60, 5, 99.6777178L, 1.5e-6L}, {90, 20, 3, 86.3357671L, 1.5e-6L}, {70, 60, 3, 70, 0},
      {20, 10, 10, 8.8140662L, 0.1L},    {20, 10, 1, 20, 0},                {60, 10, 10, 60, 0},
  };
  for (const MetPyCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.temp_f)) + " F, " + std::to_string(static_cast<double>(c.wind_mph)) + " mph");
    EXPECT_NEAR(testing::value_of(apparent_temperature_f(c.temp_f, c.rel_humidity, c.wind_mph)), c.apparent_f, c.within);
  }
  const long double wind_mph = 35 * 3.6L / kmh_per_mph;
  EXPECT_NEAR(testing::value_of(apparent_temperature_c(-5, 50, wind_mph)), -18.9357L, 1.5L);
}

// Which figure the apparent temperature is, on both sides of each limit: the wind chill at or
// below 50 F in a wind above 3 mph, the heat index from 80 F, else the air temperature.
TEST(ApparentTemperatureTest, TheLimitsOfEachIndex) {
  struct Case {
    long double temp_f, rel_humidity, wind_mph;
    Figure expected;
  };
  const Case cases[] = {
      {50, 50, 10, wind_chill_f(50, 10)},
      {50.01L, 50, 10, known(50.01L)},
      {30, 50, 3, known(30)},
      {30, 50, 3.01L, wind_chill_f(30, 3.01L)},
      {79.99L, 50, 10, known(79.99L)},
      {80, 50, 10, heat_index_f(80, 50)},
      {96, 80, 10, unknown(note::heat_index_beyond_chart)},
      {65, 150, 10, known(65)},  // no humidity enters between the indices
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.temp_f)) + " F, " + std::to_string(static_cast<double>(c.wind_mph)) + " mph");
    const Figure apparent = apparent_temperature_f(c.temp_f, c.rel_humidity, c.wind_mph);
    EXPECT_EQ(apparent.value, c.expected.value);
    EXPECT_EQ(apparent.note, c.expected.note);
    // In C, the same figure brought to C.
    const Figure in_c = apparent_temperature_c(celsius_from_fahrenheit(c.temp_f), c.rel_humidity, c.wind_mph);
    EXPECT_EQ(in_c.value.has_value(), apparent.value.has_value());
    if (in_c.value && apparent.value) {
      EXPECT_NEAR(*in_c.value, celsius_from_fahrenheit(*apparent.value), 1e-12L);
    }
  }
}

}  // namespace
}  // namespace skyreckon::standards
