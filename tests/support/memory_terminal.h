#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/display_port.h"

namespace skyreckon::testing {

/// Thrown when the program waits for a key that the script does not hold: the scripted
/// session is over.
class ScriptExhausted : public std::exception {
 public:
  const char* what() const noexcept override { return "the key script is exhausted"; }
};

/// Thrown when the program waits again and again while nothing changes (no key or break
/// taken, the clock standing still), as a loop that never takes a ready break would: on a
/// real terminal it would spin for ever. Nothing in the program catches it, so the test fails.
class ScriptStalled : public std::exception {
 public:
  const char* what() const noexcept override {
    return "the program waits again and again without anything changing";
  }
};

/// An in-memory terminal for tests: a scripted keyboard, a virtual clock that advances only
/// when the program waits, scripted stops (Ctrl+Z) and a record of what was shown. The virtual
/// clock is the running clock of the DisplayPort interface; a wall clock beside it also counts the
/// time spent stopped.
class MemoryTerminal : public DisplayPort {
 public:
  /// How many waits in a row may change nothing before the script counts as stalled; far
  /// more than any loop of the program needs between two changes.
  static constexpr int stall_limit = 1000;

  /// One sleep of the program, on the running clock, with what the screen showed meanwhile.
  struct Sleep {
    TerminalTime start;
    TerminalTime end;
    ScreenBuffer screen;
    /// The wall clock at the end: the time spent stopped shows here only.
    TerminalTime wall_end{};
  };

  /// A wait for input that found none ready, with what the screen showed while it waited.
  struct Wait {
    TerminalTime start;  ///< when the program began to wait
    ScreenBuffer screen;
  };

  /// Types each byte of the text as one key, available from now on.
  void type(std::string_view text);
  /// Types each byte of the text as one key, available once the clock reaches the time.
  void type_at(TerminalTime when, std::string_view text);
  /// Queues one key (for example an extended key), available once the clock reaches the time.
  void press(Key key, TerminalTime when = TerminalTime{0});
  /// Requests a break (Ctrl+Break) that arrives when the clock reaches the time.
  void request_break(TerminalTime when = TerminalTime{0});
  /// Stops the program (Ctrl+Z in a shell, then fg) once the running clock reaches the time, while
  /// it waits, for the length of wall-clock time; the running clock stands still meanwhile.
  void stop_at(TerminalTime when, TerminalTime length);
  /// The running clock plus the time spent stopped so far.
  TerminalTime wall_clock() const { return now_ + stopped_; }

  /// The last presented screen.
  const ScreenBuffer& shown() const { return shown_; }
  /// A row of the last presented screen as text, all 80 characters.
  std::string row(int row) const;
  /// The same row with trailing blanks removed.
  std::string trimmed_row(int row) const;
  /// The attribute of a cell of the last presented screen.
  std::uint8_t attribute(int row, int column) const;
  /// The cursor of the last present.
  CursorView cursor() const { return cursor_; }
  int border() const { return border_; }
  int presents() const { return presents_; }
  int bells() const { return bells_; }
  const std::vector<Sleep>& sleeps() const { return sleeps_; }
  /// Every wait for a key that had to let the clock run, in order.
  const std::vector<Wait>& waits() const { return waits_; }
  /// Keys still queued (available now or later), in order.
  std::vector<Key> queued_keys() const;

  void present(const ScreenBuffer& screen, CursorView cursor, int border_color) override;
  void bell() override { ++bells_; }
  std::optional<Key> poll_key() override;
  void wait_for_input() override;
  TerminalTime now() override { return now_; }
  void sleep_until(TerminalTime deadline) override;
  bool take_break() override;
  void discard_keys() override;

 private:
  struct Scripted {
    TerminalTime when;
    Key key;
  };
  bool key_ready() const;
  bool break_ready() const;
  /// Something changed: a key or break was taken or scripted, or the clock moved.
  void changed() { idle_waits_ = 0; }
  /// A wait that changed nothing; throws ScriptStalled past stall_limit of them in a row.
  void waited_idle();
  /// Moves the running clock to the time (not earlier than now); a stop due on the way is
  /// taken when the clock reaches it, and the clock goes on from there.
  void advance_to(TerminalTime when);

  std::deque<Scripted> keys_;
  std::deque<TerminalTime> breaks_;
  struct Stop {
    TerminalTime when;
    TerminalTime length;
  };
  std::deque<Stop> stops_;  // by time
  TerminalTime now_{0};
  TerminalTime stopped_{0};  // wall-clock time spent stopped
  ScreenBuffer shown_;
  CursorView cursor_{};
  int border_ = 0;
  int presents_ = 0;
  int bells_ = 0;
  std::vector<Sleep> sleeps_;
  std::vector<Wait> waits_;
  int idle_waits_ = 0;  // waits in a row that changed nothing
};

}  // namespace skyreckon::testing
