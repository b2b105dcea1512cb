#include "support/session.h"

namespace skyreckon::testing {

std::optional<ProgramOutcome> Session::run() {
  try {
    return run_program(console);
  } catch (const ScriptExhausted&) {
    return std::nullopt;
  }
}

std::vector<std::string> Session::rows() const { return shown_rows(terminal); }

std::vector<std::string> shown_rows(const MemoryTerminal& terminal) {
  std::vector<std::string> rows;
  for (int row = 1; row <= ScreenBuffer::rows; ++row) rows.push_back(terminal.trimmed_row(row));
  return rows;
}

std::string rows_text(const std::vector<std::string>& rows, int first, int last) {
  std::string text;
  for (int row = first; row <= last; ++row) text += rows[static_cast<std::size_t>(row - 1)] + "\n";
  return text;
}

}  // namespace skyreckon::testing
