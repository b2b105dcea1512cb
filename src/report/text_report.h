#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "report/report_lines.h"

namespace skyreckon {

/// A report printed as plain text, line by line, as the screen shows it.
class TextReport final : public ReportLines {
 public:
  /// The lines so far, each ended with a line feed.
  const std::string& text() const { return text_; }

  void begin_page() override {}
  void text(std::string_view line) override;
  void row(const ReportRow& row, std::initializer_list<Real> values) override;
  void flag(std::string_view column, std::string_view line, bool raised) override;
  void verdict(std::string_view column, std::string_view line, std::string_view class_column,
               std::string_view category) override;

 private:
  std::string text_;
};

}  // namespace skyreckon
