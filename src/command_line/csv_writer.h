#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "command_line/dialect.h"
#include "command_line/record_writer.h"

namespace skyreckon::command_line {

/// Writes records as delimited text in a dialect (RFC 4180 in the default one) to a stream,
/// buffered. A field is quoted only when it has to be: when it holds the delimiter, the quote
/// or a line end.
class CsvWriter final : public RecordWriter {
 public:
  CsvWriter(std::FILE* stream, const Dialect& dialect);
  ~CsvWriter() override;
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;

  void field(std::string_view text) override;
  void end_record() override;
  /// Writes out what is buffered. Throws RecordWriteFailure when the stream refuses it.
  void flush() override;

 private:
  std::FILE* stream_;
  char delimiter_;
  char quote_;
  std::string line_end_;
  std::string buffer_;
  bool first_field_ = true;
};

}  // namespace skyreckon::command_line
