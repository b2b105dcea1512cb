#pragma once

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

namespace skyreckon::command_line {

/// Where a run's output goes: standard output, or a named file that appears whole. The file is
/// written under a temporary name beside it and takes its name only when the run ends with
/// status 0 or 1; a run that ends otherwise leaves a file of that name as it was, and no half
/// file beside it. That holds for a run ended by SIGHUP, SIGINT, SIGQUIT or SIGTERM too: while
/// a temporary is open, those signals (unless ignored) remove it and then end the program. A
/// file replaced keeps its permissions.
class Output {
 public:
  /// The signals that remove the temporary: SIGHUP, SIGINT, SIGQUIT, SIGTERM.
  static constexpr std::size_t ending_signal_count = 4;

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
  std::string path_;       // the file's name; empty for standard output
  std::string temporary_;  // where it is written until the run ends
  struct sigaction previous_[ending_signal_count] = {};    // their actions before guard_temporary
  bool guarded_[ending_signal_count] = {};

  // Makes the ending signals remove the temporary; and undoes that, removing it or not.
  void guard_temporary();
  void forget_temporary(bool remove);
};

}  // namespace skyreckon::command_line
