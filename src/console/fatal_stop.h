#pragma once

#include <string>

#include "console/console.h"
#include "console/fatal_error.h"

namespace skyreckon {

/// What the break stop writes.
inline constexpr std::string_view break_message = "*Break*";

/// The location line of a fatal stop, e.g.
/// "Overflow in line 80 of module WINDCHIL at address 0004:0050".
std::string fatal_message_line(ErrorCode code, const ProgramLocation& where);

/// The stop after a run-time error: its message and location through the device output,
/// "Hit any key to return to system", then one key. Returns the exit status (1: the run failed).
int fatal_stop(Console& console, ErrorCode code);

/// The stop after Ctrl+Break: "*Break*" at the device cursor, then as for a fatal stop.
/// Returns the exit status (0: the user asked for it).
int break_stop(Console& console);

}  // namespace skyreckon
