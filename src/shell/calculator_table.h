#pragma once

#include "shell/calculator.h"
#include "shell/main_menu.h"

namespace skyreckon {

/// The calculator behind a menu choice 1-5, or nullptr while that choice is not available.
Calculator calculator_for(MenuChoice choice);

}  // namespace skyreckon
