#include "calculators/common/reading_answers.h"

namespace skyreckon {

Reading ReadingAnswers::value(std::string_view /*prompt*/, std::size_t quantity, Real /*choice*/) {
  return readings_[quantity];
}

std::optional<UnitAnswers> ReadingAnswers::ask_question(int step, const UnitQuestion& /*question*/,
                                                        std::span<const std::size_t> quantities, AnswerRule accepts,
                                                        std::string_view refusal) {
  steps_.begin_step(step);
  UnitAnswers taken;
  for (std::size_t at = 0; at < quantities.size(); ++at) {
    const Reading& reading = readings_[quantities[at]];
    UnitAnswers answers;
    answers.choice = reading.choice;
    answers.value() = reading.value;
    if (!accepts(answers)) {
      refusal_ = Refusal{quantities[at], refusal};
      return std::nullopt;
    }
    if (at == 0) taken.choice = answers.choice;
    taken.values[at] = answers.value();
  }
  return taken;
}

std::optional<Reading> ReadingAnswers::ask_value(int step, std::string_view /*prompt*/, std::size_t quantity,
                                                 Real /*choice*/, AnswerRule accepts, std::string_view refusal) {
  steps_.begin_step(step);
  UnitAnswers answers;
  answers.choice = readings_[quantity].choice;
  answers.value() = readings_[quantity].value;
  if (!accepts(answers)) {
    refusal_ = Refusal{quantity, refusal};
    return std::nullopt;
  }
  return Reading{answers.choice, answers.value()};
}

std::optional<Refusal> run_on_readings(CalculatorRun run, std::span<const Reading> readings, StepTracker& steps,
                                       ReportLines& out) {
  ReadingAnswers answers(readings, steps);
  run(answers, steps, out);
  return answers.refusal();
}

}  // namespace skyreckon
