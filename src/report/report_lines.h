#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/real.h"

namespace skyreckon {

/// One template line of a report: the template, with its "#" fields, and the name of each
/// field's value, left to right, as a data tool names its column (windchill_f, ...).
struct ReportRow {
  std::string_view line;                    ///< the template, printed with print_using
  std::array<std::string_view, 3> columns;  ///< one name per field; the unused ones empty
};

/// What a report writes, in its order: its template rows, then the columns that it fills
/// without a template (its flags and verdicts).
struct ReportLayout {
  std::span<const ReportRow* const> rows;               ///< the template rows, as the report writes them
  std::span<const std::string_view> other_columns = {};  ///< the flag and verdict columns, in their order
};

/// Where a calculator's report goes, line by line: the screen, plain text, or one row of a
/// table. The report decides what is said and in which order; the output only shows it.
class ReportLines {
 public:
  virtual ~ReportLines() = default;

  /// The report begins: the screen clears.
  virtual void begin_page() = 0;
  /// A line of literal text, such as a heading or an empty line.
  virtual void text(std::string_view line) = 0;
  /// A template line filled with its values, one per field.
  virtual void row(const ReportRow& row, std::initializer_list<Real> values) = 0;
  /// A line shown only when a condition holds, such as "State is supersaturated"; a table
  /// records in the named column whether it held.
  virtual void flag(std::string_view column, std::string_view line, bool raised) = 0;
  /// A verdict line and the short category it names (e.g. "very_unstable"); a table keeps the
  /// line as the text of `column` and the category as that of `class_column`.
  virtual void verdict(std::string_view column, std::string_view line, std::string_view class_column,
                       std::string_view category) = 0;
};

}  // namespace skyreckon
