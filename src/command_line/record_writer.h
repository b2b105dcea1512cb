#pragma once

#include <string_view>

namespace skyreckon::command_line {

/// Writing the output failed; a closed pipe is EPIPE.
struct RecordWriteFailure {
  int error;  ///< errno
};

/// Where a run writes its records, field by field, whatever their format.
class RecordWriter {
 public:
  virtual ~RecordWriter() = default;

  /// One field of the record being written.
  virtual void field(std::string_view text) = 0;
  /// Ends the record.
  virtual void end_record() = 0;
  /// Hands on whatever is held back. Throws RecordWriteFailure when the output refuses it.
  virtual void flush() = 0;
};

}  // namespace skyreckon::command_line
