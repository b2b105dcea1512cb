#include "calculators/temperature_humidity/temperature_humidity_run.h"

#include <optional>

#include "calculators/common/dry_bulb_question.h"
#include "calculators/temperature_humidity/temperature_humidity_computation.h"
#include "calculators/temperature_humidity/temperature_humidity_steps.h"

namespace skyreckon::temperature_humidity {

void run(Answers& answers, StepTracker& steps, ReportLines& out) {
  const ModuleScope scope(steps, module);
  steps.begin_step(Step::reset);
  // The quantities are the run's own: nothing of an earlier run is seen.

  const std::optional<UnitAnswers> temperature = answers.ask(
      Step::temperature_question, dry_bulb_question, {0}, [&](UnitAnswers& given) { return accept_temperature(given, steps); });
  if (!temperature) return;
  answers.line("");

  // Only the humidity prompt comes again. Spelt "Humidy" on purpose (sic): the prompt text is
  // fixed, misspelling and all. The humidity has one unit.
  const std::optional<Reading> humidity =
      answers.value_until(Step::humidity_prompt, "Relative Humidy Percentage (1-100)", 1, 1.0f,
                          [](UnitAnswers& given) { return accept_humidity(given.value()); }, humidity_refusal);
  if (!humidity) return;
  steps.begin_step(Step::blank_line);
  answers.line("");

  report_temperature_humidity(temperature->value(), humidity->value, steps, out);
}

}  // namespace skyreckon::temperature_humidity
