#pragma once

#include "console/console.h"

namespace skyreckon {

/// The shell's own steps: start-up, main menu and the run-again prompt.
inline constexpr ProgramModule shell_module{"SKYRECKN", 0x0000};

}  // namespace skyreckon
