#include "standards/calculator_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "standards/comfort.h"
#include "standards/expected_figures.h"
#include "standards/figure_checks.h"
#include "standards/figure_text.h"
#include "standards/humidity.h"
#include "standards/pressure.h"
#include "standards/stability.h"
#include "standards/units.h"

namespace skyreckon::standards {
namespace {

using testing::named_figure;
using testing::two_decimals;
using testing::value_of;
using testing::whole;

template <std::size_t N>
std::vector<std::string_view> names_of(const std::array<Column, N>& columns) {
  std::vector<std::string_view> names;
  for (const Column& column : columns) names.push_back(column.name);
  return names;
}

// The columns are what CSV headers are made of: their names and order are fixed.
TEST(CalculatorFiguresTest, TheColumnsOfEachCalculator) {
  using Names = std::vector<std::string_view>;
  EXPECT_EQ(names_of(windchill_columns), (Names{"modern_windchill_f", "modern_windchill_c"}));
  EXPECT_EQ(names_of(temperature_humidity_columns),
            (Names{"modern_heat_index_f", "modern_heat_index_c", "modern_humidex_c", "modern_dew_point_f", "modern_dew_point_c"}));
  EXPECT_EQ(names_of(relative_humidity_columns),
            (Names{"modern_relative_humidity_pct", "modern_relative_humidity_ice_pct", "modern_frost_point_c",
                   "modern_vapour_pressure_mb", "modern_saturation_vapour_pressure_mb",
                   "modern_saturation_vapour_pressure_ice_mb", "modern_heat_index_f", "modern_heat_index_c",
                   "modern_humidex_c"}));
  EXPECT_EQ(names_of(air_properties_columns),
            (Names{"modern_dew_point_c", "modern_frost_point_c", "modern_wet_bulb_c", "modern_windchill_f",
                   "modern_windchill_c", "modern_sea_level_pressure_mb", "modern_altimeter_mb", "modern_vapour_pressure_moist_mb",
                   "modern_saturation_vapour_pressure_moist_mb", "modern_relative_humidity_pct", "modern_mixing_ratio_g_kg",
                   "modern_heat_index_f", "modern_heat_index_c", "modern_humidex_c", "modern_apparent_temperature_f",
                   "modern_apparent_temperature_c", "modern_condensation_level_m", "modern_virtual_temperature_c",
                   "modern_theta_e_k", "modern_air_density_g_m3"}));
  EXPECT_EQ(names_of(air_stability_columns),
            (Names{"modern_station_pressure_mb", "modern_virtual_temperature_c", "modern_theta_e_k",
                   "modern_lcl_temperature_c", "modern_lcl_pressure_mb", "modern_parcel_temperature_c", "modern_lifted_index",
                   "modern_lifted_index_virtual", "modern_showalter_index", "modern_total_totals"}));
}

// Wherever a quantity comes in F and in C, its F column comes first, right before its C one.
TEST(CalculatorFiguresTest, FahrenheitBeforeCelsius) {
  const auto check = [](std::span<const Column> columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::string_view name = columns[i].name;
      if (!name.ends_with("_c")) continue;
      const std::string fahrenheit = std::string(name.substr(0, name.size() - 2)) + "_f";
      for (std::size_t j = 0; j < columns.size(); ++j) {
        if (columns[j].name == fahrenheit) {
          EXPECT_EQ(j + 1, i) << name;
        }
      }
    }
  };
  check(windchill_columns);
  check(temperature_humidity_columns);
  check(relative_humidity_columns);
  check(air_properties_columns);
  check(air_stability_columns);
}

// Whatever the reading, with or without values, each list carries its columns in their order,
// a figure without a value has a note, and every note (why a figure has no value, or which
// form gave it) is one that a CSV cell takes as it is (no comma, no quote) and that the joined
// notes keep apart (no semicolon); only a wet bulb says which form gave it.
template <std::size_t N>
void expect_columns(const Figures<N>& figures, const std::array<Column, N>& columns) {
  for (std::size_t i = 0; i < N; ++i) {
    EXPECT_EQ(figures[i].column.name, columns[i].name);
    EXPECT_EQ(figures[i].column.label, columns[i].label);
    EXPECT_EQ(figures[i].column.unit, columns[i].unit);
    if (!figures[i].figure.value) {
      EXPECT_FALSE(figures[i].figure.note.empty()) << columns[i].name;
    }
    if (figures[i].figure.value && !figures[i].figure.note.empty()) {
      EXPECT_EQ(columns[i].name, "modern_wet_bulb_c") << figures[i].figure.note;
    }
    EXPECT_EQ(figures[i].figure.note.find_first_of(",;\""), std::string_view::npos) << figures[i].figure.note;
  }
}

TEST(CalculatorFiguresTest, EveryReadingGivesEveryColumn) {
  for (const long double temp_f : {-100.0L, -40.0L, 0.0L, 50.0L, 98.0L, 150.0L}) {
    for (const long double rel_humidity : {0.0L, 50.0L, 120.0L}) {
      SCOPED_TRACE(std::to_string(static_cast<double>(temp_f)) + " F, " + std::to_string(static_cast<double>(rel_humidity)) + " %");
      expect_columns(windchill_figures({temp_f, rel_humidity / 5}), windchill_columns);
      expect_columns(temperature_humidity_figures({temp_f, rel_humidity}), temperature_humidity_columns);
      const long double temp_c = (temp_f - 32) * 5 / 9;
      const long double dew_c = temp_c - 50 + rel_humidity / 2;
      expect_columns(relative_humidity_figures({temp_c, dew_c}), relative_humidity_columns);
      for (const long double pressure : {0.0L, 980.0L}) {
        for (const std::optional<bool> iced : {std::optional<bool>{}, std::optional<bool>{true}, std::optional<bool>{false}}) {
          expect_columns(
              air_properties_figures({300, temp_c, 10, pressure, HumidityReading::relative_humidity, rel_humidity, iced}),
              air_properties_columns);
          expect_columns(air_properties_figures({300, temp_c, 10, pressure, HumidityReading::wet_bulb, dew_c, iced}),
                         air_properties_columns);
        }
      }
      expect_columns(air_stability_figures({300, temp_c, dew_c, 12, 8, -15, 1013.25L}), air_stability_columns);
    }
  }
}

TEST(CalculatorFiguresTest, Windchill) {
  // The NWS chart: 0 F in a 15 mph wind gives -19; the metric form, at -17.78 C and 24.14 km/h,
  // agrees with it within a tenth of a degree.
  const auto cold = windchill_figures({0, 15});
  EXPECT_EQ(whole(cold[0].figure), -19);
  EXPECT_NEAR(value_of(cold[1].figure), (value_of(cold[0].figure) - 32) * 5 / 9, 0.1L);

  const auto mild = windchill_figures({60, 10});
  EXPECT_EQ(notes_of(mild), "modern_windchill_f: air above 50 F; modern_windchill_c: air above 10 C");
  EXPECT_EQ(notes_of(cold), "");
}

TEST(CalculatorFiguresTest, TemperatureHumidity) {
  // The NWS chart: 86 F at 80 % gives 100, 37.78 C.
  const auto humid = temperature_humidity_figures({86, 80});
  EXPECT_EQ(whole(humid[0].figure), 100);
  EXPECT_NEAR(value_of(humid[1].figure), celsius_from_fahrenheit(value_of(humid[0].figure)), 1e-15L);
  // Environment Canada's 30 C over a dew point of 15 C, a humidex of 34, as the humidity of
  // that air, e(15 C) / e(30 C); its dew point comes back, 15 C and 59 F.
  const long double rel_humidity = value_of(relative_humidity(30, 15));
  const auto canadian = temperature_humidity_figures({86, rel_humidity});
  EXPECT_EQ(whole(named_figure(canadian, "modern_humidex_c")), 34);
  EXPECT_NEAR(value_of(named_figure(canadian, "modern_dew_point_c")), 15, 1e-12L);
  EXPECT_NEAR(value_of(named_figure(canadian, "modern_dew_point_f")), 59, 1e-12L);
  // Bone-dry air has no dew point, so no humidex; its heat index is the simple formula's.
  const auto dry = temperature_humidity_figures({86, 0});
  EXPECT_EQ(notes_of(dry),
            "modern_humidex_c: no water vapour; modern_dew_point_f: no water vapour; modern_dew_point_c: no water vapour");
  // Cold air has neither index, and says why: 20.6 F once had a heat index of 16.26 and a
  // humidex of -10.13.
  EXPECT_EQ(notes_of(temperature_humidity_figures({20.6L, 50})),
            "modern_heat_index_f: air below 80 F where the NWS chart starts; modern_heat_index_c: air below 80 F where "
            "the NWS chart starts; modern_humidex_c: air below 20 C where Environment Canada gives no humidex");
  // The reading of 3.4e38 F at 0 %, whose heat index once came to some -7.9e74 F.
  EXPECT_EQ(notes_of(temperature_humidity_figures({3.4e38L, 0})),
            "modern_heat_index_f: air above 137 F beyond the NWS chart; modern_heat_index_c: air above 137 F beyond the "
            "NWS chart; modern_humidex_c: above 60 C where the Magnus form over water ends; modern_dew_point_f: above 60 C "
            "where the Magnus form over water ends; modern_dew_point_c: above 60 C where the Magnus form over water ends");
}

// Every figure of every calculator, at readings of any magnitude, is written whole or has a
// note: its text is printf's in a buffer for the largest value.
TEST(CalculatorFiguresTest, EveryFigureIsWholeAtAnyMagnitude) {
  const auto whole_or_noted = [](std::span<const NamedFigure> figures) {
    for (const NamedFigure& named : figures) {
      SCOPED_TRACE(named.column.name);
      if (!named.figure.value) {
        EXPECT_FALSE(named.figure.note.empty());
        continue;
      }
      static char text[5000];
      std::snprintf(text, sizeof text, "%.2Lf", *named.figure.value);
      const std::string printed = std::string(text) == "-0.00" ? "0.00" : text;
      EXPECT_EQ(figure_text(named.figure), printed);
    }
  };
  for (const long double big : {3.4e38L, -3.4e38L, 1e300L, -1e300L, 1e-30L}) {
    SCOPED_TRACE(std::to_string(static_cast<double>(big)));
    whole_or_noted(windchill_figures({big, big}));
    whole_or_noted(windchill_figures({big, 10}));
    whole_or_noted(temperature_humidity_figures({big, 50}));
    whole_or_noted(relative_humidity_figures({big, big}));
    whole_or_noted(relative_humidity_figures({30, big}));
    whole_or_noted(air_properties_figures({big, 20, big, 1000, HumidityReading::relative_humidity, 50}));
    whole_or_noted(air_properties_figures({1000, big, 10, big, HumidityReading::wet_bulb, -5}));
    whole_or_noted(air_stability_figures({big, 25, 15, 12, 8, -15, big}));
  }
  // The 2001 wind chill of -3.4e38 F air in a 3.4e38 mph wind has 45 digits after its sign.
  EXPECT_EQ(figure_text(windchill_figures({-3.4e38L, 3.4e38L})[0].figure).find('.'), std::size_t{1 + 45});
}

TEST(CalculatorFiguresTest, RelativeHumidity) {
  const auto mild = relative_humidity_figures({20, 10});
  EXPECT_EQ(two_decimals(mild[0].figure), "52.56");
  EXPECT_EQ(notes_of(mild),
            "modern_relative_humidity_ice_pct: above 0 C so no ice; modern_frost_point_c: above 0 C so no ice; "
            "modern_saturation_vapour_pressure_ice_mb: above 0 C so no ice; modern_heat_index_f: air below 80 F where the "
            "NWS chart starts; modern_heat_index_c: air below 80 F where the NWS chart starts");
  // The vapour pressures: e_w(10 C) and e_w(20 C), the ratio of which is the humidity.
  EXPECT_EQ(value_of(named_figure(mild, "modern_vapour_pressure_mb")), value_of(saturation_vapour_pressure_water(10)));
  EXPECT_EQ(value_of(named_figure(mild, "modern_saturation_vapour_pressure_mb")),
            value_of(saturation_vapour_pressure_water(20)));
  EXPECT_NEAR(value_of(named_figure(mild, "modern_humidex_c")), value_of(humidex_c(20, 10)), 0);

  // Hot humid air: its heat index from the humidity e_w(td) / e_w(t), by the script's values;
  // its humidex from the dew point.
  for (const expected::TwoCase& c : expected::heat_indices_of_dew_points_f) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.first)) + " C over " + std::to_string(static_cast<double>(c.second)));
    const auto hot = relative_humidity_figures({c.first, c.second});
    EXPECT_NEAR(value_of(named_figure(hot, "modern_heat_index_f")), c.out, 1e-11L);
    EXPECT_NEAR(value_of(named_figure(hot, "modern_heat_index_c")), celsius_from_fahrenheit(c.out), 1e-11L);
    EXPECT_EQ(value_of(named_figure(hot, "modern_humidex_c")), value_of(humidex_c(c.first, c.second)));
  }
  // Below freezing the saturation over ice is given, below that over water.
  const auto cold = relative_humidity_figures({-10, -20});
  EXPECT_LT(value_of(named_figure(cold, "modern_saturation_vapour_pressure_ice_mb")),
            value_of(named_figure(cold, "modern_saturation_vapour_pressure_mb")));

  // Below freezing: over ice the same air is nearer saturation, and its frost point lies
  // between its dew point and its temperature.
  const auto frosty = relative_humidity_figures({-10, -15});
  EXPECT_GT(value_of(frosty[1].figure), value_of(frosty[0].figure));
  EXPECT_GT(value_of(frosty[2].figure), -15.0L);
  EXPECT_LT(value_of(frosty[2].figure), -10.0L);

  // Above freezing over a dew point below it: a frost point, but no ice in the air.
  const auto thawing = relative_humidity_figures({5, -5});
  EXPECT_TRUE(thawing[2].figure.value);
  EXPECT_EQ(thawing[1].figure.note, note::above_freezing);
}

// A relative humidity and the wet bulb worked out from it describe the same air: given the
// wet bulb instead, the figures come back the same.
TEST(CalculatorFiguresTest, AirPropertiesFromEitherHumidity) {
  struct Case {
    long double elevation_m, temp_c, pressure, rel_humidity;
  };
  const Case cases[] = {{0, 20, 1013.25L, 50}, {1500, 5, 845, 80}, {300, -20, 980, 60}, {0, 35, 1005, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.temp_c)) + " C, " + std::to_string(static_cast<double>(c.rel_humidity)) + " %");
    const auto from_humidity =
        air_properties_figures({c.elevation_m, c.temp_c, 10, c.pressure, HumidityReading::relative_humidity, c.rel_humidity});
    EXPECT_EQ(value_of(named_figure(from_humidity, "modern_relative_humidity_pct")), c.rel_humidity);
    const long double wet = value_of(named_figure(from_humidity, "modern_wet_bulb_c"));
    const auto from_wet_bulb = air_properties_figures({c.elevation_m, c.temp_c, 10, c.pressure, HumidityReading::wet_bulb, wet});
    EXPECT_EQ(value_of(named_figure(from_wet_bulb, "modern_wet_bulb_c")), wet);
    for (std::size_t i = 0; i < from_humidity.size(); ++i) {
      SCOPED_TRACE(from_humidity[i].column.name);
      EXPECT_EQ(from_humidity[i].figure.value.has_value(), from_wet_bulb[i].figure.value.has_value());
      EXPECT_EQ(from_humidity[i].figure.note, from_wet_bulb[i].figure.note);
      if (from_humidity[i].figure.value && from_wet_bulb[i].figure.value) {
        EXPECT_NEAR(*from_humidity[i].figure.value, *from_wet_bulb[i].figure.value, 1e-6L);
      }
    }
  }
}

TEST(CalculatorFiguresTest, AirPropertiesOfAStandardStation) {
  // A station at 1000 m in the standard atmosphere (898.76 hPa, 8.5 C), in a 20 mph wind.
  const auto figures = air_properties_figures({1000, 8.5L, 20, 898.76L, HumidityReading::relative_humidity, 70});
  EXPECT_NEAR(value_of(named_figure(figures, "modern_sea_level_pressure_mb")), 1013.25L, 0.25L);
  EXPECT_NEAR(value_of(named_figure(figures, "modern_altimeter_mb")), 1013.25L, 0.5L);
  EXPECT_EQ(whole(named_figure(figures, "modern_windchill_f")), whole(wind_chill_f(47.3L, 20)));
  // The condensation level: 125 m for every kelvin of dew-point depression, near enough.
  const long double depression = 8.5L - value_of(named_figure(figures, "modern_dew_point_c"));
  EXPECT_NEAR(value_of(named_figure(figures, "modern_condensation_level_m")) / depression, 125.0L, 5.0L);
  // Moist air a little lighter than dry air of 898.76 hPa and 8.5 C, 1113.3 g/m3.
  EXPECT_LT(value_of(named_figure(figures, "modern_air_density_g_m3")), 1113.3L);
  EXPECT_GT(value_of(named_figure(figures, "modern_air_density_g_m3")), 1108.0L);
}

TEST(CalculatorFiguresTest, AirPropertiesWithoutAStationPressure) {
  const auto figures = air_properties_figures({300, 20, 10, 0, HumidityReading::relative_humidity, 50});
  EXPECT_EQ(notes_of(figures),
            "modern_frost_point_c: above 0 C so no ice; modern_wet_bulb_c: a pressure not above 0; modern_windchill_f: "
            "air above 50 F; modern_windchill_c: air above 10 C; modern_sea_level_pressure_mb: a pressure not above 0; "
            "modern_altimeter_mb: a station pressure not above 0.3 hPa; modern_vapour_pressure_moist_mb: a pressure not above 0; modern_saturation_vapour_pressure_moist_mb: a "
            "pressure not above 0; modern_mixing_ratio_g_kg: a pressure not above 0; modern_heat_index_f: air below 80 F "
            "where the NWS chart starts; modern_heat_index_c: air below 80 F where the NWS chart starts; "
            "modern_virtual_temperature_c: a pressure not above 0; modern_theta_e_k: a pressure not above 0; "
            "modern_air_density_g_m3: a pressure not above 0");
}

TEST(CalculatorFiguresTest, AirPropertiesWithAWetBulbFarBelowTheTemperature) {
  const auto figures = air_properties_figures({0, 40, 10, 1013.25L, HumidityReading::wet_bulb, 5});
  EXPECT_EQ(named_figure(figures, "modern_dew_point_c").note, note::no_vapour);
  EXPECT_EQ(named_figure(figures, "modern_relative_humidity_pct").note, note::no_vapour);
  EXPECT_EQ(value_of(named_figure(figures, "modern_wet_bulb_c")), 5.0L);
}

TEST(CalculatorFiguresTest, AirStability) {
  // At sea level, 25 C over 15 C, 12 C over 8 C at 850 mb, -15 C at 500 mb.
  const auto figures = air_stability_figures({0, 25, 15, 12, 8, -15, 1013.25L});
  EXPECT_EQ(two_decimals(named_figure(figures, "modern_station_pressure_mb")), "1013.25");
  EXPECT_EQ(two_decimals(named_figure(figures, "modern_parcel_temperature_c")), "-12.20");
  EXPECT_EQ(two_decimals(named_figure(figures, "modern_lifted_index")), "-2.80");
  EXPECT_LT(value_of(named_figure(figures, "modern_lifted_index_virtual")), value_of(named_figure(figures, "modern_lifted_index")));
  EXPECT_EQ(two_decimals(named_figure(figures, "modern_total_totals")), "50.00");
  EXPECT_EQ(notes_of(figures), "");
  // The surface air's virtual temperature, its vapour f(p) e_w(15 C) at the station pressure,
  // and its equivalent potential temperature by Bolton.
  const long double vapour = enhancement_factor(1013.25L) * value_of(saturation_vapour_pressure_water(15));
  EXPECT_EQ(value_of(named_figure(figures, "modern_virtual_temperature_c")), value_of(virtual_temperature_c(25, vapour, 1013.25L)));
  EXPECT_EQ(value_of(named_figure(figures, "modern_theta_e_k")), value_of(equivalent_potential_temperature_k(25, 15, 1013.25L)));

  // The station pressure of a station at 1000 m in the standard atmosphere.
  EXPECT_NEAR(value_of(air_stability_figures({1000, 8.5L, 0, 5, 0, -20, 1013.25L})[0].figure), 898.76L, 0.25L);

  // A dew point above the temperature leaves the surface parcel out, but not the upper air.
  const auto wet = air_stability_figures({0, 25, 26, 12, 8, -15, 1013.25L});
  EXPECT_EQ(notes_of(wet),
            "modern_theta_e_k: dew point above the temperature; modern_lcl_temperature_c: dew point above the "
            "temperature; modern_lcl_pressure_mb: dew point above the temperature; modern_parcel_temperature_c: dew point "
            "above the temperature; modern_lifted_index: dew point above the temperature; modern_lifted_index_virtual: dew "
            "point above the temperature");
  EXPECT_TRUE(named_figure(wet, "modern_showalter_index").value);
}

// Whole readings of the air properties calculator against every figure worked out apart by
// tests/standards/expected_figures.py, as two decimals: the ASHRAE Handbook's example 1 (a
// ventilated psychrometer's 6.17 g/kg where the Handbook's thermodynamic wet bulb gives
// 6.5), a bulb below 0 C iced and of supercooled water, and readings of the humidity, one of
// them cold enough for an iced bulb.
TEST(CalculatorFiguresTest, AirPropertiesOfWholeReadings) {
  struct Reading {
    const char* what;
    AirPropertiesReadings readings;
    const char* const* expected;
  };
  using enum HumidityReading;
  const Reading cases[] = {
      {"ASHRAE example 1", {0, 40, 10, 1013.25L, wet_bulb, 20}, expected::ashrae_example},
      {"an iced bulb", {300, -5, 15, 980, wet_bulb, -6}, expected::iced_bulb_reading},
      {"a supercooled bulb", {300, -5, 15, 980, wet_bulb, -6, false}, expected::supercooled_bulb_reading},
      {"20 C and 50 %", {0, 20, 10, 1013.25L, relative_humidity, 50}, expected::mild_humidity_reading},
      {"-10 C and 80 %", {500, -10, 20, 950, relative_humidity, 80}, expected::frosty_humidity_reading},
      {"33 C and 60 %", {100, 33, 5, 1005, relative_humidity, 60}, expected::humid_heat_reading},
  };
  for (const Reading& c : cases) {
    const auto figures = air_properties_figures(c.readings);
    for (std::size_t i = 0; i < figures.size(); ++i) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::string(figures[i].column.name));
      EXPECT_EQ(figure_text(figures[i].figure), c.expected[i]);
    }
  }
}

// Below 0 C the wet bulb is iced unless the reading says otherwise, and the note says which
// form gave the figures; above it a bulb of water says nothing.
TEST(CalculatorFiguresTest, TheFormOfTheWetBulbInTheNote) {
  using enum HumidityReading;
  const auto note_of = [](const AirPropertiesReadings& readings) {
    return std::string(named_figure(air_properties_figures(readings), "modern_wet_bulb_c").note);
  };
  EXPECT_EQ(note_of({300, -5, 15, 980, wet_bulb, -6}), "wet bulb iced (WMO ice form)");
  EXPECT_EQ(note_of({300, -5, 15, 980, wet_bulb, -6, true}), "wet bulb iced (WMO ice form)");
  EXPECT_EQ(note_of({300, -5, 15, 980, wet_bulb, -6, false}), "wet bulb of supercooled water (WMO water form)");
  EXPECT_EQ(note_of({300, 5, 15, 980, wet_bulb, 0}), "");
  EXPECT_EQ(note_of({300, 5, 15, 980, wet_bulb, 0, true}), "wet bulb iced (WMO ice form)");
  EXPECT_EQ(note_of({500, -10, 20, 950, relative_humidity, 80}), "wet bulb iced (WMO ice form)");
  EXPECT_EQ(note_of({500, -10, 20, 950, relative_humidity, 80, false}), "wet bulb of supercooled water (WMO water form)");
  EXPECT_EQ(note_of({0, 20, 10, 1013.25L, relative_humidity, 50}), "");
  // An iced bulb said to read above 0 C has no vapour pressure: nothing of the air follows.
  const auto warm = air_properties_figures({0, 10, 10, 1013.25L, wet_bulb, 5, true});
  EXPECT_EQ(named_figure(warm, "modern_dew_point_c").note, "an iced bulb above 0 C");
  EXPECT_NE(notes_of(warm).find("modern_wet_bulb_c: wet bulb iced (WMO ice form); "), std::string::npos) << notes_of(warm);
}

// The figures new to the air properties calculator agree with the functions of their
// quantities: the frost point of the vapour, the apparent temperature and the heat index in C,
// the mixing ratio, the virtual and the equivalent potential temperatures.
TEST(CalculatorFiguresTest, AirPropertiesNewFigures) {
  const auto figures = air_properties_figures({100, 33, 5, 1005, HumidityReading::relative_humidity, 60});
  const long double vapour = value_of(named_figure(figures, "modern_vapour_pressure_moist_mb"));
  EXPECT_NEAR(vapour, 0.6L * enhancement_factor(1005) * value_of(saturation_vapour_pressure_water(33)), 1e-15L);
  EXPECT_EQ(value_of(named_figure(figures, "modern_mixing_ratio_g_kg")), value_of(mixing_ratio_g_kg(vapour, 1005)));
  EXPECT_EQ(value_of(named_figure(figures, "modern_apparent_temperature_f")),
            value_of(named_figure(figures, "modern_heat_index_f")));
  EXPECT_NEAR(value_of(named_figure(figures, "modern_heat_index_c")), value_of(heat_index_c(33, 60)), 1e-15L);
  EXPECT_EQ(named_figure(figures, "modern_frost_point_c").note, note::above_freezing);
  const auto frosty = air_properties_figures({500, -10, 20, 950, HumidityReading::relative_humidity, 80});
  EXPECT_NEAR(value_of(named_figure(frosty, "modern_frost_point_c")),
              value_of(frost_point_of(0.8L * value_of(saturation_vapour_pressure_water(-10)))), 1e-15L);
  EXPECT_EQ(value_of(named_figure(frosty, "modern_apparent_temperature_f")),
            value_of(named_figure(frosty, "modern_windchill_f")));
}

}  // namespace
}  // namespace skyreckon::standards
