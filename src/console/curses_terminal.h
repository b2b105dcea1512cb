#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "console/key_decoder.h"
#include "console/screen_buffer.h"
#include "console/terminal.h"
#include "console/terminal_signals.h"

namespace skyreckon {

/// The real terminal: draws the screen with ncursesw, reads the keyboard as raw bytes from
/// standard input, sleeps on the monotonic clock and answers the terminal's signals.
/// Construction takes over the terminal; destruction gives it back as it was.
class CursesTerminal : public Terminal {
 public:
  /// Starts curses on standard input and output. Throws ProgramExit(2), after a message on
  /// standard error, when the terminal type cannot be used.
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void present(const ScreenBuffer& screen, CursorView cursor, int border_color) override;
  void bell() override;
  std::optional<std::string> poll_key() override;
  void wait_for_input() override;
  TerminalTime now() override;
  void sleep_until(TerminalTime deadline) override;
  bool take_break() override;
  void discard_keys() override;

 private:
  struct Curses;

  /// Throws for a terminating signal; carries out stops, continues and resizes.
  void check_signals();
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

  TerminalSignals signals_;
  std::unique_ptr<Curses> curses_;
  KeyDecoder decoder_;
  std::deque<std::string> keys_;
  /// When the decoder last got bytes, and how many quiet milliseconds it has been told of since.
  TerminalTime last_byte_time_{};
  int reported_quiet_ms_ = 0;

  ScreenBuffer screen_;
  CursorView cursor_{};
  int border_ = 0;
};

}  // namespace skyreckon
