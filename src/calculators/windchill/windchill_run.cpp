#include "calculators/windchill/windchill_run.h"

#include <optional>
#include <string_view>

#include "calculators/common/dry_bulb_question.h"
#include "calculators/windchill/windchill_computation.h"
#include "calculators/windchill/windchill_steps.h"

namespace skyreckon::windchill {
namespace {

constexpr std::string_view wind_options[] = {"1 - Wind speed (Mph)", "2 - Wind Speed (Km/h)",
                                             "3 - Wind Speed (Knots)"};
constexpr std::string_view wind_value_prompts[] = {"Wind Speed Value"};
constexpr UnitQuestion wind_question{
    .options = wind_options,
    .choice_prompt = "Enter Wind Speed Scale Choice",
    .value_prompts = wind_value_prompts,
};

}  // namespace

void run(Answers& answers, StepTracker& steps, ReportLines& out) {
  const ModuleScope scope(steps, module);
  steps.begin_step(Step::reset);
  // The quantities are the run's own: nothing of an earlier run is seen.

  const std::optional<UnitAnswers> temperature = answers.ask(
      Step::temperature_question, dry_bulb_question, {0}, [&](UnitAnswers& given) { return accept_temperature(given, steps); });
  if (!temperature) return;
  answers.line("");
  const std::optional<UnitAnswers> wind =
      answers.ask(Step::wind_question, wind_question, {1},
                  [&](UnitAnswers& given) { return accept_wind_speed(given, steps); }, negative_speed_refusal);
  if (!wind) return;
  steps.begin_step(Step::blank_line);
  answers.line("");

  report_windchill(temperature->value(), wind->value(), steps, out);
}

}  // namespace skyreckon::windchill
