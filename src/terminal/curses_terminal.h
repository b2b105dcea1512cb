#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "terminal/key_decoder.h"
#include "console/display_port.h"
#include "console/screen_buffer.h"
#include "terminal/terminal_signals.h"

namespace skyreckon {

/// The real terminal: draws the screen with ncursesw, reads the keyboard as raw bytes from
/// standard input, sleeps on the monotonic clock and answers the terminal's signals.
/// Construction takes over the terminal; destruction gives it back as it was.
class CursesTerminal : public DisplayPort {
 public:
  /// Starts curses on standard input and output. Throws TerminalLost(2), after a message on
  /// standard error, when the terminal type cannot be used.
  CursesTerminal();
  /// Gives the terminal back: cursor shape and visibility, modes, the normal screen.
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  /// Draws what changed, centred in the window with the border around it, in one refresh.
  void present(const ScreenBuffer& screen, CursorView cursor, int border_color) override;
  /// The terminal's bell.
  void bell() override;
  /// The next decoded key; none while the window is too small for the screen.
  std::optional<Key> poll_key() override;
  /// Blocks in poll() until a key can be delivered or a break (SIGINT) arrives.
  void wait_for_input() override;
  /// The running clock: std::chrono::steady_clock less the time the program spent stopped.
  TerminalTime now() override;
  /// Sleeps in poll() until the running clock reaches the deadline, reading keys into the queue meanwhile.
  void sleep_until(TerminalTime deadline) override;
  /// True once for each SIGINT since the last call.
  bool take_break() override;
  /// Drops every key read so far.
  void discard_keys() override;

 private:
  struct Curses;

  /// Throws for a terminating signal; carries out stops, continues and resizes.
  void check_signals();
  /// Throws TerminalLost when a terminating signal has arrived.
  void exit_on_signal();
  /// Reads whatever standard input holds, without blocking, into the key queue.
  void read_input();
  /// Reads once from standard input (known to be readable); true if more may be waiting.
  bool read_available();
  /// Tells the decoder how much quiet time has passed since the last byte.
  void report_quiet_time();
  /// Moves the keys the decoder has finished into the queue.
  void collect_keys();
  /// Waits in poll() for input, a signal or the timeout (nanoseconds; negative: none).
  void wait_once(long long timeout_ns);
  /// Nanoseconds left before a partial escape sequence is taken as it stands, or -1.
  long long escape_timeout_left() const;
  /// Takes the window size from the terminal driver.
  void update_size();
  /// Takes the new window size and draws everything again.
  void resize();
  /// Gives the terminal back, stops, and takes it again once continued.
  void suspend();
  /// Draws the whole window again from the last presented screen.
  void redraw_all();
  /// Draws the cells that changed (all after a redraw), the margin or the notice, and the cursor.
  void draw();
  /// True when the window has room for the whole 80 x 25 screen.
  bool window_fits() const;
  /// The steady clock less the time spent stopped.
  TerminalTime running_time() const;

  /// Caught before curses starts, so that curses installs no handlers of its own.
  TerminalSignals signals_;
  /// The curses session; its destructor gives the terminal back.
  std::unique_ptr<Curses> curses_;
  /// Turns the bytes read into keys.
  KeyDecoder decoder_;
  /// Keys read and decoded, not yet taken by the program, in arrival order.
  std::deque<Key> keys_;
  /// When the decoder last got bytes.
  TerminalTime last_byte_time_{};
  /// The quiet milliseconds since then that the decoder has been told of.
  int reported_quiet_ms_ = 0;

  /// The screen last presented.
  ScreenBuffer screen_;
  /// The cursor last presented.
  CursorView cursor_{};
  /// The border colour last presented.
  int border_ = 0;

  /// The time spent stopped so far (Ctrl+Z, SIGTSTP, SIGSTOP), which the running clock leaves out.
  TerminalTime stopped_time_{};
  /// The last moment the program was known to run: before each wait, after each look at the signals.
  TerminalTime last_seen_running_{};
};

}  // namespace skyreckon
