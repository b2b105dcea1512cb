#pragma once

#include <string_view>

namespace skyreckon::command_line {

/// How records are written down as text, one dialect for a run's reader and its writer: CSV
/// is the default, TSV the same with a tab for the delimiter. A field that holds the
/// delimiter, the quote or a line end is quoted, with its quotes doubled.
struct Dialect {
  char delimiter = ',';              ///< between the fields of a record
  char quote = '"';                  ///< around a field that needs it
  std::string_view line_end = "\n";  ///< after each record written; the reader takes LF, CRLF and CR alike
  char comment = '\0';               ///< a line that begins with it before the header is skipped; none by default
};

}  // namespace skyreckon::command_line
