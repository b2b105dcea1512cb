#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace skyreckon::command_line {

/// Where a run's output goes: standard output, or a named file that appears whole. The file is
/// written under a temporary name beside it and takes its name only when the run ends with
/// status 0 or 1; a run that ends otherwise, by a signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT)
/// among them, leaves a file of that name as it was, and no half file beside it. A file replaced keeps its permissions, and a symbolic link stays one, to the
/// file written. A device or a pipe (/dev/null, /dev/stdout, a FIFO) is written as it goes.
class Output {
 public:
  /// Standard output.
  Output() = default;
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  /// Opens a temporary file beside `path`; why it cannot, or nothing.
  std::optional<std::string> open(const std::string& path);
  /// The stream to write.
  std::FILE* stream() const { return stream_; }
  /// Ends the output with the run's status, and returns the status to exit with: 2, with a
  /// message on standard error, when the file cannot be closed or named.
  int finish(int status);

 private:
  std::FILE* stream_ = stdout;
  std::string path_;       // the file's name, through any symbolic link; empty for standard output
  std::string shown_;      // the name as given, for the messages
  std::string temporary_;  // where it is written until the run ends
  bool direct_ = false;    // a device or a pipe, written as it goes
};

}  // namespace skyreckon::command_line
