#include "calculators/air_properties/air_properties_run.h"
#include "calculators/air_properties/air_properties_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/calculator_run.h"
#include "support/golden.h"
#include "support/session.h"

namespace skyreckon {
namespace {

using air_properties::Step;
using testing::CalculatorRun;
using testing::matches_golden;
using testing::run_again_line;
using testing::run_until_stop;
using testing::screen;
using testing::Session;
using testing::stop_line;

// Keys for a run, block by block: elevation, temperatures, wind, station pressure, humidity.
std::string run_keys(const char* elevation, const char* temperatures, const char* wind, const char* pressure,
                     const char* humidity) {
  return std::string(elevation) + temperatures + wind + pressure + humidity;
}

const std::string sea_level_run = run_keys("2\r" "0\r", "2\r" "20\r" "20\r", "1\r" "10\r", "2\r" "1013.25\r", "1\r" "50\r");
const std::string wet_bulb_run = run_keys("1\r" "1000\r", "1\r" "68\r" "72\r", "3\r" "15\r", "1\r" "29.60\r", "2\r" "58\r");
const std::string supersaturated_run =
    run_keys("2\r" "0\r", "2\r" "25\r" "22\r", "1\r" "0\r", "2\r" "1000\r", "1\r" "105\r");

TEST(AirPropertiesTest, TheWorkedReports) {
  struct Case {
    const char* golden;
    const std::string& keys;
  };
  const Case cases[] = {
      {"air_properties_sea_level", sea_level_run},
      {"air_properties_wet_bulb", wet_bulb_run},
      {"air_properties_supersaturated", supersaturated_run},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(MenuChoice::AirProperties, c.keys).has_value());  // waits at the run-again prompt
    EXPECT_TRUE(matches_golden(run.rows(), c.golden));
  }
}

TEST(AirPropertiesTest, TheQuestionsScrollUpTheScreenAsTheyAreAnswered) {
  // Everything typed but the last Enter: the screen as the last question waits.
  CalculatorRun run;
  EXPECT_FALSE(run.enter(MenuChoice::AirProperties, wet_bulb_run.substr(0, wet_bulb_run.size() - 1)).has_value());
  EXPECT_TRUE(matches_golden(run.rows(), "air_properties_questions"));
}

TEST(AirPropertiesTest, EachBlockAsksAgainByItsOwnRule) {
  struct Case {
    const char* what;
    std::string keys;                      // a run up to one refused asking and the accepted one after it
    const char* refused;                   // the last line of the refused asking
    std::vector<std::string> asked_again;  // the lines that follow it
  };
  const std::string to_wind = "2\r0\r" "2\r20\r20\r";
  const std::string to_pressure = to_wind + "1\r10\r";
  const std::string to_humidity = to_pressure + "2\r1013.25\r";
  // The temperature block ends with its empty line even when it is refused.
  const std::vector<std::string> temperatures = {"", "1 - Dry bulb Temperature (F)", "2 - Dry Bulb Temperature (C)",
                                                 "Enter Temperature Scale Choice? 2", "Outdoor Temperature Value? 20",
                                                 "Indoor Temperature Value? 20", ""};
  const std::vector<std::string> wind = {"1 - Wind Speed (Mph)", "2 - Wind Speed (Km/h)", "3 - Wind Speed (Knots)",
                                         "Enter Wind Speed Scale Choice? 1", "Wind Speed Value? 10", ""};
  // The pressure block has an empty line before and after, both repeated.
  const std::vector<std::string> pressure = {"", "", "1 - Indicated Station Pressure (in)",
                                             "2 - Indicated Station Pressure (mb)", "Enter Pressure Scale Choice? 2",
                                             "Station Pressure Value? 1013.25", ""};
  const std::vector<std::string> humidity = {"1 - Relative Humidity (%)", "2 - Wet-Bulb Temperature (F)",
                                             "3 - Wet-Bulb Temperature (C)", "Enter Menu Choice? 1",
                                             "Reading Value? 50"};
  const Case cases[] = {
      // The temperature scale must be exactly 1 or 2.
      {"temperature 0", "2\r0\r" "0\r5\r5\r" "2\r20\r20\r", "Indoor Temperature Value? 5", temperatures},
      {"temperature 3", "2\r0\r" "3\r5\r5\r" "2\r20\r20\r", "Indoor Temperature Value? 5", temperatures},
      {"temperature 1.5", "2\r0\r" "1.5\r5\r5\r" "2\r20\r20\r", "Indoor Temperature Value? 5", temperatures},
      // The wind unit may be anything up to 3; the speed must not be negative once converted.
      {"wind 4", to_wind + "4\r7\r" "1\r10\r", "Wind Speed Value? 7", wind},
      {"wind -5 km/h", to_wind + "2\r-5\r" "1\r10\r", "Wind Speed Value? -5", wind},
      // The pressure unit may be anything up to 2; the pressure must not be negative.
      {"pressure 3", to_pressure + "3\r1000\r" "2\r1013.25\r", "Station Pressure Value? 1000", pressure},
      {"pressure -1 in", to_pressure + "1\r-1\r" "2\r1013.25\r", "Station Pressure Value? -1", pressure},
      // The humidity reading's kind may be anything up to 3; the last Enter is not typed, or the
      // report would clear the screen.
      {"humidity 4", to_humidity + "4\r60\r" "1\r50", "Reading Value? 60", humidity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(MenuChoice::AirProperties, c.keys).has_value());
    const std::vector<std::string> rows = run.rows();
    const auto refused = std::find(rows.begin(), rows.end(), c.refused);
    ASSERT_NE(refused, rows.end()) << testing::rows_text(rows, 1, 25);
    ASSERT_GE(rows.end() - refused, static_cast<std::ptrdiff_t>(c.asked_again.size() + 1));
    EXPECT_EQ(std::vector<std::string>(refused + 1, refused + 1 + static_cast<std::ptrdiff_t>(c.asked_again.size())),
              c.asked_again)
        << testing::rows_text(rows, 1, 25);
  }
}

TEST(AirPropertiesTest, ChoicesThatFallToAUnit) {
  struct Case {
    const char* keys;
    std::size_t row;
    const char* line;
  };
  const std::string before_wind = "2\r0\r" "2\r20\r20\r";
  const std::string before_humidity = before_wind + "1\r10\r" "2\r1013.25\r";
  const Case cases[] = {
      // Wind: 0, a negative and fractions below 3 but 2 are miles per hour; 3 is knots.
      {"0\r10\r", 7, "Wind speed           10.00 mph       16.09 km/h        8.69 Kts"},
      {"-1\r10\r", 7, "Wind speed           10.00 mph       16.09 km/h        8.69 Kts"},
      {"2.5\r10\r", 7, "Wind speed           10.00 mph       16.09 km/h        8.69 Kts"},
      {"3\r10\r", 7, "Wind speed           11.51 mph       18.52 km/h       10.00 Kts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(MenuChoice::AirProperties, before_wind + c.keys + "2\r1013.25\r" "1\r50\r").has_value());
    EXPECT_EQ(run.rows()[c.row], c.line);
  }
  // Humidity: 0, negatives and fractions up to 3 but 1 are wet-bulb temperatures in Celsius.
  for (const char* choice : {"3", "0", "-2", "2.5"}) {
    SCOPED_TRACE(choice);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(MenuChoice::AirProperties, before_humidity + choice + "\r13\r").has_value());
    EXPECT_EQ(run.rows()[5], "Wet-bulb temp.       55.40 F         13.00 C");
  }
  // The pressure: 0 and fractions are millibars; a station pressure of 0 is taken (and stops later).
  CalculatorRun run;
  EXPECT_FALSE(run.enter(MenuChoice::AirProperties, before_wind + "1\r10\r" "0.5\r1000\r" "1\r50\r").has_value());
  EXPECT_EQ(run.rows()[8], "Ind. Stat. Press.    29.53 in      1000.00 mb");
}

TEST(AirPropertiesTest, TheFaultsAndWhereTheyStop) {
  struct Case {
    const char* what;
    std::string keys;
    ErrorCode code;
    Step step;
  };
  const Case cases[] = {
      // No vapour has no dew point: the stop comes before the report.
      {"relative humidity 0", run_keys("2\r0\r", "2\r20\r20\r", "1\r10\r", "2\r1013.25\r", "1\r0\r"),
       ErrorCode::IllegalFunctionCall, Step::dew_point},
      // A wet bulb far below the temperature reads no vapour either.
      {"wet bulb 10 C at 30 C", run_keys("2\r0\r", "2\r30\r30\r", "1\r10\r", "2\r1013.25\r", "3\r10\r"),
       ErrorCode::IllegalFunctionCall, Step::dew_point},
      {"absolute zero outdoors", run_keys("2\r0\r", "2\r-273.15\r20\r", "", "", ""), ErrorCode::DivisionByZero,
       Step::saturation_vapour_pressure},
      {"absolute zero wet bulb", run_keys("2\r0\r", "1\r68\r68\r", "1\r10\r", "2\r1013.25\r", "2\r-459.67\r"),
       ErrorCode::DivisionByZero, Step::wet_bulb_reading},
      // The standard atmosphere has no temperature above 44 km.
      {"elevation 50 km", run_keys("2\r50000\r", "", "", "", ""), ErrorCode::IllegalFunctionCall,
       Step::standard_atmosphere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session session;
    run_until_stop(session, '1', c.keys, stop_line(c.code, air_properties::module, c.step));
  }
}

TEST(AirPropertiesTest, AFaultBetweenTheElevationAndTheTemperaturesStopsBeforeTheTemperaturesAreAsked) {
  // The standard atmosphere of 50 km is worked out once the elevation is accepted: the stop
  // names its step, and no temperature option is shown.
  Session session;
  run_until_stop(session, '1', run_keys("2\r50000\r", "", "", "", ""),
                 stop_line(ErrorCode::IllegalFunctionCall, air_properties::module, Step::standard_atmosphere));
  EXPECT_TRUE(matches_golden(session.rows(), "air_properties_stop_before_the_temperatures"));
}

TEST(AirPropertiesTest, AStationPressureOfZeroStopsAfterTheWindLines) {
  // A station pressure of 0 has no logarithm: the report has begun when the stop comes.
  Session session;
  run_until_stop(session, '1', run_keys("2\r0\r", "2\r20\r20\r", "1\r10\r", "2\r0\r", "1\r50\r"),
                 "Illegal function call in line 420 of module AIRPROPS at address 0001:01A4");
  EXPECT_EQ(session.rows(), screen({
                                "Prevailing Air Properties",
                                "",
                                "Temperature          68.00 F         20.00 C",
                                "Indoor Temp.         68.00 F         20.00 C",
                                "Dew Point            49.01 F          9.45 C",
                                "Wet-bulb temp.       56.93 F         13.85 C",
                                "Windchill            62.64 F         17.02 C",
                                "Wind speed           10.00 mph       16.09 km/h        8.69 Kts",
                                "",  // the stop begins with a line end of its own
                                "Illegal function call in line 420 of module AIRPROPS at address 0001:01A4",
                                "",
                                "Hit any key to return to system",
                            }));
}

TEST(AirPropertiesTest, EnterAtEveryPromptEndsAtTheStationPressureOfZero) {
  // An empty answer is 0: the elevation and temperature scales come again; then sea level,
  // 0 C, a calm, a pressure of 0 mb and a wet bulb of 0 C, and the sea-level reduction stops.
  Session session;
  run_until_stop(session, '1', "\r\r" "2\r\r" "\r\r\r" "2\r\r\r" "\r\r" "\r\r" "\r\r",
                 stop_line(ErrorCode::IllegalFunctionCall, air_properties::module, Step::sea_level_pressure));
  EXPECT_EQ(session.rows()[5], "Wet-bulb temp.       32.00 F          0.00 C");
}

TEST(AirPropertiesTest, InHardColdTheWetBulbStillComesOut) {
  CalculatorRun run;
  EXPECT_FALSE(run.enter(MenuChoice::AirProperties, run_keys("2\r0\r", "2\r-40\r-40\r", "1\r0\r", "2\r1000\r", "1\r50\r"))
                   .has_value());
  EXPECT_EQ(run.rows()[4], "Dew Point           -52.30 F        -46.83 C");
  EXPECT_EQ(run.rows()[5], "Wet-bulb temp.      -40.29 F        -40.16 C");  // between the dew point and -40
}

TEST(AirPropertiesTest, YGoesOnRightBelowThePromptWithoutAClear) {
  Session session;
  session.terminal.type("1" + sea_level_run + "y");
  EXPECT_FALSE(session.run().has_value());
  const auto rows = session.rows();
  EXPECT_EQ(rows[0], "Prevailing Air Properties");
  EXPECT_EQ(testing::rows_text(rows, 21, 25), std::string(run_again_line) + "\n" +
                                                   "1 - Elevation Above Mean Sea Level In Feet\n"
                                                   "2 - Elevation Above Mean Sea Level In Meters\n"
                                                   "Elevation Scale Choice?\n"
                                                   "\n");
}

}  // namespace
}  // namespace skyreckon
