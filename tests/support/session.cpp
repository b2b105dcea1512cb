#include "support/session.h"

#include <utility>

namespace skyreckon::testing {

std::optional<ProgramOutcome> Session::run() {
  try {
    return run_program(console);
  } catch (const ScriptExhausted&) {
    return std::nullopt;
  }
}

std::vector<std::string> Session::rows() const { return shown_rows(terminal); }

std::vector<std::string> screen_rows(const ScreenBuffer& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= ScreenBuffer::rows; ++row) {
    std::string text;
    for (int column = 1; column <= ScreenBuffer::columns; ++column) {
      text.push_back(static_cast<char>(screen.at(row, column).character));
    }
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(std::move(text));
  }
  return rows;
}

std::vector<std::string> shown_rows(const MemoryTerminal& terminal) { return screen_rows(terminal.shown()); }

std::string rows_text(const std::vector<std::string>& rows, int first, int last) {
  std::string text;
  for (int row = first; row <= last; ++row) text += rows[static_cast<std::size_t>(row - 1)] + "\n";
  return text;
}

}  // namespace skyreckon::testing
