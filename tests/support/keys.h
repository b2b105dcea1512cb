#pragma once

#include <string>
#include <utility>
#include <vector>

#include "console/key_codes.h"
#include "console/memory_terminal.h"

namespace skyreckon::testing {

/// Home.
inline const std::string kHome = extended_key(scan::home);
/// End.
inline const std::string kEnd = extended_key(scan::end);
/// Left.
inline const std::string kLeft = extended_key(scan::left);
/// Right.
inline const std::string kRight = extended_key(scan::right);
/// Up.
inline const std::string kUp = extended_key(scan::up);
/// Insert.
inline const std::string kIns = extended_key(scan::ins);
/// Delete.
inline const std::string kDel = extended_key(scan::del);
/// Ctrl+Left.
inline const std::string kCtrlLeft = extended_key(scan::ctrl_left);
/// Ctrl+Right.
inline const std::string kCtrlRight = extended_key(scan::ctrl_right);
/// Ctrl+End.
inline const std::string kCtrlEnd = extended_key(scan::ctrl_end);
/// F1.
inline const std::string kF1 = extended_key(scan::f1);
/// Backspace.
inline const std::string kBackspace(1, key_char::backspace);
/// Tab.
inline const std::string kTab(1, key_char::tab);
/// Enter.
inline const std::string kEnter(1, key_char::enter);
/// Esc.
inline const std::string kEsc(1, key_char::escape);

/// Ctrl with a letter, as the one-character key it types.
inline std::string ctrl(char letter) { return std::string(1, ctrl_key(letter)); }

/// Key texts as single keys: an extended key (NUL first) stays whole, any other text gives a key per byte.
inline std::vector<std::string> split_keys(const std::vector<std::string>& parts) {
  std::vector<std::string> out;
  for (const std::string& part : parts) {
    if (!part.empty() && part[0] == '\0') {
      out.push_back(part);
    } else {
      for (const char ch : part) out.emplace_back(1, ch);
    }
  }
  return out;
}

/// Queues key texts on the terminal as keys available from now on, split as split_keys does.
inline void press_keys(MemoryTerminal& terminal, const std::vector<std::string>& parts) {
  for (std::string& key : split_keys(parts)) terminal.press(std::move(key));
}

}  // namespace skyreckon::testing
