#include "catalogue/calculator.h"

namespace skyreckon::catalogue {

std::vector<std::string_view> result_columns(const Calculator& calculator) {
  std::vector<std::string_view> columns;
  for (const ReportRow* row : calculator.report.rows) {
    for (const std::string_view column : row->columns) {
      if (!column.empty()) columns.push_back(column);
    }
  }
  columns.insert(columns.end(), calculator.report.other_columns.begin(), calculator.report.other_columns.end());
  return columns;
}

}  // namespace skyreckon::catalogue
