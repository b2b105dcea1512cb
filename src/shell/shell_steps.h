#pragma once

namespace skyreckon {

/// The steps of the program's own module, as the stop messages number them.
enum class ShellStep {
  clear_at_start = 10,
  reset = 20,  // the shell itself keeps no quantities
  paint_title = 30,
  title_pause = 40,
  clear_for_menu = 100,
  set_colours = 110,
  paint_menu = 120,
  poll_menu_key = 130,
  echo_choice = 140,
  choice_pause = 150,
  clear_at_exit = 160,
  enter_calculator = 200,
  run_again_blank_lines = 300,
  run_again_prompt = 310,
  poll_run_again_key = 320,
};

}  // namespace skyreckon
