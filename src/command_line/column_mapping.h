#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace skyreckon::command_line {

/// One QUANTITY_UNIT=NAME pair: a calculator's input column, and the name it has in a log.
struct ColumnPair {
  std::string quantity_unit;  ///< the left side, e.g. "temperature_f"
  std::string name;           ///< the right side whole, blanks inside kept, e.g. "Temperature (F)"
};

/// Why a text is no pair, and the column (1-based, in characters) that the reason points at.
struct ColumnPairProblem {
  std::size_t at = 1;
  std::string message;  ///< e.g. "no \"=\" in \"tmpf\"; a mapping is QUANTITY_UNIT=NAME, ..."
};

/// A pair, or why the text is none.
using ColumnPairParse = std::variant<ColumnPair, ColumnPairProblem>;

/// Parses one pair: one line of a mapping file without its line end, or one --column value.
/// Blanks and tabs around either side are trimmed, and the text splits at its first "=".
/// Refused: no "=", an empty side, a blank inside the left side, a control character.
ColumnPairParse parse_column_pair(std::string_view text);

/// A pair of a mapping file, and where it stands.
struct MappedColumn {
  ColumnPair pair;
  long line = 0;       ///< 1-based; 0 for a pair given by --column
  std::size_t at = 1;  ///< the column (1-based, in characters) where the left side starts
};

/// What a mapping file holds: its pairs in order, and a message for each line that is none.
struct ColumnMapping {
  std::vector<MappedColumn> pairs;
  std::vector<std::string> problems;  ///< e.g. "logs.map:3:1: no \"=\" in \"tmpf\"; ..."
};

/// Reads the text of the mapping file `file_name`: a pair a line, lines whose first character
/// but blanks is "#" and blank lines skipped. A line ends at a line feed, a carriage return and
/// line feed, or a carriage return alone; a UTF-8 byte order mark at the start is skipped. A
/// problem names the file, line and column; a quantity mapped twice is one. Whether each left
/// side is a column of the calculator is the caller's to check.
ColumnMapping read_column_mapping(std::string_view file_name, std::string_view text);

}  // namespace skyreckon::command_line
