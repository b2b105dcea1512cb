#pragma once

#include <cstdint>
#include <string_view>

// The vocabulary of keys (see console/key.h): the characters of the keys that type a control
// code, and the PC keyboard scan codes of the keys that type no character.

namespace skyreckon {

/// The characters of the keys that type one control character.
namespace key_char {
/// Backspace (also Ctrl+H).
inline constexpr char backspace = 8;
/// Tab (also Ctrl+I).
inline constexpr char tab = 9;
/// Line feed, Ctrl+J; distinct from Enter.
inline constexpr char line_feed = 10;
/// Enter (also Ctrl+M).
inline constexpr char enter = 13;
/// Esc (also Ctrl+[).
inline constexpr char escape = 27;
/// Ctrl+\.
inline constexpr char ctrl_backslash = 28;
/// Ctrl+].
inline constexpr char ctrl_right_bracket = 29;
/// Ctrl+^.
inline constexpr char ctrl_caret = 30;
/// Ctrl+_.
inline constexpr char ctrl_underscore = 31;
}  // namespace key_char

/// The control code typed by Ctrl with a letter of either case: Ctrl+A is 1, Ctrl+Z is 26.
constexpr char ctrl_key(char letter) { return static_cast<char>(letter & 0x1F); }

/// PC keyboard scan codes of the extended keys; in a key text they follow the NUL.
namespace scan {
/// Alt+Backspace.
inline constexpr std::uint8_t alt_backspace = 14;
/// Shift+Tab.
inline constexpr std::uint8_t shift_tab = 15;
/// Alt+[.
inline constexpr std::uint8_t alt_left_bracket = 26;
/// Alt+].
inline constexpr std::uint8_t alt_right_bracket = 27;
/// Alt+Enter.
inline constexpr std::uint8_t alt_enter = 28;
/// Alt+;.
inline constexpr std::uint8_t alt_semicolon = 39;
/// Alt+'.
inline constexpr std::uint8_t alt_apostrophe = 40;
/// Alt+`.
inline constexpr std::uint8_t alt_grave = 41;
/// Alt+\.
inline constexpr std::uint8_t alt_backslash = 43;
/// Alt+,.
inline constexpr std::uint8_t alt_comma = 51;
/// Alt+..
inline constexpr std::uint8_t alt_period = 52;
/// Alt+/.
inline constexpr std::uint8_t alt_slash = 53;

/// F1.
inline constexpr std::uint8_t f1 = 59;
/// F2.
inline constexpr std::uint8_t f2 = 60;
/// F3.
inline constexpr std::uint8_t f3 = 61;
/// F4.
inline constexpr std::uint8_t f4 = 62;
/// F5.
inline constexpr std::uint8_t f5 = 63;
/// F6.
inline constexpr std::uint8_t f6 = 64;
/// F7.
inline constexpr std::uint8_t f7 = 65;
/// F8.
inline constexpr std::uint8_t f8 = 66;
/// F9.
inline constexpr std::uint8_t f9 = 67;
/// F10.
inline constexpr std::uint8_t f10 = 68;
/// F11.
inline constexpr std::uint8_t f11 = 133;
/// F12.
inline constexpr std::uint8_t f12 = 134;

/// Home.
inline constexpr std::uint8_t home = 71;
/// Up.
inline constexpr std::uint8_t up = 72;
/// Page Up.
inline constexpr std::uint8_t page_up = 73;
/// Left.
inline constexpr std::uint8_t left = 75;
/// The keypad's centre key (5 with Num Lock off).
inline constexpr std::uint8_t center = 76;
/// Right.
inline constexpr std::uint8_t right = 77;
/// End.
inline constexpr std::uint8_t end = 79;
/// Down.
inline constexpr std::uint8_t down = 80;
/// Page Down.
inline constexpr std::uint8_t page_down = 81;
/// Insert.
inline constexpr std::uint8_t ins = 82;
/// Delete.
inline constexpr std::uint8_t del = 83;

/// Ctrl+Left.
inline constexpr std::uint8_t ctrl_left = 115;
/// Ctrl+Right.
inline constexpr std::uint8_t ctrl_right = 116;
/// Ctrl+End.
inline constexpr std::uint8_t ctrl_end = 117;
/// Ctrl+Page Down.
inline constexpr std::uint8_t ctrl_page_down = 118;
/// Ctrl+Home.
inline constexpr std::uint8_t ctrl_home = 119;
/// Alt+- (the minus key of the main block).
inline constexpr std::uint8_t alt_minus = 130;
/// Alt+=.
inline constexpr std::uint8_t alt_equals = 131;
/// Ctrl+Page Up.
inline constexpr std::uint8_t ctrl_page_up = 132;
/// Ctrl+Up.
inline constexpr std::uint8_t ctrl_up = 141;
/// Ctrl with the keypad's centre key.
inline constexpr std::uint8_t ctrl_center = 143;
/// Ctrl+Down.
inline constexpr std::uint8_t ctrl_down = 145;
/// Ctrl+Insert.
inline constexpr std::uint8_t ctrl_ins = 146;
/// Ctrl+Delete.
inline constexpr std::uint8_t ctrl_del = 147;
/// Alt+Home.
inline constexpr std::uint8_t alt_home = 151;
/// Alt+Up.
inline constexpr std::uint8_t alt_up = 152;
/// Alt+Page Up.
inline constexpr std::uint8_t alt_page_up = 153;
/// Alt+Left.
inline constexpr std::uint8_t alt_left = 155;
/// Alt+Right.
inline constexpr std::uint8_t alt_right = 157;
/// Alt+End.
inline constexpr std::uint8_t alt_end = 159;
/// Alt+Down.
inline constexpr std::uint8_t alt_down = 160;
/// Alt+Page Down.
inline constexpr std::uint8_t alt_page_down = 161;
/// Alt+Insert.
inline constexpr std::uint8_t alt_ins = 162;
/// Alt+Delete.
inline constexpr std::uint8_t alt_del = 163;
/// Alt+Tab.
inline constexpr std::uint8_t alt_tab = 165;

/// Not a PC key: stands for anything the PC keyboard cannot produce.
inline constexpr std::uint8_t unknown = 0xFF;

/// Helpers of this header, not for use elsewhere.
namespace detail {
/// F1 to F12 (number 1-12) with one set of modifiers: F1-F10 count up from ten_base, F11 and
/// F12 from eleven_base, as the PC keyboard added them later; 0 for any other number.
constexpr std::uint8_t function_key_code(int number, std::uint8_t ten_base, std::uint8_t eleven_base) {
  if (number >= 1 && number <= 10) return static_cast<std::uint8_t>(ten_base + number - 1);
  if (number == 11 || number == 12) return static_cast<std::uint8_t>(eleven_base + number - 11);
  return 0;
}
}  // namespace detail

/// F1 to F12 alone (number 1-12); 0 for any other number.
constexpr std::uint8_t function_key(int number) { return detail::function_key_code(number, f1, f11); }

/// Shift with F1 to F12 (84-93, then 135 and 136); 0 for any other number.
constexpr std::uint8_t shift_function_key(int number) { return detail::function_key_code(number, 84, 135); }

/// Ctrl with F1 to F12 (94-103, then 137 and 138); 0 for any other number.
constexpr std::uint8_t ctrl_function_key(int number) { return detail::function_key_code(number, 94, 137); }

/// Alt with F1 to F12 (104-113, then 139 and 140); 0 for any other number.
constexpr std::uint8_t alt_function_key(int number) { return detail::function_key_code(number, 104, 139); }

/// True for F1 to F12 without Shift, Ctrl or Alt.
constexpr bool is_plain_function_key(std::uint8_t code) {
  return (code >= f1 && code <= f10) || code == f11 || code == f12;
}

/// Alt with a letter of either case: the scan code of the letter's key, which follows the
/// rows of the keyboard (Q to P 16-25, A to L 30-38, Z to M 44-50); 0 for a non-letter.
constexpr std::uint8_t alt_letter(char letter) {
  constexpr std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  constexpr std::uint8_t first_codes[] = {16, 30, 44};
  const char lower = (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
  for (int row = 0; row < 3; ++row) {
    const auto column = rows[row].find(lower);
    if (column != std::string_view::npos) return static_cast<std::uint8_t>(first_codes[row] + column);
  }
  return 0;
}

/// Alt with a digit of the main block: Alt+1 to Alt+9 are 120-128, Alt+0 is 129; 0 for a non-digit.
constexpr std::uint8_t alt_digit(char digit) {
  if (digit >= '1' && digit <= '9') return static_cast<std::uint8_t>(120 + digit - '1');
  if (digit == '0') return 129;
  return 0;
}
}  // namespace scan

}  // namespace skyreckon
