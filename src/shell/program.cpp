#include "shell/program.h"

#include "console/fatal_stop.h"
#include "shell/calculator_table.h"
#include "shell/main_menu.h"
#include "shell/paint_screen_image.h"
#include "shell/pause.h"
#include "shell/shell_module.h"
#include "shell/stored_images.h"

namespace skyreckon {
namespace {

/// The states of the program; each step returns the next, so no call depth builds up
/// however many runs the user makes.
struct State {
  enum Kind { Title, Menu, Running, Ended } kind = Title;
  MenuChoice calculator = MenuChoice::Exit;
  Entry entry = Entry::FromMenu;
};

State show_title(Console& console) {
  console.enter_module(shell_module);
  console.step(10);
  console.clear_screen();
  console.step(20);  // program reset: the shell itself keeps no quantities
  console.step(30);
  paint_screen_image(console, title_image(), 0, 0);
  console.step(40);
  pause_seconds(console, 3);
  return State{State::Menu};
}

State show_menu(Console& console) {
  const MenuChoice choice = main_menu(console);
  if (choice == MenuChoice::Exit) {
    console.step(160);
    console.clear_screen();
    console.present();
    return State{State::Ended};
  }
  return State{State::Running, choice, Entry::FromMenu};
}

State run_calculator(Console& console, const State& state) {
  const AfterRun after = calculator_for(state.calculator)(console, state.entry);
  if (after == AfterRun::Restart) return State{State::Running, state.calculator, Entry::Restart};
  return State{State::Menu};
}

State next_state(Console& console, const State& state) {
  switch (state.kind) {
    case State::Title: return show_title(console);
    case State::Menu: return show_menu(console);
    case State::Running: return run_calculator(console, state);
    case State::Ended: break;
  }
  return state;
}

}  // namespace

ProgramOutcome run_program(Console& console) {
  try {
    State state;
    while (state.kind != State::Ended) state = next_state(console, state);
    return ProgramOutcome{0, {}};
  } catch (const FatalError& error) {
    const std::string message = fatal_message_line(error.code(), console.location());
    return ProgramOutcome{fatal_stop(console, error.code()), message};
  } catch (const BreakStop&) {
    return ProgramOutcome{break_stop(console), std::string(break_message)};
  }
}

}  // namespace skyreckon
