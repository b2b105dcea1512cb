#pragma once

#include "console/console.h"
#include "console/program_steps.h"
#include "shell/menu_choice.h"

namespace skyreckon {

/// Clears, sets the program's colours, paints the menu and waits for a choice that
/// is_available accepts (Exit always is); echoes it and pauses one second.
MenuChoice main_menu(Console& console, ProgramSteps& steps, bool (*is_available)(MenuChoice));

}  // namespace skyreckon
