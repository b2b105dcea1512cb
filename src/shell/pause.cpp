#include "shell/pause.h"

namespace skyreckon {

TerminalTime ticks_duration(std::uint32_t ticks) {
  // ticks x 65536 / 1193182 seconds, rounded to the nearest nanosecond; split into whole
  // seconds and the remainder so that no product leaves 64 bits.
  constexpr std::uint64_t timer_rate = 1'193'182;
  constexpr std::uint64_t nanoseconds_per_second = 1'000'000'000;
  const std::uint64_t scaled = std::uint64_t{ticks} * 65536;
  const std::uint64_t whole_seconds = scaled / timer_rate;
  const std::uint64_t remainder = scaled % timer_rate;
  const std::uint64_t nanoseconds = whole_seconds * nanoseconds_per_second +
                                    (remainder * nanoseconds_per_second + timer_rate / 2) / timer_rate;
  return TerminalTime{static_cast<TerminalTime::rep>(nanoseconds)};
}

void pause_seconds(Console& console, std::uint16_t seconds) {
  const TerminalTime deadline = console.now() + ticks_duration(pause_ticks(seconds));
  // The wait is a program step like any other: a break ends it.
  while (console.now() < deadline) {
    console.check_break();
    console.sleep_until(deadline);
  }
}

}  // namespace skyreckon
