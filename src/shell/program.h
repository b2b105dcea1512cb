#pragma once

#include <string>

#include "console/console.h"

namespace skyreckon {

/// How a run of the program ended.
struct ProgramOutcome {
  int exit_status = 0;
  /// The stop message ("Overflow in line ..." or "*Break*"), empty after a normal end.
  std::string stop_message;
};

/// Runs the whole program on a console: title, main menu, calculators, until the user
/// leaves through the menu or a fatal stop or break ends it.
ProgramOutcome run_program(Console& console);

}  // namespace skyreckon
