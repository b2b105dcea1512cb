#pragma once

#include "console/console.h"
#include "console/program_steps.h"

namespace skyreckon {

/// Where control goes when a calculator run is over.
enum class AfterRun { Restart, MainMenu };

/// After a report: blank_lines empty lines, the prompt line, then Y or y (restart the
/// calculator) or N or n (back to the main menu); every other key is ignored.
AfterRun run_again_prompt(Console& console, ProgramSteps& steps, int blank_lines);

}  // namespace skyreckon
