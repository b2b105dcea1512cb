#include "command_line/reading_text.h"

#include <utility>
#include <variant>

#include "input/number_parser.h"

namespace skyreckon::command_line {

namespace {

void escape(std::string& out, unsigned char byte) {
  static constexpr char hex[] = "0123456789ABCDEF";
  out += "\\x";
  out += hex[byte >> 4];
  out += hex[byte & 0xF];
}

void escape_code_point(std::string& out, char32_t code) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string digits;
  for (int shift = 20; shift >= 0; shift -= 4) {
    const char digit = hex[(code >> shift) & 0xF];
    if (digits.empty() && digit == '0' && shift > 12) continue;  // at least four digits
    digits += digit;
  }
  out += "\\u{" + digits + "}";
}

// Whether a code point shows nothing of itself or moves the text: the controls (C0, DEL, C1),
// the format characters (soft hyphen, zero-width and direction marks, the byte order mark) and
// the separators other than the space (no-break and other wide spaces, line and paragraph
// separators). A message shows them escaped, so that "10" and "10\u{00A0}" differ.
bool is_invisible(char32_t code) {
  if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return true;
  if (code == 0xA0 || code == 0xAD || code == 0x034F || code == 0x061C || code == 0x115F || code == 0x1160 ||
      code == 0x1680 || code == 0x180E || code == 0x3000 || code == 0x3164 || code == 0xFEFF || code == 0xFFA0) {
    return true;
  }
  if (code >= 0x2000 && code <= 0x200F) return true;  // wide spaces, zero-width characters, direction marks
  if (code >= 0x2028 && code <= 0x202F) return true;  // line and paragraph separators, embeddings, narrow space
  if (code >= 0x205F && code <= 0x206F) return true;  // medium space, word joiner, invisible operators
  if (code >= 0xFE00 && code <= 0xFE0F) return true;  // variation selectors
  if (code >= 0xFFF0 && code <= 0xFFFB) return true;  // interlinear annotations
  if (code >= 0xE0000 && code <= 0xE0FFF) return true;  // tags and variation selectors supplement
  return false;
}

// The UTF-8 sequence at the start of `text`: its length and code point, or a length of 0 for a
// byte that starts none.
std::pair<std::size_t, char32_t> utf8_sequence(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead < 0x80) return {1, lead};
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return {0, 0};
  }
  if (text.size() < length) return {0, 0};
  for (std::size_t at = 1; at < length; ++at) {
    if ((byte(at) & 0xC0) != 0x80) return {0, 0};
    code = code << 6 | (byte(at) & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
  return {length, code};
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto [length, code] = utf8_sequence(text.substr(at));
    if (length == 0) {
      escape(out, static_cast<unsigned char>(text[at]));
      ++at;
    } else if (is_invisible(code)) {
      escape_code_point(out, code);
      at += length;
    } else {
      out += text.substr(at, length);
      at += length;
    }
  }
  return out;
}

std::string_view without_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string quoted(std::string_view text) { return '"' + printable(text) + '"'; }

namespace {

// Whether the text holds a digit: a decimal one, or a hex one after "&H".
bool has_digit(std::string_view text) {
  if (text.find_first_of("0123456789") != std::string_view::npos) return true;
  const std::size_t prefix = text.find_first_of('&');
  return prefix != std::string_view::npos && prefix + 1 < text.size() && (text[prefix + 1] | 0x20) == 'h' &&
         text.find_first_of("ABCDEFabcdef", prefix + 2) != std::string_view::npos;
}

}  // namespace

ReadingValue read_reading(std::string_view text) {
  if (text.empty()) return {std::nullopt, "missing reading (empty field)"};
  // Nothing but blanks is how many loggers write a reading they did not take.
  if (text.find_first_not_of(" \t") == std::string_view::npos) return {std::nullopt, "missing reading (blank field)"};
  // A typed answer without a digit ("-", ".", "&H") is 0 on the screen; in a log it is no reading.
  if (!has_digit(text)) return {std::nullopt, quoted(text) + " is not a number"};
  const NumberParse parsed = parse_number(text);
  if (const Real* value = std::get_if<Real>(&parsed)) return {*value, {}};
  switch (std::get<NumberRefusal>(parsed)) {
    case NumberRefusal::Overflow:
      return {std::nullopt, quoted(text) + " is too large for a reading (Overflow)"};
    case NumberRefusal::TypeMismatch:
      return {std::nullopt, quoted(text) + " is not a number (Type mismatch)"};
    case NumberRefusal::NotANumber:
      break;
  }
  return {std::nullopt, quoted(text) + " is not a number"};
}

}  // namespace skyreckon::command_line
