#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/report_lines.h"
#include "report/using_template.h"

namespace skyreckon {

/// How a table row writes its numbers.
struct FieldDigits {
  /// Instead of the report field's digits, the value as it is held, in the fewest digits that
  /// read back to the same Real.
  bool full = false;
  /// The character between the whole part and the fraction.
  char decimal_mark = '.';
};

/// A report taken down as one table row: each value in its named column, written with the
/// digits of its report field (the same rounding, without the padding and without the "%"
/// of a field too narrow for it), each verdict as its text, each flag as "yes" or "no".
class ResultFields final : public ReportLines {
 public:
  /// The result columns, in their order.
  explicit ResultFields(std::vector<std::string_view> columns, FieldDigits digits = {});

  /// Empties every field for the next row.
  void clear();
  /// The fields, one per column.
  const std::vector<std::string>& fields() const { return fields_; }
  /// The result columns.
  const std::vector<std::string_view>& columns() const { return columns_; }

  void begin_page() override {}
  void text(std::string_view) override {}
  void row(const ReportRow& row, std::initializer_list<Real> values) override;
  void flag(std::string_view column, std::string_view line, bool raised) override;
  void verdict(std::string_view column, std::string_view line, std::string_view class_column,
               std::string_view category) override;

 private:
  std::string& field(std::string_view column);
  const std::vector<NumericField>& numeric_fields(const ReportRow& row);

  std::vector<std::string_view> columns_;
  FieldDigits digits_;
  std::vector<std::string> fields_;
  std::size_t next_ = 0;  // where the next column usually is: reports write in column order
  std::vector<std::pair<const ReportRow*, std::vector<NumericField>>> parsed_;
};

}  // namespace skyreckon
