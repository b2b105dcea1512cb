// Today's figures in the CSV: their columns after the historic results, each reading brought
// to the formulas' units whatever unit it came in, and empty with a note where a formula
// does not hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "support/csv_run_output.h"

namespace skyreckon {
namespace {

using testing::csv_fields;
using testing::text_lines;

// The options of a run with today's figures.
command_line::RecordRunOptions modern_run() {
  command_line::RecordRunOptions options;
  options.modern = true;
  return options;
}

// The named columns of the first record of a modern run.
std::vector<std::string> modern_fields(const std::string& calculator, const std::string& csv,
                                       const std::vector<std::string>& columns) {
  const testing::CsvRunOutput output = testing::run_csv_text(calculator, csv, modern_run());
  const std::vector<std::string> lines = text_lines(output.out);
  if (lines.size() < 2) return {"no record: " + output.err};
  const std::vector<std::string> names = csv_fields(lines[0]);
  const std::vector<std::string> fields = csv_fields(lines[1]);
  std::vector<std::string> found;
  for (const std::string& column : columns) {
    std::size_t at = 0;
    while (at < names.size() && names[at] != column) ++at;
    if (at >= names.size() || at >= fields.size()) ADD_FAILURE() << "no column " << column << " in " << lines[0];
    found.push_back(at < names.size() && at < fields.size() ? fields[at] : "no column " + column);
  }
  return found;
}

TEST(ModernColumnsTest, TheColumnsComeAfterTheResultsAndBeforeTheError) {
  const testing::CsvRunOutput output = testing::run_csv_text("windchill", "temperature_f,wind_mph\n0,15\n", modern_run());
  EXPECT_EQ(output.status, 0);
  EXPECT_EQ(output.out,
            "temperature_f,wind_mph,windchill_f,windchill_c,modern_windchill_f,modern_windchill_c,windchill_modern_note,"
            "windchill_error\n"
            "0,15,-31.28,-35.16,-19.40,-28.58,,\n");
}

TEST(ModernColumnsTest, EveryUnitReachesTheSameFigure) {
  struct Case {
    std::string calculator;
    std::string one_unit;
    std::string other_unit;
    std::vector<std::string> columns;  // that must have a figure
  };
  const Case cases[] = {
      {"windchill", "temperature_f,wind_mph\n14,20\n", "temperature_c,wind_kmh\n-10,32.18688\n",
       {"modern_windchill_f", "modern_windchill_c"}},
      {"windchill", "temperature_f,wind_mph\n14,23.0156\n", "temperature_f,wind_kt\n14,20\n", {"modern_windchill_f"}},
      {"temperature-humidity", "temperature_f,relative_humidity_pct\n86,80\n", "temperature_c,relative_humidity_pct\n30,80\n",
       {"modern_heat_index_f", "modern_humidex_c"}},
      {"relative-humidity", "temperature_f,dew_point_f\n14,-4\n", "temperature_c,dew_point_c\n-10,-20\n",
       {"modern_relative_humidity_pct", "modern_relative_humidity_ice_pct", "modern_frost_point_c"}},
      {"air-properties",
       "elevation_ft,temperature_f,indoor_temperature_f,wind_mph,station_pressure_in,relative_humidity_pct\n"
       "1000,68,68,10,29.5300,50\n",
       "elevation_m,temperature_c,indoor_temperature_c,wind_kmh,station_pressure_mb,relative_humidity_pct\n"
       "304.8,20,20,16.09344,1000.0,50\n",
       {"modern_dew_point_c", "modern_wet_bulb_c", "modern_sea_level_pressure_mb", "modern_altimeter_mb",
        "modern_air_density_g_m3"}},
      {"air-properties",
       "elevation_m,temperature_c,indoor_temperature_c,wind_mph,station_pressure_mb,relative_humidity_pct\n"
       "0,20,20,10,1013.25,50\n",
       "elevation_m,temperature_c,indoor_temperature_c,wind_mph,station_pressure_hpa,relative_humidity_pct\n"
       "0,20,20,10,1013.25,50\n",
       {"modern_sea_level_pressure_mb", "modern_altimeter_mb"}},
      {"air-properties",
       "elevation_m,temperature_c,indoor_temperature_c,wind_mph,station_pressure_mb,wet_bulb_f\n0,20,20,10,1013.25,59\n",
       "elevation_m,temperature_c,indoor_temperature_c,wind_mph,station_pressure_mb,wet_bulb_c\n0,20,20,10,1013.25,15\n",
       {"modern_dew_point_c", "modern_relative_humidity_pct"}},
      {"air-stability",
       "elevation_ft,temperature_f,dew_point_f,temperature_850_f,dew_point_850_f,temperature_700_f,dew_point_700_f,"
       "temperature_500_f,sea_level_pressure_in\n1000,77,59,59,50,41,23,5,30.00\n",
       "elevation_m,temperature_c,dew_point_c,temperature_850_c,dew_point_850_c,temperature_700_c,dew_point_700_c,"
       "temperature_500_c,sea_level_pressure_mb\n304.8,25,15,15,10,5,-5,-15,1015.9166\n",
       {"modern_lcl_temperature_c", "modern_parcel_temperature_c", "modern_lifted_index", "modern_showalter_index",
        "modern_total_totals"}},
      {"air-stability",
       "elevation_m,temperature_c,dew_point_c,temperature_850_c,dew_point_850_c,temperature_700_c,dew_point_700_c,"
       "temperature_500_c,sea_level_pressure_mb\n304.8,25,15,15,10,5,-5,-15,1015.9166\n",
       "elevation_m,temperature_c,dew_point_c,temperature_850_c,dew_point_850_c,temperature_700_c,dew_point_700_c,"
       "temperature_500_c,sea_level_pressure_hpa\n304.8,25,15,15,10,5,-5,-15,1015.9166\n",
       {"modern_lcl_temperature_c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.one_unit);
    // Every figure of today's, and the note, the same.
    const catalogue::Calculator& calculator = *catalogue::find_calculator(c.calculator);
    std::vector<std::string> all{std::string(calculator.modern_note_column)};
    for (const standards::Column& column : calculator.modern.columns) all.emplace_back(column.name);
    EXPECT_EQ(modern_fields(c.calculator, c.one_unit, all), modern_fields(c.calculator, c.other_unit, all));
    for (const std::string& field : modern_fields(c.calculator, c.one_unit, c.columns)) EXPECT_FALSE(field.empty());
  }
}

TEST(ModernColumnsTest, PublishedValuesThroughTheCommandLine) {
  // The NWS wind chill chart: 0 F at 15 mph is -19; the NWS heat index: 90 F at 90 % is 121.9.
  EXPECT_EQ(modern_fields("windchill", "temperature_f,wind_mph\n0,15\n", {"modern_windchill_f"}),
            std::vector<std::string>{"-19.40"});
  EXPECT_EQ(modern_fields("temperature-humidity", "temperature_f,relative_humidity_pct\n90,90\n", {"modern_heat_index_f"}),
            std::vector<std::string>{"121.90"});
}

TEST(ModernColumnsTest, AFormulaOutOfItsRangeLeavesItsFieldEmptyWithANote) {
  EXPECT_EQ(modern_fields("windchill", "temperature_f,wind_mph\n60,10\n",
                          {"windchill_f", "modern_windchill_f", "modern_windchill_c", "windchill_modern_note",
                           "windchill_error"}),
            (std::vector<std::string>{"52.81", "", "", "modern_windchill_f: air above 50 F; modern_windchill_c: air above 10 C",
                                      ""}));
  // A bad record has no modern figures either.
  EXPECT_EQ(modern_fields("windchill", "temperature_f,wind_mph\n0,-1\n", {"modern_windchill_f", "windchill_modern_note"}),
            (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace skyreckon
