#include "console/console.h"

#include "core/error_code.h"
#include "core/program_stop.h"

namespace skyreckon {

Console::Console(DisplayPort& port) : port_(port) {}

void Console::clear_screen() {
  for (int row = 1; row <= rows; ++row) screen_.blank_row(row, attribute_);
  row_ = 1;
  column_ = 1;
  place_device_cursor();
  dirty_ = true;
}

void Console::set_colors(int foreground, int background, int border) {
  if (foreground < 0 || foreground > 31 || background < 0 || background > 15 || border < 0 ||
      border > 15) {
    fatal_runtime_error(ErrorCode::IllegalFunctionCall);
  }
  const int blink = foreground >= 16 ? 0x80 : 0;
  attribute_ = static_cast<std::uint8_t>(blink | (background & 0x07) << 4 | (foreground & 0x0F));
  border_ = border;
}

void Console::set_cursor(int row, int column) {
  if (row < 1 || row > rows || column < 1 || column > columns) {
    fatal_runtime_error(ErrorCode::IllegalFunctionCall);
  }
  row_ = row;
  column_ = column;
  place_device_cursor();
}

void Console::move_cursor(int row, int column) {
  row_ = row;
  column_ = column;
}

void Console::write_text(std::string_view text) {
  for (const char ch : text) {
    if (column_ == pending_wrap_column) new_line();
    screen_.at(row_, column_) = Cell{static_cast<std::uint8_t>(ch), attribute_};
    ++column_;
  }
  if (!text.empty()) dirty_ = true;
}

void Console::new_line() {
  column_ = 1;
  if (row_ < window_last_row) {
    ++row_;
    return;
  }
  screen_.scroll_up(1, window_last_row, attribute_);
  row_ = window_last_row;
  dirty_ = true;
}

void Console::end_line() {
  new_line();
  place_device_cursor();
}

void Console::print_line(std::string_view text) {
  const auto room = static_cast<std::size_t>(pending_wrap_column - column_);
  if (text.size() > room && column_ != 1) new_line();
  write_text(text);
  end_line();
}

void Console::put_cell(int row, int column, std::uint8_t character, std::uint8_t attribute) {
  screen_.at(row, column) = Cell{character, attribute};
  dirty_ = true;
}

void Console::sound_bell() { port_.bell(); }

std::optional<Key> Console::poll_key() { return port_.poll_key(); }

void Console::wait_for_key() {
  if (shape_ != CursorShape::Hidden) place_device_cursor();
  present();
  port_.wait_for_input();
}

void Console::discard_keys() { port_.discard_keys(); }

void Console::sleep_until(TerminalTime deadline) {
  present();
  port_.sleep_until(deadline);
}

TerminalTime Console::now() { return port_.now(); }

void Console::present() {
  const CursorView view = cursor_view();
  if (!dirty_ && view == shown_cursor_ && border_ == shown_border_) return;
  port_.present(screen_, view, border_);
  dirty_ = false;
  shown_cursor_ = view;
  shown_border_ = border_;
}

void Console::show_cursor(CursorShape shape) { shape_ = shape; }

void Console::place_device_cursor() {
  const CursorView view = cursor_view();
  device_row_ = view.row;
  device_column_ = view.column;
}

CursorView Console::cursor_view() const {
  return CursorView{row_, column_ == pending_wrap_column ? columns : column_, shape_};
}

void Console::device_write(std::string_view text) {
  for (const char ch : text) {
    if (ch == '\r') {
      device_column_ = 1;
    } else if (ch == '\n') {
      device_line_feed();
    } else {
      screen_.at(device_row_, device_column_).character = static_cast<std::uint8_t>(ch);
      if (++device_column_ > columns) {
        device_column_ = 1;
        device_line_feed();
      }
    }
  }
  dirty_ = true;
}

void Console::device_line_feed() {
  if (device_row_ < rows) {
    ++device_row_;
    return;
  }
  screen_.scroll_up(1, rows, attribute_);
}

void Console::check_break() {
  if (take_break()) stop_for_break();
}

bool Console::take_break() { return port_.take_break(); }

}  // namespace skyreckon
