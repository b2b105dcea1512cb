#pragma once

#include <string_view>

#include "command_line/reading_text.h"

namespace skyreckon::command_line {

/// The character between a number's whole part and its fraction.
enum class DecimalMark { Point, Comma };

/// Whether the text is a plain decimal and nothing else: blanks or tabs around, a sign, digits
/// with at most one decimal mark (at least one digit in all), and an exponent of e or E, a sign
/// and digits. No blank inside, no type mark, no & integer, no D exponent.
bool is_plain_decimal(std::string_view text, DecimalMark mark = DecimalMark::Point);

/// Reads one field or option value as a plain decimal, to the Real the screen's reader gives
/// for it (with the comma read as a point): the value, an Overflow beyond the Real range, a
/// missing reading for an empty or blank text, or "not a number" for any other text.
ReadingValue read_strict_reading(std::string_view text, DecimalMark mark = DecimalMark::Point);

/// Reads one field or option value as the screen reads a typed answer (read_reading), with a
/// decimal comma read as the screen's point and a point as the screen's comma, so that a text
/// written with either mark reads the same; the problem quotes the text as given.
ReadingValue read_typed_reading(std::string_view text, DecimalMark mark = DecimalMark::Point);

}  // namespace skyreckon::command_line
