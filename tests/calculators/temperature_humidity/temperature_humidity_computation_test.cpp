#include "calculators/temperature_humidity/temperature_humidity_computation.h"
#include "calculators/temperature_humidity/temperature_humidity_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/common/reading_answers.h"
#include "calculators/temperature_humidity/temperature_humidity_steps.h"
#include "support/fault.h"
#include "support/recording_report.h"

namespace skyreckon {
namespace {

using namespace temperature_humidity;
using testing::fault_in;
using testing::fault_in_step_of;
using testing::RecordingReport;

// The answers of one run, each as typed.
struct Typed {
  Real temperature_choice;
  Real temperature;
  Real humidity;
};

// The calculator's own run on the answers as readings, the humidity in its one unit, without a
// screen. Every answer here is one the rules accept.
void run_temperature_humidity(const Typed& a, StepTracker& steps, RecordingReport& report) {
  const Reading readings[] = {{a.temperature_choice, a.temperature}, {1, a.humidity}};
  EXPECT_FALSE(run_on_readings(temperature_humidity::run, readings, steps, report).has_value());
}

TEST(TemperatureHumidityComputationTest, TheReportLineTheScreenShows) {
  struct Case {
    Typed answers;
    const char* line;  // as the calculator's screen shows it for the same answers
  };
  const Case cases[] = {
      {{1, 80, 50}, "T.H.I.               73.95"},
      {{2, 30, 80}, "T.H.I.               82.92"},  // 30 C is 86 F
      {{1, 75, 0}, "T.H.I.               65.65"},   // 0 is accepted although the prompt says 1-100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StepTracker steps;
    RecordingReport report;
    run_temperature_humidity(c.answers, steps, report);
    EXPECT_EQ(report.lines, std::vector<std::string>{c.line});
    ASSERT_EQ(report.rows.size(), 1u);
    EXPECT_TRUE(testing::names_every_value(report.rows[0]));
  }
}

TEST(TemperatureHumidityComputationTest, ATemperatureBeyondTheRealRangeStopsInTheScaleStep) {
  // 3E38 C is 5.4E38 F.
  StepTracker steps;
  RecordingReport report;
  EXPECT_EQ(fault_in_step_of(steps, [&] { run_temperature_humidity({2, 3e38f, 50}, steps, report); }),
            fault_in(ErrorCode::Overflow, module, Step::temperature_choice));
  EXPECT_TRUE(report.lines.empty());
}

}  // namespace
}  // namespace skyreckon
