#include "command_line/evaluation.h"

#include "calculators/common/reading_answers.h"
#include "core/fault_message.h"
#include "core/program_stop.h"

namespace skyreckon::command_line {

std::optional<EvaluationError> evaluate(const catalogue::Calculator& calculator, std::span<const Reading> readings,
                                        ReportLines& out) {
  StepTracker steps;
  try {
    if (const std::optional<Refusal> refusal = run_on_readings(calculator.run, readings, steps, out)) {
      return EvaluationError{refusal->quantity, std::string(refusal->rule)};
    }
  } catch (const ProgramStop& stop) {
    // Without a screen no break can be asked for; every stop here is a fault.
    std::string message = fault_message(stop.code(), steps.location());
    while (!message.empty() && message.back() == ' ') message.pop_back();  // the module name's padding
    return EvaluationError{std::nullopt, std::move(message)};
  }
  return std::nullopt;
}

}  // namespace skyreckon::command_line
