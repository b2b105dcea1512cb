#include "shell/run_calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/calculator_cases.h"
#include "support/calculator_run.h"
#include "support/session.h"

namespace skyreckon {
namespace {

using testing::calculator_cases;
using testing::CalculatorCase;
using testing::CalculatorRun;
using testing::run_again_line;
using testing::screen;
using testing::Session;
using testing::temp_c_line;
using testing::temp_f_line;

TEST(RunCalculatorTest, EveryCalculatorEndsWithItsReportAndTheRunAgainPrompt) {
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

TEST(RunCalculatorTest, EnterAtEveryPrompt) {
  for (const CalculatorCase& c : calculator_cases()) {
    if (c.enter_keys == nullptr) continue;
    SCOPED_TRACE(c.name);
    CalculatorRun run;
    EXPECT_FALSE(run.enter(c.choice, c.enter_keys).has_value());
    EXPECT_EQ(run.rows(), c.enter_screen);
  }
}

TEST(RunCalculatorTest, YStartsANewRunOnACleanScreen) {
  for (const CalculatorCase& c : calculator_cases()) {
    if (!c.restart_clears) continue;  // the large calculators go on below: see their own tests
    SCOPED_TRACE(c.name);
    Session session;
    session.terminal.type(std::string(1, c.menu_key) + c.run_keys + "Y");
    EXPECT_FALSE(session.run().has_value());
    EXPECT_EQ(session.rows(), screen(c.first_rows));
  }
}

TEST(RunCalculatorTest, TheNewRunOwesNothingToTheLastOne) {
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

TEST(RunCalculatorTest, NGoesBackToTheMainMenu) {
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
