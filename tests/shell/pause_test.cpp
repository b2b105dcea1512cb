#include "shell/pause.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/fault.h"
#include "support/memory_terminal.h"

namespace skyreckon {
namespace {

using testing::MemoryTerminal;

TEST(PauseTest, TickCounts) {
  const std::pair<std::uint16_t, std::uint32_t> cases[] = {
      {0, 0}, {1, 18}, {3, 54}, {5, 91}, {10, 182}, {60, 1092}, {1280, 23296}, {3601, 65538},
      {65535, 1192737}};
  for (const auto& [seconds, ticks] : cases) {
    SCOPED_TRACE(seconds);
    EXPECT_EQ(pause_ticks(seconds), ticks);
  }
}

TEST(PauseTest, ATickIs65536Over1193182Seconds) {
  using std::chrono::microseconds;
  const std::pair<std::uint32_t, long long> cases[] = {
      {1, 54925}, {18, 988657}, {54, 2965971}, {91, 4998211}, {65538, 3599700940}};
  for (const auto& [ticks, expected_us] : cases) {
    SCOPED_TRACE(ticks);
    EXPECT_EQ(std::chrono::duration_cast<microseconds>(ticks_duration(ticks)).count(), expected_us);
  }
}

TEST(PauseTest, SleepsTheWholePauseAndLeavesKeysQueued) {
  MemoryTerminal terminal;
  Console console{terminal};
  terminal.type("ab");
  pause_seconds(console, 3);
  pause_seconds(console, 0);  // returns at once
  ASSERT_EQ(terminal.sleeps().size(), 1u);
  EXPECT_EQ(terminal.sleeps()[0].end - terminal.sleeps()[0].start, ticks_duration(54));
  EXPECT_EQ(terminal.now(), ticks_duration(54));
  EXPECT_EQ(console.poll_key(), Key::typed('a'));
  EXPECT_EQ(console.poll_key(), Key::typed('b'));
}

// Suspended with Ctrl+Z in the middle of a pause and continued ten seconds later, the
// program still pauses for the whole of its running time; the wall clock shows the stop.
TEST(PauseTest, TimeSpentStoppedDoesNotCount) {
  MemoryTerminal terminal;
  Console console{terminal};
  terminal.stop_at(std::chrono::seconds(1), std::chrono::seconds(10));
  pause_seconds(console, 3);
  EXPECT_EQ(terminal.now(), ticks_duration(54));
  EXPECT_EQ(terminal.wall_clock(), ticks_duration(54) + std::chrono::seconds(10));
  ASSERT_EQ(terminal.sleeps().size(), 1u);
  EXPECT_EQ(terminal.sleeps()[0].end - terminal.sleeps()[0].start, ticks_duration(54));
}

TEST(PauseTest, ABreakEndsThePauseAtOnce) {
  MemoryTerminal terminal;
  Console console{terminal};
  terminal.request_break(std::chrono::milliseconds(500));
  EXPECT_TRUE(testing::breaks([&] { pause_seconds(console, 3); }));
  EXPECT_EQ(terminal.now(), std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace skyreckon
