#include "calculators/relative_humidity/relative_humidity_run.h"
#include "calculators/relative_humidity/relative_humidity_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "support/calculator_run.h"
#include "support/session.h"

namespace skyreckon {
namespace {

using testing::CalculatorRun;
using testing::run_again_line;
using testing::run_until_stop;
using testing::screen;
using testing::Session;

constexpr char fahrenheit_line[] = "1 - Fahrenheit";
constexpr char celsius_line[] = "2 - Celsius";

TEST(RelativeHumidityTest, AWholeRunFromTheMenu) {
  Session session;
  session.terminal.type("3" "1\r" "68\r" "50\r");
  EXPECT_FALSE(session.run().has_value());  // waits at the run-again prompt
  EXPECT_EQ(session.rows(), screen({
                                fahrenheit_line,
                                celsius_line,
                                "Enter Temperature Scale Choice? 1",
                                "Temperature Value? 68",
                                "Dew Point Temperature Value? 50",
                                "",
                                "RELATIVE HUMIDITY=  51.90 PERCENT",
                                "",
                                run_again_line,
                            }));
}

TEST(RelativeHumidityTest, ReportLineForEachCase) {
  struct Case {
    const char* scale;
    const char* temp;
    const char* dew;
    const char* report;
  };
  const Case cases[] = {
      {"1", "68", "50", "RELATIVE HUMIDITY=  51.90 PERCENT"},
      {"2", "20", "10", "RELATIVE HUMIDITY=  51.90 PERCENT"},
      {"1.5", "20", "10", "RELATIVE HUMIDITY=  51.90 PERCENT"},  // a fraction means Celsius
      {"2", "20", "20", "RELATIVE HUMIDITY= 100.00 PERCENT"},    // saturated
      {"1", "50", "50", "RELATIVE HUMIDITY= 100.00 PERCENT"},
      {"2", "20", "30", "RELATIVE HUMIDITY= 186.21 PERCENT"},    // a dew point above the air temperature
      {"2", "-40", "30", "RELATIVE HUMIDITY= %20896.49 PERCENT"},  // too wide for the field
  };
  for (const Case& c : cases) {
    const std::string keys = std::string(c.scale) + "\r" + c.temp + "\r" + c.dew + "\r";
    SCOPED_TRACE(keys);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(MenuChoice::RelativeHumidity, keys).has_value());
    EXPECT_EQ(run.rows()[6], c.report);
    EXPECT_EQ(run.rows()[8], run_again_line);
  }
}

TEST(RelativeHumidityTest, ScaleOutOfRangeAsksOnlyTheScaleAgain) {
  for (const char* scale : {"0", "3", "-1", "2.01", "0.5"}) {
    SCOPED_TRACE(scale);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(MenuChoice::RelativeHumidity, std::string(scale) + "\r").has_value());
    EXPECT_EQ(run.rows(), screen({
                              fahrenheit_line,
                              celsius_line,
                              std::string("Enter Temperature Scale Choice? ") + scale,
                              fahrenheit_line,
                              celsius_line,
                              "Enter Temperature Scale Choice?",
                          }));
  }
}

TEST(RelativeHumidityTest, AbsoluteZeroStopsWithDivisionByZero) {
  using relative_humidity::Step;
  struct Case {
    const char* keys;
    Step step;
  };
  // At absolute zero the kelvin temperature is 0 and the saturation formula divides by it.
  const Case cases[] = {
      {"2\r" "-273.15\r", Step::saturation_vapour_pressure},
      {"1\r" "-459.67\r", Step::saturation_vapour_pressure},
      {"2\r" "20\r" "-273.15\r", Step::vapour_pressure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Session session;
    run_until_stop(session, '3', c.keys,
                   testing::stop_line(ErrorCode::DivisionByZero, relative_humidity::module, c.step));
  }
}

TEST(RelativeHumidityTest, TheDivisionByZeroStopRightBelowTheAnswer) {
  Session session;
  run_until_stop(session, '3', "2\r" "-273.15\r",
                 "Division by zero in line 90 of module RELHUMID at address 0003:005A");
  EXPECT_EQ(session.rows(), screen({
                                fahrenheit_line,
                                celsius_line,
                                "Enter Temperature Scale Choice? 2",
                                "Temperature Value? -273.15",
                                "Division by zero in line 90 of module RELHUMID at address 0003:005A",
                                "",
                                "Hit any key to return to system",
                            }));
}

}  // namespace
}  // namespace skyreckon
