#include "calculators/windchill/windchill_computation.h"
#include "calculators/windchill/windchill_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/common/reading_answers.h"
#include "calculators/windchill/windchill_steps.h"
#include "support/fault.h"
#include "support/recording_report.h"

namespace skyreckon {
namespace {

using namespace windchill;
using testing::fault_in;
using testing::fault_in_step_of;
using testing::RecordingReport;

// The answers of one run, each as typed: a scale and a value per question.
struct Typed {
  Real temperature_choice;
  Real temperature;
  Real wind_choice;
  Real wind;
};

// The calculator's own run on the answers as readings, without a screen. Every answer here is
// one the rules accept.
void run_windchill(const Typed& a, StepTracker& steps, RecordingReport& report) {
  const Reading readings[] = {{a.temperature_choice, a.temperature}, {a.wind_choice, a.wind}};
  EXPECT_FALSE(run_on_readings(windchill::run, readings, steps, report).has_value());
}

TEST(WindchillComputationTest, TheReportLineTheScreenShows) {
  struct Case {
    Typed answers;
    const char* line;  // as the calculator's screen shows it for the same answers
  };
  const Case cases[] = {
      {{2, -10, 2, 30}, "Windchill           -17.17 F        -27.31 C"},  // 14 F, 18.6 mph
      {{1, 30, 3, 15}, "Windchill             6.58 F        -14.12 C"},   // knots via km/h
      {{1, -40, 1, 60}, "Windchill          -118.45 F        -83.58 C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StepTracker steps;
    RecordingReport report;
    run_windchill(c.answers, steps, report);
    EXPECT_EQ(report.lines, std::vector<std::string>{c.line});
    ASSERT_EQ(report.rows.size(), 1u);
    EXPECT_TRUE(testing::names_every_value(report.rows[0]));
  }
}

TEST(WindchillComputationTest, AnOverflowStopsInTheStepThatOverflows) {
  struct Case {
    const char* what;
    Typed answers;
    Step step;
  };
  const Case cases[] = {
      {"3E38 C is 5.4E38 F", {2, 3e38f, 1, 20}, Step::temperature_choice},
      {"3E38 knots is 3.45E38 mph", {1, 50, 3, 3e38f}, Step::wind_choice},
      {"the windchill of 3E38 F at 20 mph", {1, 3e38f, 1, 20}, Step::windchill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepTracker steps;
    RecordingReport report;
    EXPECT_EQ(fault_in_step_of(steps, [&] { run_windchill(c.answers, steps, report); }),
              fault_in(ErrorCode::Overflow, module, c.step));
    EXPECT_TRUE(report.lines.empty());
  }
}

}  // namespace
}  // namespace skyreckon
