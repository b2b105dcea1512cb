#include "report/text_report.h"

#include <span>

#include "report/format_using.h"

namespace skyreckon {

void TextReport::text(std::string_view line) {
  text_ += line;
  text_ += '\n';
}

void TextReport::row(const ReportRow& row, std::initializer_list<Real> values) {
  text(format_using(row.line, std::span<const Real>(values.begin(), values.size())));
}

void TextReport::flag(std::string_view, std::string_view line, bool raised) {
  if (raised) text(line);
}

void TextReport::verdict(std::string_view, std::string_view line, std::string_view, std::string_view) { text(line); }

}  // namespace skyreckon
