#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/real.h"
#include "report/format_using.h"
#include "report/report_lines.h"
#include "report/using_template.h"

namespace skyreckon::testing {

/// One template line of a recorded report: its row, the values it was given and its text.
struct RecordedRow {
  ReportRow row;              ///< the template and its column names
  std::vector<Real> values;   ///< the values, one per field
  std::string line;           ///< the text as format_using fills it in
};

/// A report kept in memory instead of shown: every line as the screen would show it, in
/// order, and beside it the rows with their values, the flags and the verdicts by column.
class RecordingReport final : public ReportLines {
 public:
  void begin_page() override { ++pages; }
  void text(std::string_view line) override { lines.emplace_back(line); }
  void row(const ReportRow& row, std::initializer_list<Real> values) override {
    // Formatted first: a value that cannot be printed stops the report before its line, as on the screen.
    std::string line = format_using(row.line, std::span<const Real>(values.begin(), values.size()));
    lines.push_back(line);
    rows.push_back(RecordedRow{row, std::vector<Real>(values), std::move(line)});
  }
  void flag(std::string_view column, std::string_view line, bool raised) override {
    flags.emplace_back(column, raised);
    if (raised) lines.emplace_back(line);
  }
  void verdict(std::string_view column, std::string_view line, std::string_view class_column,
               std::string_view category) override {
    verdicts.emplace_back(column, line);
    categories.emplace_back(class_column, category);
    lines.emplace_back(line);
  }

  int pages = 0;                                   ///< how often a page began
  std::vector<std::string> lines;                  ///< every line shown, in order
  std::vector<RecordedRow> rows;                   ///< the template lines, in order
  std::vector<std::pair<std::string, bool>> flags;  ///< each flag's column and whether it was raised
  std::vector<std::pair<std::string, std::string>> verdicts;  ///< each verdict's column and text
  std::vector<std::pair<std::string, std::string>> categories;  ///< each verdict's category column and category
};

/// Whether a recorded row gives one value to each field of its template and names each value's
/// column, as a table of the report needs: as many values as fields, as many names as values.
inline bool names_every_value(const RecordedRow& recorded) {
  const UsingTemplate parsed = parse_using_template(recorded.row.line);
  const auto fields = static_cast<std::size_t>(std::count_if(
      parsed.segments.begin(), parsed.segments.end(),
      [](const UsingSegment& segment) { return std::holds_alternative<NumericField>(segment); }));
  const auto names = static_cast<std::size_t>(std::count_if(
      recorded.row.columns.begin(), recorded.row.columns.end(), [](std::string_view name) { return !name.empty(); }));
  return recorded.values.size() == fields && names == fields;
}

}  // namespace skyreckon::testing
