#include "calculators/common/console_dialogue.h"

#include "input/prompt_number.h"
#include "report/screen_report.h"

namespace skyreckon {

UnitAnswers ask_unit_question_once(Console& console, const UnitQuestion& question) {
  if (question.blank_line_before) console.print_line("");
  for (const std::string_view option : question.options) console.print_line(option);
  UnitAnswers answers;
  answers.choice = prompt_number(console, question.choice_prompt);
  for (std::size_t at = 0; at < question.value_prompts.size() && at < max_unit_values; ++at) {
    answers.values[at] = prompt_number(console, question.value_prompts[at]);
  }
  if (question.blank_line_after) console.print_line("");
  return answers;
}

Reading ConsoleAnswers::value(std::string_view prompt, std::size_t /*quantity*/, Real choice) {
  return Reading{choice, prompt_number(console_, prompt)};
}

void ConsoleAnswers::line(std::string_view text) { console_.print_line(text); }

std::optional<UnitAnswers> ConsoleAnswers::ask_question(int step, const UnitQuestion& question,
                                                        std::span<const std::size_t> /*quantities*/,
                                                        AnswerRule accepts, std::string_view /*refusal*/) {
  // A refused asking is forgotten: the next one starts from nothing.
  for (;;) {
    steps_.begin_step(step);
    UnitAnswers answers = ask_unit_question_once(console_, question);
    if (accepts(answers)) return answers;
  }
}

std::optional<Reading> ConsoleAnswers::ask_value(int step, std::string_view prompt, std::size_t /*quantity*/,
                                                 Real choice, AnswerRule accepts, std::string_view /*refusal*/) {
  for (;;) {
    steps_.begin_step(step);
    UnitAnswers answers;
    answers.choice = choice;
    answers.value() = prompt_number(console_, prompt);
    if (accepts(answers)) return Reading{answers.choice, answers.value()};
  }
}

void run_dialogue(CalculatorRun run, Console& console, ProgramSteps& steps) {
  ConsoleAnswers answers(console, steps);
  ScreenReport screen(console);
  run(answers, steps, screen);
}

}  // namespace skyreckon
