#include "command_line/csv_writer.h"

#include <cerrno>

#include "command_line/stop_signals.h"

namespace skyreckon::command_line {

namespace {
constexpr std::size_t flush_size = 1 << 16;
}

CsvWriter::CsvWriter(std::FILE* stream, const Dialect& dialect)
    : stream_(stream), delimiter_(dialect.delimiter), quote_(dialect.quote), line_end_(dialect.line_end) {}

CsvWriter::~CsvWriter() {
  try {
    flush();
  } catch (const RecordWriteFailure&) {
    // Too late to report: the caller flushes before it ends.
  }
}

void CsvWriter::field(std::string_view text) {
  if (!first_field_) buffer_ += delimiter_;
  first_field_ = false;
  bool plain = true;
  for (const char c : text) {
    if (c == delimiter_ || c == quote_ || c == '\r' || c == '\n') {
      plain = false;
      break;
    }
  }
  if (plain) {
    buffer_ += text;
    return;
  }
  buffer_ += quote_;
  for (const char c : text) {
    if (c == quote_) buffer_ += quote_;
    buffer_ += c;
  }
  buffer_ += quote_;
}

void CsvWriter::end_record() {
  buffer_ += line_end_;
  first_field_ = true;
  if (buffer_.size() >= flush_size) flush();
}

void CsvWriter::flush() {
  // A stop signal waits until what is written goes out whole: only whole records are buffered.
  const StopSignalsHeld held;
  if (!buffer_.empty()) {
    const std::size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), stream_);
    const bool complete = written == buffer_.size();
    buffer_.clear();
    if (!complete) throw RecordWriteFailure{errno};
  }
  if (std::fflush(stream_) != 0) throw RecordWriteFailure{errno};
}

}  // namespace skyreckon::command_line
