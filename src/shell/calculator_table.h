#pragma once

#include "console/console.h"
#include "console/program_steps.h"
#include "shell/menu_choice.h"

namespace skyreckon {

/// A calculator's run: from its reset to the last line of its report.
using Calculator = void (*)(Console& console, ProgramSteps& steps);

/// How the shell runs a calculator and what follows its report.
struct CalculatorEntry {
  Calculator run;
  int blank_lines;             ///< empty lines between the report and the run-again prompt
  bool restart_clears_screen;  ///< Y starts the next run on a cleared screen (a run from the menu always starts on one)
};

/// The calculator behind a menu choice 1-5 (Exit has none).
const CalculatorEntry& calculator_for(MenuChoice choice);

}  // namespace skyreckon
