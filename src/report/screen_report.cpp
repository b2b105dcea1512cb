#include "report/screen_report.h"

#include "report/print_using.h"

namespace skyreckon {

void ScreenReport::begin_page() { console_.clear_screen(); }

void ScreenReport::text(std::string_view line) { console_.print_line(line); }

void ScreenReport::row(const ReportRow& row, std::initializer_list<Real> values) {
  print_using(console_, row.line, values);
}

void ScreenReport::flag(std::string_view /*column*/, std::string_view line, bool raised) {
  if (raised) console_.print_line(line);
}

void ScreenReport::verdict(std::string_view /*column*/, std::string_view line, std::string_view /*class_column*/,
                           std::string_view /*category*/) {
  console_.print_line(line);
}

}  // namespace skyreckon
