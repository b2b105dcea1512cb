#include "support/memory_terminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "console/console.h"

namespace skyreckon::testing {
namespace {

using namespace std::chrono_literals;

/// How a loop of the program on the fake ended.
enum class Ending { Stalled, Exhausted, Finished };

/// Names the ending in failure messages.
std::ostream& operator<<(std::ostream& out, Ending ending) {
  constexpr const char* names[] = {"stalled", "exhausted", "finished"};
  return out << names[static_cast<int>(ending)];
}

/// A tiny loop: what the script holds before it starts, and one round of it (given its number).
struct LoopCase {
  const char* name;
  std::function<void(MemoryTerminal&)> script;
  std::function<void(MemoryTerminal&, Console&, int)> round;
  Ending ending;
};

/// Several times the waits the fake lets pass without a change, so that a stall it misses
/// ends the loop instead of hanging the test.
constexpr int max_rounds = 3 * MemoryTerminal::stall_limit;

TEST(MemoryTerminal, WaitingAgainAndAgainWithoutAnyChangeStallsTheScript) {
  const LoopCase cases[] = {
      // The main menu's loop, had it lost its break check: the ready break ends every wait at once.
      {"polling and waiting while a break is ready", [](MemoryTerminal& t) { t.request_break(); },
       [](MemoryTerminal&, Console& c, int) {
         if (!c.poll_key()) c.wait_for_key();
       },
       Ending::Stalled},
      {"waiting while a key is ready", [](MemoryTerminal& t) { t.type("x"); },
       [](MemoryTerminal& t, Console&, int) { t.wait_for_input(); }, Ending::Stalled},
      {"sleeping while a break is ready", [](MemoryTerminal& t) { t.request_break(); },
       [](MemoryTerminal&, Console& c, int) { c.sleep_until(c.now() + 1s); }, Ending::Stalled},
      {"sleeping to a deadline already passed", [](MemoryTerminal&) {},
       [](MemoryTerminal&, Console& c, int) { c.sleep_until(c.now()); }, Ending::Stalled},

      // Loops that change something between their waits go on as long as the script lasts.
      {"taking every key as it waits",
       [](MemoryTerminal& t) { t.type(std::string(2 * MemoryTerminal::stall_limit, 'k')); },
       [](MemoryTerminal&, Console& c, int) {
         if (!c.poll_key()) c.wait_for_key();
       },
       Ending::Exhausted},
      {"taking every break as it waits",
       [](MemoryTerminal& t) {
         for (int n = 0; n < 2 * MemoryTerminal::stall_limit; ++n) t.request_break();
       },
       [](MemoryTerminal&, Console& c, int) {
         c.wait_for_key();
         c.take_break();
       },
       Ending::Exhausted},
      {"sleeping while the clock moves on", [](MemoryTerminal&) {},
       [](MemoryTerminal&, Console& c, int) { c.sleep_until(c.now() + 1ms); }, Ending::Finished},
      // Only waits in a row count: the limit itself is allowed, again after each change.
      {"as many idle waits as the limit, then a change", [](MemoryTerminal& t) { t.request_break(); },
       [](MemoryTerminal& t, Console&, int round) {
         t.wait_for_input();
         if ((round + 1) % MemoryTerminal::stall_limit == 0) {
           t.take_break();
           t.request_break();
         }
       },
       Ending::Finished},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryTerminal terminal;
    Console console(terminal);
    c.script(terminal);
    Ending ending = Ending::Finished;
    int rounds = 0;
    try {
      for (; rounds < max_rounds; ++rounds) c.round(terminal, console, rounds);
    } catch (const ScriptStalled& stalled) {
      ending = Ending::Stalled;
      EXPECT_STREQ(stalled.what(), "the program waits again and again without anything changing");
    } catch (const ScriptExhausted&) {
      ending = Ending::Exhausted;
    }
    EXPECT_EQ(ending, c.ending);
    // A stalled loop ends on the first wait past the limit.
    if (c.ending == Ending::Stalled) {
      EXPECT_EQ(rounds, MemoryTerminal::stall_limit);
    }
  }
}

}  // namespace
}  // namespace skyreckon::testing
