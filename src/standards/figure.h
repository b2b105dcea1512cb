#pragma once

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Today's standard formulas, beside the program's historic ones. Every quantity is worked out
// in long double; where its formula does not hold, it has no value and a short note says why.
namespace skyreckon::standards {

namespace note {
inline constexpr std::string_view not_finite = "no finite value";
inline constexpr std::string_view no_pressure = "a pressure not above 0";
inline constexpr std::string_view vapour_above_pressure = "vapour pressure not below the air pressure";
}  // namespace note

/// One figure by today's standards: its value, or none and the reason.
struct Figure {
  std::optional<long double> value;
  /// Without a value, why there is none; beside a value, which form of its formula gave it
  /// where the reading left a choice (an iced or a water wet bulb); else empty.
  std::string_view note;
};

/// A figure with a value, and the form that gave it if that needs saying; a value that is not
/// finite (an overflow, a power of a negative) becomes a figure without one.
inline Figure known(long double value, std::string_view form = {}) {
  if (!std::isfinite(value)) return Figure{std::nullopt, note::not_finite};
  return Figure{value, form};
}

/// A figure without a value, for the reason given.
inline Figure unknown(std::string_view note) { return Figure{std::nullopt, note}; }

/// What a bracketed search found: the figure and the passes it took.
struct Solution {
  Figure figure;
  int passes = 0;
};

/// A column of a calculator's list of figures: the same for every reading, so that it can
/// head a CSV column. The name is the column's; the label and the unit make a line of text.
struct Column {
  std::string_view name;
  std::string_view label;
  std::string_view unit;  ///< empty for an index
};

/// A figure of a calculator's list, with its column.
struct NamedFigure {
  Column column;
  Figure figure;
};

/// The notes of the figures, "name: note" each, joined by "; ", in the list's order: why a
/// figure has no value, or which form gave it; empty when no figure has a note.
std::string notes_of(std::span<const NamedFigure> figures);

}  // namespace skyreckon::standards
