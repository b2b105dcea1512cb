#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/real.h"

namespace skyreckon::command_line {

/// A reading's text read as a typed answer is: the value, or why it is no number. An empty
/// or blank text is a missing reading, and a text without a digit no number, where the
/// screen would take either as 0: a log that holds no reading must not yield one.
struct ReadingValue {
  std::optional<Real> value;
  std::string problem;  ///< e.g. "missing reading (empty field)", "\"abc\" is not a number"
};

/// The text as a message may show it: every code point that shows nothing of itself (controls,
/// format characters, separators other than the space) as \u{XXXX}, and every byte that is not
/// UTF-8 as \xNN, so that a message never carries a raw control byte to a terminal and an
/// invisible character never hides in it.
std::string printable(std::string_view text);

/// The text without the blanks and tabs around it, as a field or a header's name is compared.
std::string_view without_blanks(std::string_view text);

/// The printable text in double quotes.
std::string quoted(std::string_view text);

/// Reads one field or option value with the reader of the typed answers.
ReadingValue read_reading(std::string_view text);

}  // namespace skyreckon::command_line
