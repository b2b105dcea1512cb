#include "shell/run_again_prompt.h"

#include <optional>

#include "shell/shell_module.h"

namespace skyreckon {

AfterRun run_again_prompt(Console& console, int blank_lines) {
  console.enter_module(shell_module);
  console.step(300);
  for (int line = 0; line < blank_lines; ++line) console.print_line("");
  console.step(310);
  console.print_line("Press 'Y' for another run or 'N' to exit to Main Menu");
  for (;;) {
    console.step(320);
    const std::optional<Key> key = console.poll_key();
    if (key == Key::typed('y') || key == Key::typed('Y')) return AfterRun::Restart;
    if (key == Key::typed('n') || key == Key::typed('N')) return AfterRun::MainMenu;
    if (!key) console.wait_for_key();
  }
}

}  // namespace skyreckon
