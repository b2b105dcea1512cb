#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "console/key_codes.h"

namespace skyreckon {

/// One key as the program receives it: an ordinary key that types a character (a code page
/// 437 byte), or an extended key without a character, known by its PC scan code.
class Key {
 public:
  /// The ordinary key that types the character.
  static constexpr Key typed(char character) { return Key(false, static_cast<std::uint8_t>(character)); }
  /// The extended key with the scan code (see the scan namespace).
  static constexpr Key extended(std::uint8_t scan_code) { return Key(true, scan_code); }
  /// The one key for anything the PC keyboard cannot produce; the line editor answers it with the bell.
  static constexpr Key unknown() { return extended(scan::unknown); }

  /// True for an extended key.
  constexpr bool is_extended() const { return extended_; }
  /// True for the ordinary key that types the character.
  constexpr bool is_char(char character) const { return *this == typed(character); }
  /// True for the extended key with the scan code.
  constexpr bool is_extended(std::uint8_t scan_code) const { return *this == extended(scan_code); }
  /// The character an ordinary key types; NUL for an extended key, as its key text begins.
  constexpr char character() const { return extended_ ? '\0' : static_cast<char>(code_); }
  /// The scan code of an extended key; 0 for an ordinary key.
  constexpr std::uint8_t scan_code() const { return extended_ ? code_ : 0; }

  /// The classic key text: the character, or NUL followed by the scan code.
  std::string text() const {
    if (extended_) return std::string{'\0', static_cast<char>(code_)};
    return std::string(1, static_cast<char>(code_));
  }

  friend constexpr bool operator==(const Key&, const Key&) = default;

 private:
  constexpr Key(bool extended, std::uint8_t code) : extended_(extended), code_(code) {}

  bool extended_;
  std::uint8_t code_;  // the character byte, or the scan code
};

/// Writes the key readably, for messages: 'a', '\x0D' or scan 59.
std::ostream& operator<<(std::ostream& out, Key key);

}  // namespace skyreckon
