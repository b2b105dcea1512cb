#pragma once

#include <initializer_list>
#include <string_view>

#include "console/console.h"
#include "report/report_lines.h"

namespace skyreckon {

/// A report shown on the console: literal lines with print_line, template lines with print_using.
class ScreenReport final : public ReportLines {
 public:
  explicit ScreenReport(Console& console) : console_(console) {}

  void begin_page() override;
  void text(std::string_view line) override;
  void row(const ReportRow& row, std::initializer_list<Real> values) override;
  void flag(std::string_view column, std::string_view line, bool raised) override;
  void verdict(std::string_view column, std::string_view line, std::string_view class_column,
               std::string_view category) override;

 private:
  Console& console_;
};

}  // namespace skyreckon
