#include "calculators/air_stability/air_stability_run.h"
#include "calculators/air_stability/air_stability_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "calculators/air_stability/air_stability_computation.h"
#include "calculators/common/console_dialogue.h"
#include "input/number_parser.h"
#include "support/calculator_cases.h"
#include "support/calculator_run.h"
#include "support/golden.h"
#include "support/recording_report.h"
#include "support/session.h"

namespace skyreckon {
namespace {

using air_stability::Step;
using testing::CalculatorRun;
using testing::matches_golden;
using testing::MemoryTerminal;
using testing::RecordingReport;
using testing::run_again_line;
using testing::run_until_stop;
using testing::screen;
using testing::Session;

const std::string first_example = "2\r0\r" "2\r" "25\r15\r" "15\r10\r" "5\r-5\r" "-15\r" "2\r1013.25\r";
const std::string second_example = "2\r300\r" "1\r" "80\r65\r" "60\r50\r" "40\r20\r" "5\r" "1\r29.92\r";

TEST(AirStabilityTest, TheWorkedReports) {
  struct Case {
    const char* golden;
    const std::string& keys;
  };
  const Case cases[] = {
      {"air_stability_first_example", first_example},
      {"air_stability_second_example", second_example},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(MenuChoice::AirStability, c.keys).has_value());  // waits at the run-again prompt
    EXPECT_TRUE(matches_golden(run.rows(), c.golden));
    EXPECT_EQ(run.rows()[18], run_again_line);
  }
}

TEST(AirStabilityTest, TheQuestionsOfARun) {
  // Everything typed but the last Enter: the screen as the last question waits.
  CalculatorRun run;
  EXPECT_FALSE(run.enter(MenuChoice::AirStability, first_example.substr(0, first_example.size() - 1)).has_value());
  EXPECT_EQ(run.rows(), screen({
                            "1 - Elevation Above Mean Sea Level In Feet",
                            "2 - Elevation Above Mean Sea Level In Meters",
                            "Elevation Scale Choice? 2",
                            "Elevation Value? 0",
                            "",
                            "1 - Fahrenheit",
                            "2 - Celsius",
                            "Enter Temperature Scale Choice? 2",
                            "Surface Temperature Value? 25",
                            "Surface Dew Point Value? 15",
                            "850 Mb Temperature Value? 15",
                            "850 Mb Dew Point Value? 10",
                            "700 Mb Temperature Value? 5",
                            "700 Mb Dep Point Value? -5",
                            "500 Mb Temperature Value? -15",
                            "1 - Inches Of Mercury",
                            "2 - Millibars of Mercury",
                            "Enter Pressure Scale Choice? 2",
                            "Mean Sea Level Pressure Value? 1013.25",
                        }));
}

TEST(AirStabilityTest, TheTwoScalesAskAgainEachInItsOwnWay) {
  // The temperature scale comes again alone; the pressure scale with its two option lines.
  CalculatorRun run;
  EXPECT_FALSE(run.enter(MenuChoice::AirStability, "2\r0\r" "0\r3\r-1\r1.5\r2\r" "25\r15\r15\r10\r5\r-5\r-15\r" "3\r")
                   .has_value());
  EXPECT_EQ(testing::rows_text(run.rows(), 5, 23),
            "1 - Fahrenheit\n"
            "2 - Celsius\n"
            "Enter Temperature Scale Choice? 0\n"
            "Enter Temperature Scale Choice? 3\n"
            "Enter Temperature Scale Choice? -1\n"
            "Enter Temperature Scale Choice? 1.5\n"
            "Enter Temperature Scale Choice? 2\n"
            "Surface Temperature Value? 25\n"
            "Surface Dew Point Value? 15\n"
            "850 Mb Temperature Value? 15\n"
            "850 Mb Dew Point Value? 10\n"
            "700 Mb Temperature Value? 5\n"
            "700 Mb Dep Point Value? -5\n"
            "500 Mb Temperature Value? -15\n"
            "1 - Inches Of Mercury\n"
            "2 - Millibars of Mercury\n"
            "Enter Pressure Scale Choice? 3\n"
            "1 - Inches Of Mercury\n"
            "2 - Millibars of Mercury\n");
}

TEST(AirStabilityTest, EachValueIsHeldInItsWorkingUnit) {
  struct Case {
    const char* keys;  // after the elevation: the scale, the seven values, the pressure scale and pressure
    air_stability::Sounding held;
  };
  const Case cases[] = {
      // Celsius: the surface values become Fahrenheit, the upper air stays.
      {"2\r" "25\r15\r15\r10\r5\r-5\r-15\r" "2\r1013.25\r", {0, 77, 59, 15, 10, 5, -5, -15, 1013.25f}},
      // Fahrenheit: the surface values stay, the upper air becomes Celsius.
      {"1\r" "80\r41\r59\r50\r41\r14\r5\r" "1\r29.92\r", {0, 80, 41, 15, 10, 5, -10, -15, 1013.2079f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Each typed value converted in its scale as the run converts it.
    const std::vector<std::string> typed = testing::answers_of(c.keys);
    ASSERT_EQ(typed.size(), 10u);
    const auto number = [&](std::size_t at) { return std::get<Real>(parse_number(typed[at])); };
    const Real scale = number(0);
    EXPECT_EQ(air_stability::surface_value(number(1), scale), c.held.Ts);
    EXPECT_EQ(air_stability::surface_value(number(2), scale), c.held.Tds);
    EXPECT_EQ(air_stability::upper_air_value(number(3), scale), c.held.T850);
    EXPECT_EQ(air_stability::upper_air_value(number(4), scale), c.held.Td850);
    EXPECT_EQ(air_stability::upper_air_value(number(5), scale), c.held.T700);
    EXPECT_EQ(air_stability::upper_air_value(number(6), scale), c.held.Td700);
    EXPECT_EQ(air_stability::upper_air_value(number(7), scale), c.held.T500);
    EXPECT_EQ(air_stability::sea_level_pressure_in_millibars(number(9), number(8)), c.held.Pmsl);

    // The run on the screen holds them so: its report, value for value, is that of the held sounding.
    MemoryTerminal terminal;
    Console console{terminal};
    ProgramSteps steps{console};
    terminal.type(std::string("2\r0\r") + c.keys);  // at sea level, as held
    ConsoleAnswers answers(console, steps);
    RecordingReport from_keys;
    air_stability::run(answers, steps, from_keys);
    StepTracker held_steps;
    RecordingReport from_held;
    air_stability::report_stability(air_stability::gas_constants(), c.held, held_steps, from_held);
    ASSERT_EQ(from_keys.rows.size(), from_held.rows.size());
    for (std::size_t row = 0; row < from_keys.rows.size(); ++row) {
      EXPECT_EQ(from_keys.rows[row].values, from_held.rows[row].values) << from_held.rows[row].line;
    }
    EXPECT_EQ(from_keys.lines, from_held.lines);
  }
}

TEST(AirStabilityTest, ADewPointAtTheTemperatureLiftsFromTheSurface) {
  CalculatorRun run;
  EXPECT_FALSE(run.enter(MenuChoice::AirStability, "2\r0\r" "2\r" "20\r20\r15\r10\r5\r-5\r-15\r" "2\r1000\r").has_value());
  EXPECT_EQ(run.rows()[9], "Lcl Temperature        20.00 C    68.00 F");
  EXPECT_EQ(run.rows()[10], "Lcl Pressure         1000.00 mb   29.53 in");
}

TEST(AirStabilityTest, ASeaLevelPressureOfZeroStopsAfterTheMixingRatio) {
  Session session;
  run_until_stop(session, '2', "2\r0\r" "2\r" "25\r15\r15\r10\r5\r-5\r-15\r" "2\r0\r",
                 testing::stop_line(ErrorCode::Overflow, air_stability::module, Step::condensation_constant));
  EXPECT_EQ(testing::rows_text(session.rows(), 7, 13),
            "Sea Level Pressure      0.00 mb    0.00 in\n"
            "Station Pressure        0.00 mb    0.00 in\n"
            "Mixing Ratio(ppt)      %-622.00 g/kg\n"  // too wide for its field

            "\n"
            "Overflow in line 300 of module AIRSTABL at address 0002:012C\n"
            "\n"
            "Hit any key to return to system\n");
}

TEST(AirStabilityTest, AnOverflowBetweenTwoValuesStopsBeforeTheNextIsAsked) {
  // 3E38 C is beyond the Real range once held in Fahrenheit: the surface temperature's own step
  // stops the run, and the dew point is not asked for.
  Session session;
  run_until_stop(session, '2', "2\r0\r" "2\r" "3E38\r",
                 testing::stop_line(ErrorCode::Overflow, air_stability::module, Step::surface_temperature));
  EXPECT_TRUE(matches_golden(session.rows(), "air_stability_overflow_before_the_dew_point"));
}

TEST(AirStabilityTest, YGoesOnRightBelowThePromptWithoutAClear) {
  Session session;
  session.terminal.type("2" + first_example + "Y");
  EXPECT_FALSE(session.run().has_value());
  const auto rows = session.rows();
  EXPECT_EQ(rows[1], "                  ATMOSPHERIC STABILITY");
  EXPECT_EQ(testing::rows_text(rows, 19, 23), std::string(run_again_line) + "\n" +
                                                   "1 - Elevation Above Mean Sea Level In Feet\n"
                                                   "2 - Elevation Above Mean Sea Level In Meters\n"
                                                   "Elevation Scale Choice?\n"
                                                   "\n");
}

}  // namespace
}  // namespace skyreckon
