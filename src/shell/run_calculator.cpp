#include "shell/run_calculator.h"

#include <stdexcept>

#include "calculators/common/console_dialogue.h"
#include "catalogue/catalogue.h"
#include "shell/shell_steps.h"

namespace skyreckon {

AfterRun run_calculator(Console& console, ProgramSteps& steps, MenuChoice choice, Entry entry) {
  const catalogue::Calculator* calculator = catalogue::calculator_of_menu(static_cast<int>(choice));
  // Exit has no calculator; asking for it is a fault of the program, not of its user.
  if (calculator == nullptr) throw std::logic_error("a menu choice without a calculator");
  steps.begin_step(ShellStep::enter_calculator);
  if (entry == Entry::FromMenu) console.clear_screen();
  // Those that start every run on a cleared screen clear it once more on entry; it shows no difference.
  if (calculator->screen.restart_clears_screen) console.clear_screen();
  run_dialogue(calculator->run, console, steps);
  return run_again_prompt(console, steps, calculator->screen.blank_lines);
}

}  // namespace skyreckon
