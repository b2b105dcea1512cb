#pragma once

#include <cstddef>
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

/// Why a record could not be read as written; its fields are then what could be made of it.
enum class RecordProblem {
  none,
  stray_quote,  ///< a quote inside an unquoted field; the fields hold it as a plain character
  too_long,     ///< longer than the record limit; the fields are empty, the rest of its line skipped
};

/// One record of a file: its fields, and the line it starts on (1-based).
struct Record {
  std::vector<std::string> fields;
  long line = 0;
  RecordProblem problem = RecordProblem::none;
  std::size_t problem_field = 0;  ///< for a stray quote, the field (0-based) that holds it
};

/// Where reading stopped for good: the line and the field (1-based) where the quoting broke,
/// or where a line went on beyond the record limit and the skip after it.
struct RecordSyntaxError {
  long line;
  std::size_t field;
  bool endless = false;  ///< no line end came within the skip after a record too long
};

/// Where reading stopped because memory ran out while holding a record: the line it starts on.
struct RecordMemoryFailure {
  long line;
};

/// How long a record may be, and how much of its line is skipped after it at most.
struct RecordLimits {
  std::size_t max_record = std::size_t{1} << 20;  ///< bytes of one record, line ends and quotes included
  std::size_t max_skip = std::size_t{64} << 20;   ///< bytes looked through for the line end after a record too long
};

/// Reads records of delimited text in a dialect (RFC 4180 in the default one) from a stream,
/// one at a time, with their line numbers. Fields are kept exactly as written (no blanks
/// trimmed), with their quotes taken off. A line ends at a line feed, a carriage return and
/// line feed, or a carriage return alone, whatever the dialect writes. Empty lines between
/// records are no records; a UTF-8 byte order mark before the first is skipped. The stream is
/// read with read(2), so that what a pipe has delivered is taken at once. Memory stays within
/// the record limit whatever the input: a record beyond it is handed out as too long, and the
/// reading goes on after its line.
class CsvReader {
 public:
  /// Reads `stream` in `dialect`; `before_waiting` runs each time the reader is about to wait
  /// for more input, so that what was made of the input so far can go out first.
  CsvReader(std::FILE* stream, const Dialect& dialect, std::function<void()> before_waiting = {},
            RecordLimits limits = {});
  ~CsvReader();
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  /// The next record into `record`; false at the end of the stream, or once a stop signal
  /// came (the rest is not read). Throws RecordSyntaxError when a quoted field never closes or
  /// a line never ends, RecordReadFailure when the stream fails, RecordMemoryFailure when a
  /// record within the limit is more than memory holds.
  bool next(Record& record);

  /// The bytes read so far.
  long long bytes_read() const { return bytes_read_; }

 private:
  struct Parser;

  bool next_record(Record& record);
  bool fill();
  bool skip_long_record();

  std::FILE* stream_;
  std::function<void()> before_waiting_;
  Dialect dialect_;
  RecordLimits limits_;
  std::unique_ptr<Parser> parser_;
  std::vector<char> buffer_;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  long line_ = 0;  // lines fed to the parser so far
  long long bytes_read_ = 0;
  bool at_end_ = false;
  bool finished_ = false;
  bool stopped_ = false;  // a stop signal came: nothing more is read
};

}  // namespace skyreckon::command_line
