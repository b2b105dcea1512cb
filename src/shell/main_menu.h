#pragma once

#include "console/console.h"
#include "console/program_steps.h"
#include "shell/menu_choice.h"

namespace skyreckon {

/// Clears, sets the program's colours, paints the menu and waits for a choice from 1 to 6;
/// echoes it and pauses one second.
MenuChoice main_menu(Console& console, ProgramSteps& steps);

}  // namespace skyreckon
