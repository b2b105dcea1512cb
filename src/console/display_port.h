#pragma once

#include <chrono>
#include <exception>
#include <optional>

#include "console/key.h"
#include "console/screen_buffer.h"

namespace skyreckon {

/// How the visible cursor looks: hidden outside the line editor, one of two shapes inside it.
enum class CursorShape { Hidden, Underline, Block };

/// Where the visible cursor stands (1-based, column 1-80) and how it looks.
struct CursorView {
  int row = 1;
  int column = 1;
  CursorShape shape = CursorShape::Hidden;
  friend bool operator==(const CursorView&, const CursorView&) = default;
};

/// Time on the terminal's monotonic clock.
using TerminalTime = std::chrono::nanoseconds;

/// The platform under the console: shows the screen, delivers keys and breaks, keeps time.
/// The program uses a real terminal; tests use a scripted one with a virtual clock.
class DisplayPort {
 public:
  virtual ~DisplayPort() = default;

  /// Shows the screen as it now stands; called once per change of screen.
  virtual void present(const ScreenBuffer& screen, CursorView cursor, int border_color) = 0;
  /// Sounds the bell.
  virtual void bell() = 0;
  /// The next key if one is waiting; never blocks.
  virtual std::optional<Key> poll_key() = 0;
  /// Blocks until a key is waiting or a break has been requested.
  virtual void wait_for_input() = 0;
  /// The running clock: monotonic, and standing still while the program is stopped (Ctrl+Z,
  /// SIGTSTP), so that a pause counts only the time the program ran.
  virtual TerminalTime now() = 0;
  /// Sleeps until the running clock reaches the deadline, or until a break is requested; keys
  /// typed meanwhile stay queued.
  virtual void sleep_until(TerminalTime deadline) = 0;
  /// True once for each break (Ctrl+Break) requested since the last call.
  virtual bool take_break() = 0;
  /// Drops every key typed so far.
  virtual void discard_keys() = 0;
};

/// Thrown by a terminal when the program must end at once (the terminal went away, or a
/// terminating signal arrived); carries the exit status.
class TerminalLost : public std::exception {
 public:
  explicit TerminalLost(int status, int signal_number = 0) : status_(status), signal_(signal_number) {}
  /// The exit status.
  int status() const noexcept { return status_; }
  /// The signal that ended the program, 0 for none; the program dies by it once the terminal is restored.
  int signal_number() const noexcept { return signal_; }
  const char* what() const noexcept override { return "program exit"; }

 private:
  int status_;
  int signal_;
};

}  // namespace skyreckon
