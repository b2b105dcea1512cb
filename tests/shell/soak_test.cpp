// One long session on the in-memory terminal: many runs of every calculator in a row, with Y
// and N between them and refused answers mixed in. Each report must read as on a fresh start,
// so that nothing of one run leaks into the next, and the program must end normally.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/calculator_cases.h"
#include "support/session.h"

namespace skyreckon {
namespace {

using std::chrono::hours;
using testing::calculator_cases;
using testing::CalculatorCase;
using testing::CalculatorRun;
using testing::report_block;
using testing::Session;

std::vector<std::string> fresh_report(const CalculatorCase& c, const char* keys) {
  CalculatorRun run;
  EXPECT_FALSE(run.enter(c.choice, keys).has_value());
  return run.rows();
}

TEST(SoakTest, ManyRunsOfEveryCalculatorOweNothingToEachOther) {
  struct Expected {
    const CalculatorCase* calculator;
    std::vector<std::string> screen;
  };
  Session session;
  std::vector<Expected> reports;
  int segment = 0;
  // Each run's keys arrive an hour after the last, so that the program waits at every
  // run-again prompt and the screen it waits on is recorded.
  const auto type_segment = [&](const std::string& keys) { session.terminal.type_at(hours(++segment), keys); };

  for (int round = 0; round < 4; ++round) {
    for (const CalculatorCase& c : calculator_cases()) {
      // From the menu, a refused answer first; then Y for the other run, y for the first again.
      type_segment(std::string(1, c.menu_key) + "x1\r" + c.run_keys);
      reports.push_back({&c, fresh_report(c, c.run_keys)});
      type_segment(std::string("Y") + c.other_run_keys);
      reports.push_back({&c, fresh_report(c, c.other_run_keys)});
      type_segment(std::string("y") + "1.2.3\r" + c.run_keys);
      reports.push_back({&c, fresh_report(c, c.run_keys)});
      type_segment("N");
    }
  }
  type_segment("6");

  const std::optional<ProgramOutcome> outcome = session.run();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->exit_status, 0);

  // The waits at the run-again prompts, in order: the first wait of each segment that ends a run.
  std::vector<std::vector<std::string>> waited;
  for (const auto& wait : session.terminal.waits()) {
    std::vector<std::string> rows = testing::screen_rows(wait.screen);
    if (std::find(rows.begin(), rows.end(), testing::run_again_line) != rows.end() &&
        (waited.empty() || waited.back() != rows)) {
      waited.push_back(std::move(rows));
    }
  }
  ASSERT_EQ(waited.size(), reports.size());
  for (std::size_t run = 0; run < reports.size(); ++run) {
    const CalculatorCase& c = *reports[run].calculator;
    SCOPED_TRACE(::testing::Message() << "run " << run + 1 << ", " << c.name);
    if (c.restart_clears) {
      // The refused answer stands above; the report itself reads as on a fresh run.
      EXPECT_EQ(report_block(c, waited[run]), report_block(c, reports[run].screen));
    } else {
      // The large calculators clear the screen for their reports: the whole screen matches.
      EXPECT_EQ(waited[run], reports[run].screen);
    }
  }
}

}  // namespace
}  // namespace skyreckon
