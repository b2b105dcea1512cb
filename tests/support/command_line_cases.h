#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/command_line_run.h"

namespace skyreckon::testing {

/// The lines that follow a usage error's message on standard error.
inline constexpr char usage_lines[] =
    "Usage: skyreckon [--help] [--version] [CALCULATOR [OPTION...] [FILE...]]\n"
    "Try 'skyreckon --help' for more information.\n";

/// Standard error after a usage error: the message, then the usage.
inline std::string usage_error(const std::string& message) { return "skyreckon: " + message + "\n" + usage_lines; }

/// One run of the command line and all it is to write.
struct CommandLineCase {
  std::string name;
  std::vector<std::string> arguments;
  std::string in;  ///< standard input
  int status = 0;
  std::string out;  ///< standard output
  std::string err;  ///< standard error
};

/// Runs each case and compares its status and both outputs.
inline void expect_runs(std::span<const CommandLineCase> cases) {
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLineOutput got = run_command_line(c.arguments, c.in);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
  }
}

/// A fresh folder that is the working directory while this lives; it goes, with all in it, after.
class TemporaryFolder {
 public:
  TemporaryFolder() : before_(std::filesystem::current_path()) {
    std::string name = (std::filesystem::temp_directory_path() / "skyreckon-test.XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
    std::filesystem::current_path(path_);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::current_path(before_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  /// Writes a file of the folder.
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  /// A file's text.
  std::string read(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  /// The names of the files in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  std::filesystem::path before_;
  std::filesystem::path path_;
};

}  // namespace skyreckon::testing
