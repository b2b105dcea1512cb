#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skyreckon::testing {

/// What a run of the command line wrote, and its exit status.
struct CommandLineOutput {
  int status = 0;
  std::string out;  ///< standard output
  std::string err;  ///< standard error
};

/// Runs the command line in this process as `skyreckon ARGUMENTS...`, with `input` as its
/// standard input, and captures what it writes to standard output and standard error (through
/// C stdio and the C++ streams alike). Files it names are found from the working directory.
CommandLineOutput run_command_line(const std::vector<std::string>& arguments, std::string_view input = {});

}  // namespace skyreckon::testing
