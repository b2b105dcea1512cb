#pragma once

#include "calculators/common/answers.h"
#include "console/console.h"
#include "console/program_steps.h"

namespace skyreckon {

/// A calculator's answers typed on the console: each question shows its lines and prompts,
/// and comes again, whole, until its rule accepts the answers.
class ConsoleAnswers final : public Answers {
 public:
  ConsoleAnswers(Console& console, ProgramSteps& steps) : console_(console), steps_(steps) {}

  Reading value(std::string_view prompt, std::size_t quantity, Real choice) override;
  void line(std::string_view text) override;

 protected:
  std::optional<UnitAnswers> ask_question(int step, const UnitQuestion& question,
                                          std::span<const std::size_t> quantities, AnswerRule accepts,
                                          std::string_view refusal) override;
  std::optional<Reading> ask_value(int step, std::string_view prompt, std::size_t quantity, Real choice,
                                   AnswerRule accepts, std::string_view refusal) override;

 private:
  Console& console_;
  ProgramSteps& steps_;
};

/// Asks a unit question once: the empty lines, option lines and prompts it holds.
UnitAnswers ask_unit_question_once(Console& console, const UnitQuestion& question);

/// A calculator's run on the screen: its questions typed on the console, its report shown there.
void run_dialogue(CalculatorRun run, Console& console, ProgramSteps& steps);

}  // namespace skyreckon
