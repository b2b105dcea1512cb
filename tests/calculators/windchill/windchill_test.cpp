#include "calculators/windchill/windchill_run.h"
#include "calculators/windchill/windchill_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "support/calculator_run.h"
#include "support/golden.h"
#include "support/session.h"

namespace skyreckon {
namespace {

using testing::CalculatorRun;
using testing::matches_golden;
using testing::run_again_line;
using testing::run_until_stop;
using testing::screen;
using testing::Session;
using testing::temp_c_line;
using testing::temp_f_line;

constexpr char mph_line[] = "1 - Wind speed (Mph)";
constexpr char kmh_line[] = "2 - Wind Speed (Km/h)";
constexpr char knots_line[] = "3 - Wind Speed (Knots)";

TEST(WindchillTest, AWholeRunFromTheMenu) {
  Session session;
  session.terminal.type("4" "1\r" "50\r" "1\r" "10\r");
  EXPECT_FALSE(session.run().has_value());  // waits at the run-again prompt
  EXPECT_EQ(session.rows(), screen({
                                temp_f_line,
                                temp_c_line,
                                "Enter Temperature Scale Choice? 1",
                                "Temperature Value? 50",
                                "",
                                mph_line,
                                kmh_line,
                                knots_line,
                                "Enter Wind Speed Scale Choice? 1",
                                "Wind Speed Value? 10",
                                "",
                                "Windchill            40.52 F          4.73 C",
                                "",
                                run_again_line,
                            }));
}

TEST(WindchillTest, ReportLineForEachCase) {
  struct Case {
    const char* temp_choice;
    const char* temp;
    const char* wind_choice;
    const char* wind;
    const char* report;
  };
  const Case cases[] = {
      {"1", "50", "1", "10", "Windchill            40.52 F          4.73 C"},
      {"1", "0", "1", "20", "Windchill           -38.54 F        -39.19 C"},
      {"2", "-10", "2", "30", "Windchill           -17.17 F        -27.31 C"},   // 14 F, 18.6 mph
      {"1", "30", "3", "15", "Windchill             6.58 F        -14.12 C"},   // knots via km/h
      {"1", "30", "1", "0", "Windchill            30.00 F         -1.11 C"},    // calm: capped
      {"1", "100", "1", "20", "Windchill           100.00 F         37.78 C"},  // hot: capped
      {"1", "-40", "1", "60", "Windchill          -118.45 F        -83.58 C"},
      // Fractional choices fall to the first unit of each menu.
      {"1.5", "50", "2.5", "10", "Windchill            40.52 F          4.73 C"},
      {"1.5", "50", "1.5", "10", "Windchill            40.52 F          4.73 C"},
  };
  for (const Case& c : cases) {
    const std::string keys = std::string(c.temp_choice) + "\r" + c.temp + "\r" + c.wind_choice + "\r" + c.wind + "\r";
    SCOPED_TRACE(keys);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(MenuChoice::Windchill, keys).has_value());
    EXPECT_EQ(run.rows()[11], c.report);
    EXPECT_EQ(run.rows()[13], run_again_line);
  }
}

TEST(WindchillTest, TheTemperatureTypedWithABadChoiceIsDiscarded) {
  CalculatorRun run;
  EXPECT_FALSE(run.enter(MenuChoice::Windchill, "3\r" "-200\r" "1\r" "50\r" "1\r" "10\r").has_value());
  EXPECT_EQ(run.rows(), screen({
                            temp_f_line,
                            temp_c_line,
                            "Enter Temperature Scale Choice? 3",
                            "Temperature Value? -200",
                            temp_f_line,
                            temp_c_line,
                            "Enter Temperature Scale Choice? 1",
                            "Temperature Value? 50",
                            "",
                            mph_line,
                            kmh_line,
                            knots_line,
                            "Enter Wind Speed Scale Choice? 1",
                            "Wind Speed Value? 10",
                            "",
                            "Windchill            40.52 F          4.73 C",
                            "",
                            run_again_line,
                        }));
}

TEST(WindchillTest, NegativeSpeedAfterConversionAsksTheWindMenuAgain) {
  // -5 km/h is about -3.11 mph: refused once converted; the temperature is not asked again.
  CalculatorRun run;
  EXPECT_FALSE(run.enter(MenuChoice::Windchill, "1\r" "50\r" "2\r" "-5\r" "1\r" "10\r").has_value());
  EXPECT_EQ(run.rows(), screen({
                            temp_f_line,
                            temp_c_line,
                            "Enter Temperature Scale Choice? 1",
                            "Temperature Value? 50",
                            "",
                            mph_line,
                            kmh_line,
                            knots_line,
                            "Enter Wind Speed Scale Choice? 2",
                            "Wind Speed Value? -5",
                            mph_line,
                            kmh_line,
                            knots_line,
                            "Enter Wind Speed Scale Choice? 1",
                            "Wind Speed Value? 10",
                            "",
                            "Windchill            40.52 F          4.73 C",
                            "",
                            run_again_line,
                        }));
}

TEST(WindchillTest, RefusedWindAnswersRepeatOnlyTheWindMenu) {
  struct Case {
    const char* choice;
    const char* speed;
  };
  const Case cases[] = {
      {"4", "10"}, {"0", "10"}, {"-1", "10"}, {"3.5", "10"},  // no such unit
      {"1", "-0.01"}, {"3", "-1"},                            // a negative speed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " " + c.speed);
    CalculatorRun run;
    const std::string keys = std::string("1\r" "50\r") + c.choice + "\r" + c.speed + "\r";
    EXPECT_FALSE(run.enter(MenuChoice::Windchill, keys).has_value());
    const auto rows = run.rows();
    EXPECT_EQ(rows[9], std::string("Wind Speed Value? ") + c.speed);
    EXPECT_EQ(rows[10], mph_line);
    EXPECT_EQ(rows[11], kmh_line);
    EXPECT_EQ(rows[12], knots_line);
    EXPECT_EQ(rows[13], "Enter Wind Speed Scale Choice?");
    EXPECT_EQ(rows[14], "");
  }
}

TEST(WindchillTest, ResultsBeyondTheRealRangeStopWithOverflow) {
  using windchill::Step;
  struct Case {
    const char* keys;
    Step step;
  };
  const Case cases[] = {
      {"2\r" "3E38\r", Step::temperature_choice},             // 3E38 C is 5.4E38 F
      {"1\r" "50\r" "3\r" "3E38\r", Step::wind_choice},     // 3E38 knots is 3.45E38 mph
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Session session;
    run_until_stop(session, '4', c.keys, testing::stop_line(ErrorCode::Overflow, windchill::module, c.step));
  }
}

TEST(WindchillTest, AnOverflowInTheFormulaStopsInLine80) {
  // Every input fits, but the formula's result does not: the stop names the formula's own step.
  for (const char* keys : {
           "1\r" "3E38\r" "1\r" "20\r",  // the windchill of 3E38 F at 20 mph is about -4.3E38 F
           "1\r" "1E20\r" "1\r" "1E30\r",  // the speed term of 1E30 mph, about -2E48 F
       }) {
    SCOPED_TRACE(keys);
    Session session;
    run_until_stop(session, '4', keys, "Overflow in line 80 of module WINDCHIL at address 0004:0050");
  }
}

TEST(WindchillTest, TheOverflowStopRightBelowTheAnswer) {
  Session session;
  run_until_stop(session, '4', "2\r" "3E38\r", "Overflow in line 30 of module WINDCHIL at address 0004:001E");
  EXPECT_EQ(session.rows(), screen({
                                temp_f_line,
                                temp_c_line,
                                "Enter Temperature Scale Choice? 2",
                                "Temperature Value? 3E38",
                                "Overflow in line 30 of module WINDCHIL at address 0004:001E",
                                "",
                                "Hit any key to return to system",
                            }));
}

TEST(WindchillTest, AnOverflowBetweenTheTwoQuestionsStopsBeforeTheWindIsAsked) {
  // The temperature question's rule converts 3E38 C to Fahrenheit and overflows: the stop names
  // that rule's step, and no wind option is shown.
  Session session;
  run_until_stop(session, '4', "2\r" "3E38\r",
                 testing::stop_line(ErrorCode::Overflow, windchill::module, windchill::Step::temperature_choice));
  EXPECT_TRUE(matches_golden(session.rows(), "windchill_overflow_before_the_wind"));
}

}  // namespace
}  // namespace skyreckon
