#include "calculators/relative_humidity/relative_humidity_computation.h"
#include "calculators/relative_humidity/relative_humidity_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/common/reading_answers.h"
#include "calculators/relative_humidity/relative_humidity_steps.h"
#include "support/fault.h"
#include "support/recording_report.h"

namespace skyreckon {
namespace {

using namespace relative_humidity;
using testing::fault_in;
using testing::fault_in_step_of;
using testing::RecordingReport;

// The answers of one run, each as typed in the scale.
struct Typed {
  Real scale;
  Real temperature;
  Real dew_point;
};

// The calculator's own run on the answers as readings, both temperatures in the scale, without
// a screen. Every scale here is one the rule accepts.
void run_relative_humidity(const Typed& a, StepTracker& steps, RecordingReport& report) {
  const Reading readings[] = {{a.scale, a.temperature}, {a.scale, a.dew_point}};
  EXPECT_FALSE(run_on_readings(relative_humidity::run, readings, steps, report).has_value());
}

TEST(RelativeHumidityComputationTest, TheReportLineTheScreenShows) {
  struct Case {
    Typed answers;
    const char* line;  // as the calculator's screen shows it for the same answers
  };
  const Case cases[] = {
      {{1, 68, 50}, "RELATIVE HUMIDITY=  51.90 PERCENT"},
      {{2, 20, 30}, "RELATIVE HUMIDITY= 186.21 PERCENT"},     // a dew point above the air temperature
      {{2, -40, 30}, "RELATIVE HUMIDITY= %20896.49 PERCENT"},  // too wide for the field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StepTracker steps;
    RecordingReport report;
    run_relative_humidity(c.answers, steps, report);
    EXPECT_EQ(report.lines, std::vector<std::string>{c.line});
    ASSERT_EQ(report.rows.size(), 1u);
    EXPECT_TRUE(testing::names_every_value(report.rows[0]));
  }
}

TEST(RelativeHumidityComputationTest, AbsoluteZeroStopsWithDivisionByZero) {
  // At absolute zero the kelvin temperature is 0 and the saturation formula divides by it.
  struct Case {
    Typed answers;
    Step step;
  };
  const Case cases[] = {
      {{2, -273.15f, 10}, Step::saturation_vapour_pressure},
      {{1, -459.67f, 50}, Step::saturation_vapour_pressure},
      {{2, 20, -273.15f}, Step::vapour_pressure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(step_line(c.step));
    StepTracker steps;
    RecordingReport report;
    EXPECT_EQ(fault_in_step_of(steps, [&] { run_relative_humidity(c.answers, steps, report); }),
              fault_in(ErrorCode::DivisionByZero, module, c.step));
    EXPECT_TRUE(report.lines.empty());
  }
}

}  // namespace
}  // namespace skyreckon
