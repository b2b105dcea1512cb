// The command line's numbers are the screen's: the same answers, typed on the in-memory
// console and given as a CSV row, give the same digits in every report field.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "calculators/air_properties/air_properties_computation.h"
#include "calculators/air_stability/air_stability_computation.h"
#include "calculators/relative_humidity/relative_humidity_computation.h"
#include "calculators/temperature_humidity/temperature_humidity_computation.h"
#include "calculators/windchill/windchill_computation.h"
#include "catalogue/catalogue.h"
#include "support/calculator_run.h"
#include "support/csv_run_output.h"

namespace skyreckon {
namespace {

using testing::CalculatorRun;

struct Case {
  std::string name;
  std::string keys;    // typed on the screen, up to the run-again prompt
  std::string header;  // the same answers as CSV
  std::string record;
};

// The numbers a screen row shows after its label, as written (a too-wide value without its "%").
std::vector<std::string> numbers_in(const std::string& row, std::size_t label_length) {
  static const std::regex number(R"(-?\d*\.\d+(E[+-]\d+)?)");
  std::vector<std::string> found;
  const std::string rest = row.substr(label_length);
  for (auto match = std::sregex_iterator(rest.begin(), rest.end(), number); match != std::sregex_iterator(); ++match) {
    found.push_back(match->str());
  }
  return found;
}

// Each report row's numbers on the screen equal the fields of its columns in the CSV record.
void expect_same_digits(MenuChoice choice, const Case& c, std::initializer_list<const ReportRow*> rows) {
  SCOPED_TRACE(c.name);
  CalculatorRun run;
  ASSERT_FALSE(run.enter(choice, c.keys).has_value());  // waits at the run-again prompt
  const std::vector<std::string> screen = run.rows();

  const std::string calculator = choice == MenuChoice::AirProperties    ? "air-properties"
                                 : choice == MenuChoice::AirStability   ? "air-stability"
                                 : choice == MenuChoice::RelativeHumidity ? "relative-humidity"
                                 : choice == MenuChoice::Windchill      ? "windchill"
                                                                        : "temperature-humidity";
  const testing::CsvRunOutput output = testing::run_csv_text(calculator, c.header + "\n" + c.record + "\n");
  ASSERT_EQ(output.status, 0) << output.err;
  const std::vector<std::string> lines = testing::text_lines(output.out);
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> names = testing::csv_fields(lines[0]);
  const std::vector<std::string> fields = testing::csv_fields(lines[1]);
  ASSERT_EQ(names.size(), fields.size());
  const auto field = [&](std::string_view column) {
    for (std::size_t at = 0; at < names.size(); ++at) {
      if (names[at] == column) return fields[at];
    }
    ADD_FAILURE() << "no column " << column;
    return std::string();
  };

  for (const ReportRow* row : rows) {
    std::string label(row->line.substr(0, row->line.find('#')));
    label.erase(label.find_last_not_of(' ') + 1);
    const auto shown = std::find_if(screen.begin(), screen.end(),
                                    [&](const std::string& line) { return line.rfind(label, 0) == 0; });
    ASSERT_NE(shown, screen.end()) << "no screen row " << label;
    const std::vector<std::string> numbers = numbers_in(*shown, label.size());
    std::vector<std::string> written;
    for (const std::string_view column : row->columns) {
      if (!column.empty()) written.push_back(field(column));
    }
    EXPECT_EQ(numbers, written) << *shown;
  }
  EXPECT_EQ(field(catalogue::find_calculator(calculator)->error_column), "");
}

TEST(CsvMatchesScreenTest, Windchill) {
  const Case cases[] = {
      {"F and mph", "1\r50\r1\r10\r", "temperature_f,wind_mph", "50,10"},
      {"C and km/h", "2\r-10\r2\r30\r", "temperature_c,wind_kmh", "-10,30"},
      {"knots", "1\r30\r3\r15\r", "wind_kt,temperature_f", "15,30"},
      {"a calm: the air temperature", "2\r-0\r1\r0\r", "temperature_c,wind_mph", "-0,0"},
      {"rounds to negative zero", "1\r-0.001\r1\r0\r", "temperature_f,wind_mph", "-0.001,0"},
      {"too wide for the field", "1\r-123456\r1\r40\r", "temperature_f,wind_mph", "-123456,40"},
      {"far too wide", "1\r-1E15\r1\r40\r", "temperature_f,wind_mph", "-1E15,40"},
  };
  for (const Case& c : cases) expect_same_digits(MenuChoice::Windchill, c, {&windchill::windchill_row});
}

TEST(CsvMatchesScreenTest, TemperatureHumidity) {
  const Case cases[] = {
      {"F", "1\r86\r80\r", "temperature_f,relative_humidity_pct", "86,80"},
      {"C", "2\r30\r50\r", "temperature_c,relative_humidity_pct", "30,50"},
      {"negative zero", "1\r-0\r100\r", "temperature_f,relative_humidity_pct", "-0,100"},
      {"too wide", "1\r123456\r0\r", "temperature_f,relative_humidity_pct", "123456,0"},
  };
  for (const Case& c : cases) expect_same_digits(MenuChoice::TemperatureHumidity, c, {&temperature_humidity::thi_row});
}

TEST(CsvMatchesScreenTest, RelativeHumidity) {
  const Case cases[] = {
      {"C", "2\r20\r10\r", "temperature_c,dew_point_c", "20,10"},
      {"F", "1\r68\r50\r", "temperature_f,dew_point_f", "68,50"},
      {"fractional scale is Celsius", "1.5\r20\r10\r", "temperature_c,dew_point_c", "20,10"},
      {"far above saturation: too wide", "2\r-40\r30\r", "temperature_c,dew_point_c", "-40,30"},
  };
  for (const Case& c : cases) {
    expect_same_digits(MenuChoice::RelativeHumidity, c, {&relative_humidity::relative_humidity_row});
  }
}

std::string air_keys(const char* elevation, const char* temperatures, const char* wind, const char* pressure,
                     const char* humidity) {
  return std::string(elevation) + temperatures + wind + pressure + humidity;
}

TEST(CsvMatchesScreenTest, AirProperties) {
  namespace rows = air_properties::rows;
  const char* header = "elevation_m,temperature_c,indoor_temperature_c,wind_mph,station_pressure_mb,relative_humidity_pct";
  const Case cases[] = {
      {"sea level", air_keys("2\r0\r", "2\r20\r20\r", "1\r10\r", "2\r1013.25\r", "1\r50\r"), header,
       "0,20,20,10,1013.25,50"},
      {"feet, F, knots, inches and a wet bulb in F",
       air_keys("1\r1000\r", "1\r68\r72\r", "3\r15\r", "1\r29.60\r", "2\r58\r"),
       "elevation_ft,temperature_f,indoor_temperature_f,wind_kt,station_pressure_in,wet_bulb_f", "1000,68,72,15,29.60,58"},
      {"supersaturated", air_keys("2\r0\r", "2\r25\r22\r", "1\r0\r", "2\r1000\r", "1\r105\r"), header,
       "0,25,22,0,1000,105"},
      {"the wet bulb found by bisection in hard cold",
       air_keys("2\r0\r", "2\r-40\r20\r", "1\r10\r", "2\r1013.25\r", "1\r50\r"), header, "0,-40,20,10,1013.25,50"},
      {"a wet bulb in C and km/h", air_keys("2\r0\r", "2\r30\r30\r", "2\r16\r", "2\r1013.25\r", "3\r25\r"),
       "elevation_m,temperature_c,indoor_temperature_c,wind_kmh,station_pressure_mb,wet_bulb_c", "0,30,30,16,1013.25,25"},
  };
  for (const Case& c : cases) {
    expect_same_digits(MenuChoice::AirProperties, c,
                       {&rows::temperature, &rows::indoor, &rows::dew_point, &rows::wet_bulb, &rows::windchill,
                        &rows::wind, &rows::station_pressure, &rows::sea_level_pressure, &rows::vapour_pressure,
                        &rows::mixing_ratio, &rows::relative_humidity, &rows::thi, &rows::humiture,
                        &rows::condensation_level, &rows::air_density, &rows::vapour_density});
  }
}

TEST(CsvMatchesScreenTest, AirStability) {
  namespace rows = air_stability::rows;
  const Case cases[] = {
      {"Celsius and millibars", "2\r0\r" "2\r" "25\r15\r" "15\r10\r" "5\r-5\r" "-15\r" "2\r1013.25\r",
       "elevation_m,temperature_c,dew_point_c,temperature_850_c,dew_point_850_c,temperature_700_c,"
       "dew_point_700_c,temperature_500_c,sea_level_pressure_mb",
       "0,25,15,15,10,5,-5,-15,1013.25"},
      {"feet, Fahrenheit and inches", "1\r300\r" "1\r" "80\r65\r" "60\r50\r" "40\r20\r" "5\r" "1\r29.92\r",
       "elevation_ft,temperature_f,dew_point_f,temperature_850_f,dew_point_850_f,temperature_700_f,"
       "dew_point_700_f,temperature_500_f,sea_level_pressure_in",
       "300,80,65,60,50,40,20,5,29.92"},
  };
  for (const Case& c : cases) {
    expect_same_digits(MenuChoice::AirStability, c,
                       {&rows::temperature, &rows::dew_point, &rows::sea_level_pressure, &rows::station_pressure,
                        &rows::mixing_ratio, &rows::lcl_temperature, &rows::lcl_pressure, &rows::parcel_temperature,
                        &rows::lifted_index, &rows::k_index});
  }
}

}  // namespace
}  // namespace skyreckon
