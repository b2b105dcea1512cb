#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/dialect.h"

namespace skyreckon::command_line {

/// Reading the stream failed.
struct RecordReadFailure {
  int error;  ///< errno
};

/// One record of a file: its fields, and the line it starts on (1-based).
struct Record {
  std::vector<std::string> fields;
  long line = 0;
};

/// Where reading stopped for good: the line and the field (1-based) where the quoting broke.
struct RecordSyntaxError {
  long line;
  std::size_t field;
};

/// Reads records of delimited text in a dialect (RFC 4180 in the default one) from a stream,
/// one at a time, with their line numbers. Fields are kept exactly as written (no blanks
/// trimmed), with their quotes taken off. A line ends at a line feed, a carriage return and
/// line feed, or a carriage return alone, whatever the dialect writes. Empty lines between
/// records are no records; a UTF-8 byte order mark before the first is skipped. The stream is
/// read with read(2), so that what a pipe has delivered is taken at once.
class CsvReader {
 public:
  /// Reads `stream` in `dialect`; `before_waiting` runs each time the reader is about to wait
  /// for more input, so that what was made of the input so far can go out first.
  CsvReader(std::FILE* stream, const Dialect& dialect, std::function<void()> before_waiting = {});
  ~CsvReader();
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  /// The next record into `record`; false at the end of the stream. Throws RecordSyntaxError
  /// when the quoting leaves the rest unreadable, RecordReadFailure when the stream fails.
  bool next(Record& record);

  /// The bytes read so far.
  long long bytes_read() const { return bytes_read_; }

 private:
  struct Parser;

  bool fill();

  std::FILE* stream_;
  std::function<void()> before_waiting_;
  std::unique_ptr<Parser> parser_;
  std::vector<char> buffer_;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  long line_ = 0;  // lines fed to the parser so far
  long long bytes_read_ = 0;
  char comment_ = '\0';  // the first character of a comment line before the header, if any
  bool at_end_ = false;
  bool finished_ = false;
};

}  // namespace skyreckon::command_line
