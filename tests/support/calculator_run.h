#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/memory_terminal.h"
#include "shell/calculator.h"
#include "support/session.h"

namespace skyreckon::testing {

/// One calculator entered directly on the in-memory terminal, with its keys typed ahead.
struct CalculatorRun {
  MemoryTerminal terminal;
  Console console{terminal};

  /// Enters the calculator; its answer to the run-again prompt, or nullopt when it waits
  /// for a key that the script does not hold.
  std::optional<AfterRun> enter(Calculator calculator, std::string_view keys, Entry entry = Entry::FromMenu) {
    terminal.type(keys);
    try {
      return calculator(console, entry);
    } catch (const ScriptExhausted&) {
      return std::nullopt;
    }
  }

  /// The 25 rows last shown, trailing blanks trimmed.
  std::vector<std::string> rows() const { return shown_rows(terminal); }
};

/// A whole screen: the given rows from row 1, every row below them blank.
inline std::vector<std::string> screen(std::vector<std::string> top) {
  top.resize(ScreenBuffer::rows);
  return top;
}

/// The screen the main menu shows while it waits for a choice.
inline std::vector<std::string> main_menu_screen() {
  Session session;
  session.run();
  return session.rows();
}

}  // namespace skyreckon::testing
