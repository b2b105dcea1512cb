#include "calculators/air_stability/air_stability_computation.h"
#include "calculators/air_stability/air_stability_run.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calculators/air_stability/air_stability_steps.h"
#include "calculators/common/reading_answers.h"
#include "support/fault.h"
#include "support/golden.h"
#include "support/recording_report.h"

namespace skyreckon {
namespace {

using namespace air_stability;
using testing::fault_in;
using testing::fault_in_step_of;
using testing::RecordingReport;

// The answers of one run, each as typed.
struct Typed {
  UnitAnswers elevation;
  Real temperature_scale;
  std::array<Real, 7> sounding;  // the surface temperature and dew point, then 850, 700 and 500 mb
  Real pressure_scale;
  Real sea_level_pressure;
};

// The calculator's own run on the answers as readings, each temperature in the one scale,
// without a screen. Every answer here is one the rules accept.
void run_air_stability(const Typed& a, StepTracker& steps, RecordingReport& report) {
  std::vector<Reading> readings{{a.elevation.choice, a.elevation.value()}};
  for (const Real typed : a.sounding) readings.push_back({a.temperature_scale, typed});
  readings.push_back({a.pressure_scale, a.sea_level_pressure});
  EXPECT_FALSE(run_on_readings(air_stability::run, readings, steps, report).has_value());
}

const Typed first_example{{2, {0}}, 2, {25, 15, 15, 10, 5, -5, -15}, 2, 1013.25f};
const Typed second_example{{2, {300}}, 1, {80, 65, 60, 50, 40, 20, 5}, 1, 29.92f};

TEST(AirStabilityComputationTest, TheReportsTheScreenShows) {
  struct Case {
    const char* golden;  // the screen of the same answers
    const Typed& answers;
  };
  const Case cases[] = {
      {"air_stability_first_example", first_example},
      {"air_stability_second_example", second_example},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    StepTracker steps;
    RecordingReport report;
    run_air_stability(c.answers, steps, report);
    const std::vector<std::string> shown = testing::golden_report(c.golden);
    EXPECT_EQ(report.pages, 1);
    EXPECT_EQ(report.lines, shown);
    EXPECT_EQ(report.rows.size(), 10u);
    for (const testing::RecordedRow& row : report.rows) EXPECT_TRUE(testing::names_every_value(row)) << row.line;
    // The verdicts are the report's last two lines.
    ASSERT_EQ(report.verdicts.size(), 2u);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(report.verdicts[0].first, "lifted_index_verdict");
    EXPECT_EQ(report.verdicts[0].second, shown[shown.size() - 2]);
    EXPECT_EQ(report.verdicts[1].first, "k_index_verdict");
    EXPECT_EQ(report.verdicts[1].second, shown.back());
  }
}

TEST(AirStabilityComputationTest, ASeaLevelPressureOfZeroStopsAfterTheMixingRatio) {
  // The report has begun: its lines up to the mixing ratio stand, as on the screen.
  Typed answers = first_example;
  answers.sea_level_pressure = 0;
  StepTracker steps;
  RecordingReport report;
  EXPECT_EQ(fault_in_step_of(steps, [&] { run_air_stability(answers, steps, report); }),
            fault_in(ErrorCode::Overflow, module, Step::condensation_constant));
  EXPECT_EQ(report.lines, (std::vector<std::string>{
                              "",
                              "                  ATMOSPHERIC STABILITY",
                              "",
                              "",
                              "Temperature            25.00 C    77.00 F",
                              "Dew Point              15.00 C    59.00 F",
                              "Sea Level Pressure      0.00 mb    0.00 in",
                              "Station Pressure        0.00 mb    0.00 in",
                              "Mixing Ratio(ppt)      %-622.00 g/kg",  // too wide for its field
                          }));
}

TEST(AirStabilityComputationTest, ASurfaceValueBeyondTheRealRangeStopsInItsOwnStep) {
  // 3E38 C is 5.4E38 F, beyond the Real range once held in Fahrenheit.
  struct Case {
    std::size_t value;
    Step step;
  };
  const Case cases[] = {{0, Step::surface_temperature}, {1, Step::surface_dew_point}};
  for (const Case& c : cases) {
    SCOPED_TRACE(step_line(c.step));
    Typed answers = first_example;
    answers.sounding[c.value] = 3e38f;
    StepTracker steps;
    RecordingReport report;
    EXPECT_EQ(fault_in_step_of(steps, [&] { run_air_stability(answers, steps, report); }),
              fault_in(ErrorCode::Overflow, module, c.step));
    EXPECT_TRUE(report.lines.empty());
  }
}

}  // namespace
}  // namespace skyreckon
