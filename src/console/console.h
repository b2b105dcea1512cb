#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/key.h"
#include "console/screen_buffer.h"
#include "console/display_port.h"

namespace skyreckon {

/// The sixteen PC colours by the numbers set_colors takes: 0-7 for a foreground or a
/// background, 8-15 their bright versions, for a foreground or the border.
namespace pc_colour {
inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int cyan = 3;
inline constexpr int red = 4;
inline constexpr int magenta = 5;
inline constexpr int brown = 6;
inline constexpr int light_grey = 7;
inline constexpr int dark_grey = 8;
inline constexpr int light_blue = 9;
inline constexpr int light_green = 10;
inline constexpr int light_cyan = 11;
inline constexpr int light_red = 12;
inline constexpr int light_magenta = 13;
inline constexpr int yellow = 14;
inline constexpr int white = 15;  ///< bright white
}  // namespace pc_colour

/// The text console the whole program talks to: the 80 x 25 screen model with its cursor,
/// colours, text window and pending wrap, the keyboard, the clock and the device output of
/// the stop messages. It does no I/O itself; the display port below renders and reads.
class Console {
 public:
  static constexpr int rows = ScreenBuffer::rows;
  static constexpr int columns = ScreenBuffer::columns;
  /// The last row of the text window; the bottom row below it never scrolls.
  static constexpr int window_last_row = 24;
  /// The column of the pending wrap state, just past the last column.
  static constexpr int pending_wrap_column = columns + 1;

  explicit Console(DisplayPort& port);

  /// Blanks all 25 rows in the current attribute; cursor and device cursor to row 1, column 1.
  void clear_screen();
  /// Sets the current attribute and the border colour; out-of-range values are an Illegal function call.
  void set_colors(int foreground, int background, int border);
  /// Moves the cursor (and the device cursor); out-of-range values are an Illegal function call.
  void set_cursor(int row, int column);
  /// Moves the cursor without a range error and without moving the device cursor; column 81
  /// is the pending wrap. The line editor places its cursor with it.
  void move_cursor(int row, int column);
  /// Writes printable characters at the cursor in the current attribute, wrapping at column 80.
  void write_text(std::string_view text);
  /// Column 1 of the next row, scrolling the text window on row 24. The device cursor stays.
  void new_line();
  /// An explicit line end: new_line, and the device cursor follows the cursor.
  void end_line();
  /// One line: a line end first if the text does not fit the rest of the row, the text, a line end.
  void print_line(std::string_view text);
  /// Stores a cell directly: no cursor move, no current attribute, no scrolling.
  void put_cell(int row, int column, std::uint8_t character, std::uint8_t attribute);
  /// Sounds the console bell.
  void sound_bell();
  /// The next key, or nothing when no key is waiting. Never blocks.
  std::optional<Key> poll_key();
  /// Shows the screen and blocks until a key is waiting or a break is requested.
  void wait_for_key();
  /// Drops every key typed so far.
  void discard_keys();
  /// Shows the screen and sleeps until the clock reaches the deadline or a break is requested.
  void sleep_until(TerminalTime deadline);
  /// The monotonic clock of the terminal.
  TerminalTime now();
  /// Sends the screen to the terminal if it changed since it was last shown.
  void present();

  /// Shows the cursor in a shape, or hides it. While it is shown, waits put the device cursor on it.
  void show_cursor(CursorShape shape);
  /// Puts the device cursor on the visible cursor, as the line editor's echo moves it.
  void place_device_cursor();
  /// Writes through the device output: at the device cursor, keeping each cell's colours;
  /// "\r" returns to column 1, "\n" moves down, scrolling all 25 rows past the bottom.
  void device_write(std::string_view text);

  /// Stops the program with the break stop if a break was requested.
  void check_break();
  /// Consumes a requested break without stopping; true if there was one.
  bool take_break();

  /// The screen model.
  const ScreenBuffer& screen() const { return screen_; }
  /// The cursor row, 1-25.
  int cursor_row() const { return row_; }
  /// The logical cursor column, 1-81 (81 is the pending wrap state).
  int cursor_column() const { return column_; }
  /// The attribute of everything written, cleared or scrolled in from now on.
  std::uint8_t current_attribute() const { return attribute_; }
  /// The border colour, 0-15.
  int border_color() const { return border_; }
  /// Where the device output (the stop messages) writes next.
  int device_row() const { return device_row_; }
  int device_column() const { return device_column_; }
  /// Where the visible cursor stands and how it looks.
  CursorView cursor_view() const;

 private:
  void device_line_feed();

  DisplayPort& port_;
  ScreenBuffer screen_;
  int row_ = 1;
  int column_ = 1;
  std::uint8_t attribute_ = 0x07;
  int border_ = 0;
  int device_row_ = 1;
  int device_column_ = 1;
  CursorShape shape_ = CursorShape::Hidden;
  bool dirty_ = true;
  CursorView shown_cursor_{};
  int shown_border_ = -1;
};

}  // namespace skyreckon
