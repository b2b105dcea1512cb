#include "command_line/strict_number.h"

#include <algorithm>
#include <string>
#include <variant>

#include "input/number_parser.h"

// The strict reader only decides which texts are numbers; the value is the screen's reader's,
// so that a log and the screen give a reading the same digits. The screen's reader takes every
// plain decimal with the meaning it has here: what it adds (blanks inside, a D exponent, an
// exponent letter without digits, type marks, & integers, a line feed around) is refused
// before it sees the text.

namespace skyreckon::command_line {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool is_plain_decimal(std::string_view text, DecimalMark mark) {
  const char point = mark == DecimalMark::Comma ? ',' : '.';
  std::size_t at = 0;
  const auto skip = [&](auto accepts) {
    const std::size_t from = at;
    while (at < text.size() && accepts(text[at])) ++at;
    return at - from;
  };
  const auto take = [&](auto accepts) {
    if (at >= text.size() || !accepts(text[at])) return false;
    ++at;
    return true;
  };
  const auto is_sign = [](char c) { return c == '+' || c == '-'; };

  skip(is_blank);
  take(is_sign);
  std::size_t digits = skip(is_digit);
  if (take([point](char c) { return c == point; })) digits += skip(is_digit);
  if (digits == 0) return false;
  if (take([](char c) { return c == 'e' || c == 'E'; })) {
    take(is_sign);
    if (skip(is_digit) == 0) return false;
  }
  skip(is_blank);
  return at == text.size();
}

ReadingValue read_strict_reading(std::string_view text, DecimalMark mark) {
  // An empty or blank text is missing in the same words as the lenient reader has for it.
  if (text.find_first_not_of(" \t") == std::string_view::npos) return read_reading(text);
  if (!is_plain_decimal(text, mark)) return {std::nullopt, quoted(text) + " is not a number"};

  std::string with_point;
  std::string_view screen_text = text;
  if (mark == DecimalMark::Comma) {
    with_point = text;
    std::replace(with_point.begin(), with_point.end(), ',', '.');
    screen_text = with_point;
  }
  const NumberParse parsed = parse_number(screen_text);
  if (const Real* value = std::get_if<Real>(&parsed)) return {*value, {}};
  if (std::get<NumberRefusal>(parsed) == NumberRefusal::Overflow) {
    return {std::nullopt, quoted(text) + " is too large for a reading (Overflow)"};
  }
  // Never for a plain decimal; refused rather than read some other way.
  return {std::nullopt, quoted(text) + " is not a number"};
}

ReadingValue read_typed_reading(std::string_view text, DecimalMark mark) {
  if (mark == DecimalMark::Point) return read_reading(text);
  std::string swapped(text);
  for (char& c : swapped) c = c == ',' ? '.' : c == '.' ? ',' : c;
  ReadingValue value = read_reading(swapped);
  if (const std::string shown = quoted(swapped); value.problem.starts_with(shown)) {
    value.problem.replace(0, shown.size(), quoted(text));
  }
  return value;
}

}  // namespace skyreckon::command_line
