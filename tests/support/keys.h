#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"
#include "console/key_codes.h"
#include "support/memory_terminal.h"

namespace skyreckon::testing {

/// Home.
inline constexpr Key kHome = Key::extended(scan::home);
/// End.
inline constexpr Key kEnd = Key::extended(scan::end);
/// Left.
inline constexpr Key kLeft = Key::extended(scan::left);
/// Right.
inline constexpr Key kRight = Key::extended(scan::right);
/// Up.
inline constexpr Key kUp = Key::extended(scan::up);
/// Insert.
inline constexpr Key kIns = Key::extended(scan::ins);
/// Delete.
inline constexpr Key kDel = Key::extended(scan::del);
/// Ctrl+Left.
inline constexpr Key kCtrlLeft = Key::extended(scan::ctrl_left);
/// Ctrl+Right.
inline constexpr Key kCtrlRight = Key::extended(scan::ctrl_right);
/// Ctrl+End.
inline constexpr Key kCtrlEnd = Key::extended(scan::ctrl_end);
/// F1.
inline constexpr Key kF1 = Key::extended(scan::f1);
/// Backspace.
inline constexpr Key kBackspace = Key::typed(key_char::backspace);
/// Tab.
inline constexpr Key kTab = Key::typed(key_char::tab);
/// Enter.
inline constexpr Key kEnter = Key::typed(key_char::enter);
/// Esc.
inline constexpr Key kEsc = Key::typed(key_char::escape);

/// Ctrl with a letter, as the ordinary key of the control code it types.
constexpr Key ctrl(char letter) { return Key::typed(ctrl_key(letter)); }

/// The keys that type a text, one ordinary key per byte.
inline std::vector<Key> typed_keys(std::string_view text) {
  std::vector<Key> keys;
  for (const char ch : text) keys.push_back(Key::typed(ch));
  return keys;
}

/// A piece of a key script: one key, or a text typed one key per byte. Converts implicitly,
/// so that a script reads as a list like {"12", kHome, "3", kEnter}.
class KeyPiece {
 public:
  /// One key.
  KeyPiece(Key key) : keys_{key} {}
  /// A text, one key per byte.
  KeyPiece(std::string_view text) : keys_(typed_keys(text)) {}
  /// A text, one key per byte.
  KeyPiece(const char* text) : KeyPiece(std::string_view(text)) {}
  /// A text, one key per byte.
  KeyPiece(const std::string& text) : KeyPiece(std::string_view(text)) {}

  /// The keys of the piece, in order.
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

/// The keys of a script, in order.
inline std::vector<Key> split_keys(const std::vector<KeyPiece>& pieces) {
  std::vector<Key> out;
  for (const KeyPiece& piece : pieces) out.insert(out.end(), piece.keys().begin(), piece.keys().end());
  return out;
}

/// Queues the keys of a script on the terminal, available from now on.
inline void press_keys(MemoryTerminal& terminal, const std::vector<KeyPiece>& pieces) {
  for (const Key key : split_keys(pieces)) terminal.press(key);
}

}  // namespace skyreckon::testing
