#pragma once

#include <cstdint>

#include "console/console.h"

namespace skyreckon {

/// Ticks of the PC system timer in a pause of n seconds: 18 a second plus one every five
/// seconds (18.2 a second, the fraction dropped).
constexpr std::uint32_t pause_ticks(std::uint16_t seconds) {
  return 18u * seconds + seconds / 5u;
}

/// The length of a number of timer ticks; the timer ticks 1,193,182 / 65,536 times a second.
TerminalTime ticks_duration(std::uint32_t ticks);

/// Waits for pause_ticks(seconds) timer ticks. Sleeps; keys typed meanwhile stay queued; a
/// requested break ends the wait with the break stop.
void pause_seconds(Console& console, std::uint16_t seconds);

}  // namespace skyreckon
