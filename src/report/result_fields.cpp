#include "report/result_fields.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>
#include <variant>

#include "report/format_using.h"

namespace skyreckon {

ResultFields::ResultFields(std::vector<std::string_view> columns, FieldDigits digits)
    : columns_(std::move(columns)), digits_(digits), fields_(columns_.size()) {}

void ResultFields::clear() {
  for (std::string& field : fields_) field.clear();
  next_ = 0;
}

std::string& ResultFields::field(std::string_view column) {
  if (next_ >= columns_.size() || columns_[next_] != column) {
    const auto found = std::find(columns_.begin(), columns_.end(), column);
    if (found == columns_.end()) throw std::logic_error("a report column without a place in the table");
    next_ = static_cast<std::size_t>(found - columns_.begin());
  }
  return fields_[next_++];
}

const std::vector<NumericField>& ResultFields::numeric_fields(const ReportRow& row) {
  for (const auto& [known, fields] : parsed_) {
    if (known == &row) return fields;
  }
  std::vector<NumericField> fields;
  for (const UsingSegment& segment : parse_using_template(row.line).segments) {
    if (const NumericField* numeric = std::get_if<NumericField>(&segment)) fields.push_back(*numeric);
  }
  parsed_.emplace_back(&row, std::move(fields));
  return parsed_.back().second;
}

void ResultFields::row(const ReportRow& row, std::initializer_list<Real> values) {
  const std::vector<NumericField>& numeric = numeric_fields(row);
  std::size_t at = 0;
  for (const Real value : values) {
    if (at >= numeric.size() || row.columns[at].empty()) break;
    std::string& text = field(row.columns[at]);
    if (digits_.full) {
      char digits[32];
      text.assign(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
    } else {
      const std::string shown = format_field(value, numeric[at]);
      const std::size_t first = shown.find_first_not_of(" %");
      text.assign(shown, first == std::string::npos ? shown.size() : first);
    }
    if (digits_.decimal_mark != '.') std::replace(text.begin(), text.end(), '.', digits_.decimal_mark);
    ++at;
  }
}

void ResultFields::flag(std::string_view column, std::string_view, bool raised) {
  field(column) = raised ? "yes" : "no";
}

void ResultFields::verdict(std::string_view column, std::string_view line, std::string_view class_column,
                           std::string_view category) {
  field(column) = line;
  field(class_column) = category;
}

}  // namespace skyreckon
