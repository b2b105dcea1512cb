#include "calculators/temperature_humidity/temperature_humidity_run.h"
#include "calculators/temperature_humidity/temperature_humidity_steps.h"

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
using testing::temp_c_line;
using testing::temp_f_line;

constexpr char humidity_prompt[] = "Relative Humidy Percentage (1-100)?";

std::string humidity_answer(const char* value) { return std::string(humidity_prompt) + " " + value; }

TEST(TemperatureHumidityTest, AWholeRunFromTheMenu) {
  Session session;
  session.terminal.type("5" "1\r" "80\r" "50\r");
  EXPECT_FALSE(session.run().has_value());  // waits at the run-again prompt
  EXPECT_EQ(session.rows(), screen({
                                temp_f_line,
                                temp_c_line,
                                "Enter Temperature Scale Choice? 1",
                                "Temperature Value? 80",
                                "",
                                humidity_answer("50"),
                                "",
                                "T.H.I.               73.95",
                                "",
                                run_again_line,
                            }));
}

TEST(TemperatureHumidityTest, ReportLineForEachCase) {
  struct Case {
    const char* choice;
    const char* temp;
    const char* humidity;
    const char* report;
  };
  const Case cases[] = {
      {"1", "80", "50", "T.H.I.               73.95"},
      {"1", "75", "0", "T.H.I.               65.65"},    // 0 is accepted although the prompt says 1-100
      {"2", "30", "80", "T.H.I.               82.92"},    // 30 C is 86 F
      {"1", "58", "100", "T.H.I.               58.00"},   // at 58 F humidity makes no difference
      {"1", "58", "0", "T.H.I.               58.00"},
      {"1", "90", "100", "T.H.I.               90.00"},   // saturated air: the index is the temperature
      {"1.5", "80", "50", "T.H.I.               73.95"},  // a fraction means Fahrenheit
  };
  for (const Case& c : cases) {
    const std::string keys = std::string(c.choice) + "\r" + c.temp + "\r" + c.humidity + "\r";
    SCOPED_TRACE(keys);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(MenuChoice::TemperatureHumidity, keys).has_value());
    EXPECT_EQ(run.rows()[7], c.report);
    EXPECT_EQ(run.rows()[9], run_again_line);
  }
}

TEST(TemperatureHumidityTest, HumidityOutOfRangeAsksOnlyTheHumidityAgain) {
  CalculatorRun run;
  EXPECT_FALSE(run.enter(MenuChoice::TemperatureHumidity, "1\r" "80\r" "101\r" "-1\r" "100.01\r" "50\r").has_value());
  EXPECT_EQ(run.rows(), screen({
                            temp_f_line,
                            temp_c_line,
                            "Enter Temperature Scale Choice? 1",
                            "Temperature Value? 80",
                            "",
                            humidity_answer("101"),
                            humidity_answer("-1"),
                            humidity_answer("100.01"),
                            humidity_answer("50"),
                            "",
                            "T.H.I.               73.95",
                            "",
                            run_again_line,
                        }));
}

TEST(TemperatureHumidityTest, ATemperatureBeyondTheRealRangeStopsWithOverflow) {
  // 3E38 C is 5.4E38 F.
  Session session;
  run_until_stop(session, '5', "2\r" "3E38\r", "Overflow in line 30 of module THINDEX  at address 0005:001E");
  EXPECT_EQ(session.rows(), screen({
                                temp_f_line,
                                temp_c_line,
                                "Enter Temperature Scale Choice? 2",
                                "Temperature Value? 3E38",
                                "Overflow in line 30 of module THINDEX  at address 0005:001E",
                                "",
                                "Hit any key to return to system",
                            }));
}

}  // namespace
}  // namespace skyreckon
