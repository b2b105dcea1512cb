#include "shell/calculator_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/calculator_run.h"
#include "support/session.h"

namespace skyreckon {
namespace {

using testing::CalculatorRun;
using testing::run_again_line;
using testing::screen;
using testing::Session;
using testing::temp_c_line;
using testing::temp_f_line;

// What every calculator shares: the run-again prompt below its report, Y for a new run, N for
// the menu, and an answer for every Enter.
struct CalculatorCase {
  const char* name;
  MenuChoice choice;
  char menu_key;
  const char* run_keys;           // a whole run, up to the run-again prompt
  std::size_t report_row;         // 0-based row of its last report line on a fresh screen
  const char* report;             // the last report line of run_keys
  int blank_lines;                // empty lines between the report and the run-again prompt
  bool restart_clears;            // Y starts the next run on a cleared screen
  const char* other_run_keys;     // another whole run, as typed after Y
  const char* other_report;       // its report line
  std::vector<std::string> first_rows;  // the screen while the first prompt waits
  const char* enter_keys;         // Enter at every prompt, and the least to get through (or nullptr)
  std::vector<std::string> enter_screen;  // the screen after that run
};

const std::vector<CalculatorCase>& calculator_cases() {
  static const std::vector<CalculatorCase> cases = {
      {"air properties",
       MenuChoice::AirProperties,
       '1',
       "2\r0\r" "2\r20\r20\r" "1\r10\r" "2\r1013.25\r" "1\r50\r",
       17,
       "Water Vapor Density                   0.01 (kg/cu m)",
       2,
       false,
       "1\r1000\r" "1\r68\r72\r" "3\r15\r" "1\r29.60\r" "2\r58\r",
       "",
       {},
       nullptr,  // a station pressure of 0 stops the run: see the calculator's own tests
       {}},
      {"air stability",
       MenuChoice::AirStability,
       '2',
       "2\r0\r" "2\r" "25\r15\r15\r10\r5\r-5\r-15\r" "2\r1013.25\r",
       15,
       "K-Index shows 60-80% Chance For Thunderstorms",
       2,
       false,
       "2\r300\r" "1\r" "80\r65\r60\r50\r40\r20\r5\r" "1\r29.92\r",
       "",
       {},
       nullptr,  // a sea-level pressure of 0 stops the run: see the calculator's own tests
       {}},
      {"relative humidity",
       MenuChoice::RelativeHumidity,
       '3',
       "2\r" "20\r" "30\r",
       6,
       "RELATIVE HUMIDITY= 186.21 PERCENT",
       1,
       true,
       "1\r" "68\r" "50\r",
       "RELATIVE HUMIDITY=  51.90 PERCENT",
       {"1 - Fahrenheit", "2 - Celsius", "Enter Temperature Scale Choice?"},
       // An empty answer is 0: no scale, so the options come again; then 0 C with a dew point of 0 C.
       "\r" "2\r" "\r" "\r",
       screen({
           "1 - Fahrenheit",
           "2 - Celsius",
           "Enter Temperature Scale Choice?",
           "1 - Fahrenheit",
           "2 - Celsius",
           "Enter Temperature Scale Choice? 2",
           "Temperature Value?",
           "Dew Point Temperature Value?",
           "",
           "RELATIVE HUMIDITY= 100.00 PERCENT",
           "",
           run_again_line,
       })},
      {"windchill",
       MenuChoice::Windchill,
       '4',
       "2\r" "-10\r" "2\r" "30\r",
       11,
       "Windchill           -17.17 F        -27.31 C",
       1,
       true,
       "1\r" "50\r" "1\r" "10\r",
       "Windchill            40.52 F          4.73 C",
       {temp_f_line, temp_c_line, "Enter Temperature Scale Choice?"},
       // An empty answer is 0: no unit, so each menu comes again; then 0 F and a calm 0 mph.
       "\r\r" "1\r\r" "\r\r" "1\r\r",
       screen({
           temp_f_line,
           temp_c_line,
           "Enter Temperature Scale Choice?",
           "Temperature Value?",
           temp_f_line,
           temp_c_line,
           "Enter Temperature Scale Choice? 1",
           "Temperature Value?",
           "",
           "1 - Wind speed (Mph)",
           "2 - Wind Speed (Km/h)",
           "3 - Wind Speed (Knots)",
           "Enter Wind Speed Scale Choice?",
           "Wind Speed Value?",
           "1 - Wind speed (Mph)",
           "2 - Wind Speed (Km/h)",
           "3 - Wind Speed (Knots)",
           "Enter Wind Speed Scale Choice? 1",
           "Wind Speed Value?",
           "",
           "Windchill             0.00 F        -17.78 C",
           "",
           run_again_line,
       })},
      {"temperature humidity",
       MenuChoice::TemperatureHumidity,
       '5',
       "2\r" "30\r" "80\r",
       7,
       "T.H.I.               82.92",
       1,
       true,
       "1\r" "80\r" "50\r",
       "T.H.I.               73.95",
       {temp_f_line, temp_c_line, "Enter Temperature Scale Choice?"},
       // An empty answer is 0: no scale, so the menu comes again; then 0 F in perfectly dry air.
       "\r\r" "1\r\r" "\r",
       screen({
           temp_f_line,
           temp_c_line,
           "Enter Temperature Scale Choice?",
           "Temperature Value?",
           temp_f_line,
           temp_c_line,
           "Enter Temperature Scale Choice? 1",
           "Temperature Value?",
           "",
           "Relative Humidy Percentage (1-100)?",
           "",
           "T.H.I.               31.90",
           "",
           run_again_line,
       })},
  };
  return cases;
}

TEST(CalculatorTableTest, EveryCalculatorEndsWithItsReportAndTheRunAgainPrompt) {
  for (const CalculatorCase& c : calculator_cases()) {
    SCOPED_TRACE(c.name);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(c.choice, c.run_keys).has_value());  // waits at the run-again prompt
    const auto rows = run.rows();
    EXPECT_EQ(rows[c.report_row], c.report);
    for (int blank = 1; blank <= c.blank_lines; ++blank) EXPECT_EQ(rows[c.report_row + blank], "");
    const std::size_t prompt_row = c.report_row + c.blank_lines + 1;
    EXPECT_EQ(rows[prompt_row], run_again_line);
    EXPECT_EQ(rows[prompt_row + 1], "");
    EXPECT_EQ(run.terminal.cursor(), (CursorView{static_cast<int>(prompt_row) + 2, 1, CursorShape::Hidden}));
  }
}

TEST(CalculatorTableTest, EnterAtEveryPrompt) {
  for (const CalculatorCase& c : calculator_cases()) {
    if (c.enter_keys == nullptr) continue;
    SCOPED_TRACE(c.name);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(c.choice, c.enter_keys).has_value());
    EXPECT_EQ(run.rows(), c.enter_screen);
  }
}

TEST(CalculatorTableTest, YStartsANewRunOnACleanScreen) {
  for (const CalculatorCase& c : calculator_cases()) {
    if (!c.restart_clears) continue;  // the large calculators go on below: see their own tests
    SCOPED_TRACE(c.name);
    Session session;
    session.terminal.type(std::string(1, c.menu_key) + c.run_keys + "Y");
    EXPECT_FALSE(session.run().has_value());
    EXPECT_EQ(session.rows(), screen(c.first_rows));
  }
}

TEST(CalculatorTableTest, TheNewRunOwesNothingToTheLastOne) {
  for (const CalculatorCase& c : calculator_cases()) {
    SCOPED_TRACE(c.name);
    Session session;
    session.terminal.type(std::string(1, c.menu_key) + c.run_keys + "y" + c.other_run_keys);
    EXPECT_FALSE(session.run().has_value());
    CalculatorRun other;
    EXPECT_FALSE(other.enter(c.choice, c.other_run_keys).has_value());
    EXPECT_EQ(session.rows(), other.rows());
  }
}

TEST(CalculatorTableTest, NGoesBackToTheMainMenu) {
  const std::vector<std::string> menu = testing::main_menu_screen();
  for (const CalculatorCase& c : calculator_cases()) {
    SCOPED_TRACE(c.name);
    Session session;
    session.terminal.type(std::string(1, c.menu_key) + c.run_keys + "N");
    EXPECT_FALSE(session.run().has_value());
    EXPECT_EQ(session.rows(), menu);
  }
}

}  // namespace
}  // namespace skyreckon
