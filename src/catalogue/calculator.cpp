#include "catalogue/calculator.h"

#include <utility>

namespace skyreckon::catalogue {

std::vector<std::string_view> result_columns(const Calculator& calculator) {
  std::vector<std::string_view> columns;
  for (const ReportRow* row : calculator.report.rows) {
    const std::size_t first = columns.size();
    for (const std::string_view column : row->columns) {
      if (!column.empty()) columns.push_back(column);
    }
    // A row that shows Celsius first still lists its Fahrenheit column first.
    for (std::size_t at = first; at + 1 < columns.size(); ++at) {
      const std::string_view here = columns[at];
      const std::string_view next = columns[at + 1];
      if (here.ends_with("_c") && next.ends_with("_f") && here.substr(0, here.size() - 2) == next.substr(0, next.size() - 2)) {
        std::swap(columns[at], columns[at + 1]);
      }
    }
  }
  columns.insert(columns.end(), calculator.report.other_columns.begin(), calculator.report.other_columns.end());
  return columns;
}

}  // namespace skyreckon::catalogue
