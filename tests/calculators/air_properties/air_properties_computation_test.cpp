#include "calculators/air_properties/air_properties_computation.h"
#include "calculators/air_properties/air_properties_run.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/air_properties/air_properties_steps.h"
#include "calculators/common/reading_answers.h"
#include "support/fault.h"
#include "support/golden.h"
#include "support/recording_report.h"

namespace skyreckon {
namespace {

using namespace air_properties;
using testing::fault_in;
using testing::fault_in_step_of;
using testing::RecordingReport;

// The answers of one run, block by block, each as typed: a choice and its values.
struct Typed {
  UnitAnswers elevation;
  UnitAnswers temperatures;
  UnitAnswers wind;
  UnitAnswers pressure;
  UnitAnswers humidity;
};

// The calculator's own run on the answers as readings, one per quantity, without a screen: the
// indoor temperature in the outdoor's scale, as on the screen. Every answer here is one the
// rules accept.
void run_air_properties(const Typed& a, StepTracker& steps, RecordingReport& report) {
  const Reading readings[] = {
      {a.elevation.choice, a.elevation.value()},
      {a.temperatures.choice, a.temperatures.values[0]},
      {a.temperatures.choice, a.temperatures.values[1]},
      {a.wind.choice, a.wind.value()},
      {a.pressure.choice, a.pressure.value()},
      {a.humidity.choice, a.humidity.value()},
  };
  EXPECT_FALSE(run_on_readings(air_properties::run, readings, steps, report).has_value());
}

// The answers of the worked sea-level run, with one block changed.
Typed sea_level_with(UnitAnswers Typed::*block, UnitAnswers changed) {
  Typed answers{{2, {0}}, {2, {20, 20}}, {1, {10}}, {2, {1013.25f}}, {1, {50}}};
  answers.*block = changed;
  return answers;
}

TEST(AirPropertiesComputationTest, TheReportsTheScreenShows) {
  struct Case {
    const char* golden;  // the screen of the same answers
    Typed answers;
    bool supersaturated;
  };
  const Case cases[] = {
      {"air_properties_sea_level", {{2, {0}}, {2, {20, 20}}, {1, {10}}, {2, {1013.25f}}, {1, {50}}}, false},
      {"air_properties_wet_bulb", {{1, {1000}}, {1, {68, 72}}, {3, {15}}, {1, {29.60f}}, {2, {58}}}, false},
      {"air_properties_supersaturated", {{2, {0}}, {2, {25, 22}}, {1, {0}}, {2, {1000}}, {1, {105}}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    StepTracker steps;
    RecordingReport report;
    run_air_properties(c.answers, steps, report);
    EXPECT_EQ(report.pages, 1);
    EXPECT_EQ(report.lines, testing::golden_report(c.golden));
    EXPECT_EQ(report.flags, (std::vector<std::pair<std::string, bool>>{{"supersaturated", c.supersaturated}}));
    EXPECT_EQ(report.rows.size(), 16u);
    for (const testing::RecordedRow& row : report.rows) EXPECT_TRUE(testing::names_every_value(row)) << row.line;
  }
}

TEST(AirPropertiesComputationTest, TheFaultsAndWhereTheyStop) {
  struct Case {
    const char* what;
    Typed answers;
    testing::FaultInStep fault;
  };
  const Case cases[] = {
      // The standard atmosphere has no temperature above 44 km.
      {"elevation 50 km", sea_level_with(&Typed::elevation, {2, {50000}}),
       fault_in(ErrorCode::IllegalFunctionCall, module, Step::standard_atmosphere)},
      {"absolute zero outdoors", sea_level_with(&Typed::temperatures, {2, {-273.15f, 20}}),
       fault_in(ErrorCode::DivisionByZero, module, Step::saturation_vapour_pressure)},
      {"absolute zero wet bulb", {{2, {0}}, {1, {68, 68}}, {1, {10}}, {2, {1013.25f}}, {2, {-459.67f}}},
       fault_in(ErrorCode::DivisionByZero, module, Step::wet_bulb_reading)},
      // No vapour has no dew point: the stop comes before the report.
      {"relative humidity 0", sea_level_with(&Typed::humidity, {1, {0}}),
       fault_in(ErrorCode::IllegalFunctionCall, module, Step::dew_point)},
      // A wet bulb far below the temperature reads no vapour either.
      {"wet bulb 10 C at 30 C", {{2, {0}}, {2, {30, 30}}, {1, {10}}, {2, {1013.25f}}, {3, {10}}},
       fault_in(ErrorCode::IllegalFunctionCall, module, Step::dew_point)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepTracker steps;
    RecordingReport report;
    EXPECT_EQ(fault_in_step_of(steps, [&] { run_air_properties(c.answers, steps, report); }), c.fault);
    EXPECT_EQ(report.pages, 0);
    EXPECT_TRUE(report.lines.empty());
  }
}

TEST(AirPropertiesComputationTest, AStationPressureOfZeroStopsAfterTheWindLines) {
  // The report has begun: its lines up to the wind speed stand, as on the screen.
  const Typed answers = sea_level_with(&Typed::pressure, {2, {0}});
  StepTracker steps;
  RecordingReport report;
  EXPECT_EQ(fault_in_step_of(steps, [&] { run_air_properties(answers, steps, report); }),
            fault_in(ErrorCode::IllegalFunctionCall, module, Step::sea_level_pressure));
  EXPECT_EQ(report.lines, (std::vector<std::string>{
                              "Prevailing Air Properties",
                              "",
                              "Temperature          68.00 F         20.00 C",
                              "Indoor Temp.         68.00 F         20.00 C",
                              "Dew Point            49.01 F          9.45 C",
                              "Wet-bulb temp.       56.93 F         13.85 C",
                              "Windchill            62.64 F         17.02 C",
                              "Wind speed           10.00 mph       16.09 km/h        8.69 Kts",
                          }));
}

}  // namespace
}  // namespace skyreckon
