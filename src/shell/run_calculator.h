#pragma once

#include "console/console.h"
#include "console/program_steps.h"
#include "shell/menu_choice.h"
#include "shell/run_again_prompt.h"

namespace skyreckon {

/// How a calculator is entered: from the main menu, or by Y at its run-again prompt.
enum class Entry { FromMenu, Restart };

/// One run of the calculator of a menu choice that has one: the screen clears its entry
/// asks for, the calculator's run, then the run-again prompt with the calculator's blank lines.
AfterRun run_calculator(Console& console, ProgramSteps& steps, MenuChoice choice, Entry entry);

}  // namespace skyreckon
