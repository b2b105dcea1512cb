#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "shell/program.h"
#include "support/memory_terminal.h"

namespace skyreckon::testing {

/// A whole program run on the in-memory terminal: script the keys, run, read the screen.
struct Session {
  MemoryTerminal terminal;
  Console console{terminal};

  /// Runs the program until it ends (its outcome) or waits for a key the script lacks (nullopt).
  std::optional<ProgramOutcome> run();

  /// The 25 rows last shown, trailing blanks trimmed.
  std::vector<std::string> rows() const;
};

/// The 25 rows of a screen, trailing blanks trimmed.
std::vector<std::string> screen_rows(const ScreenBuffer& screen);

/// The 25 rows of a terminal's last shown screen, trailing blanks trimmed.
std::vector<std::string> shown_rows(const MemoryTerminal& terminal);

/// Rows first..last of a screen as one text, a line per row, for readable failure output.
std::string rows_text(const std::vector<std::string>& rows, int first, int last);

}  // namespace skyreckon::testing
