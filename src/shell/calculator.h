#pragma once

#include "console/console.h"

namespace skyreckon {

/// How a calculator is entered: from the main menu, or by Y at its run-again prompt.
enum class Entry { FromMenu, Restart };

/// Where control goes when a calculator run is over.
enum class AfterRun { Restart, MainMenu };

/// A calculator: one run from its entry step to the answer of its run-again prompt.
using Calculator = AfterRun (*)(Console& console, Entry entry);

}  // namespace skyreckon
