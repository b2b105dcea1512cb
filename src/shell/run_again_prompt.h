#pragma once

#include "shell/calculator.h"

namespace skyreckon {

/// After a report: blank_lines empty lines, the prompt line, then Y or y (restart the
/// calculator) or N or n (back to the main menu); every other key is ignored.
AfterRun run_again_prompt(Console& console, int blank_lines);

}  // namespace skyreckon
