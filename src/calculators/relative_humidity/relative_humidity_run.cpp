#include "calculators/relative_humidity/relative_humidity_run.h"

#include <optional>
#include <string_view>

#include "calculators/relative_humidity/relative_humidity_computation.h"
#include "calculators/relative_humidity/relative_humidity_steps.h"

namespace skyreckon::relative_humidity {
namespace {

constexpr std::string_view scale_options[] = {"1 - Fahrenheit", "2 - Celsius"};
constexpr UnitQuestion scale_question{
    .options = scale_options,
    .choice_prompt = "Enter Temperature Scale Choice",
    .value_prompts = {},
};

}  // namespace

void run(Answers& answers, StepTracker& steps, ReportLines& out) {
  const ModuleScope scope(steps, module);
  steps.begin_step(Step::reset);
  // The quantities are the run's own: nothing of an earlier run is seen.

  const std::optional<UnitAnswers> scale = answers.ask(
      Step::scale_question, scale_question, {0}, [&](UnitAnswers& given) { return accept_scale(given, steps); });
  if (!scale) return;

  // The temperature's saturation values are worked out before the dew point is asked for.
  steps.begin_step(Step::temperature);
  const Reading temp = answers.value("Temperature Value", 0, scale->choice);
  const Real sat_mr = saturation_mixing_ratio_at(temp.value, temp.choice, steps);

  steps.begin_step(Step::dew_point);
  const Reading dew = answers.value("Dew Point Temperature Value", 1, scale->choice);
  const Real rh = relative_humidity_of(dew.value, dew.choice, sat_mr, steps);

  steps.begin_step(Step::blank_line);
  answers.line("");
  report_relative_humidity(rh, steps, out);
}

}  // namespace skyreckon::relative_humidity
