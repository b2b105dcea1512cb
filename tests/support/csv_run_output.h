#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "command_line/dialect.h"
#include "command_line/record_run.h"

namespace skyreckon::testing {

/// What a CSV run of the command line wrote, and its exit status.
struct CsvRunOutput {
  int status = 0;
  std::string out;  ///< standard output
  std::string err;  ///< standard error
};

/// Runs a calculator of the command line on CSV text given as one stream named "in.csv", read
/// and written in the dialect given.
CsvRunOutput run_csv_text(std::string_view calculator, std::string_view csv, command_line::RecordRunOptions options = {},
                          const command_line::Dialect& dialect = {});

/// The fields of one CSV record (RFC 4180 quoting), from a line without its line end.
std::vector<std::string> csv_fields(std::string_view line);

/// The lines of a text, without their line ends.
std::vector<std::string> text_lines(std::string_view text);

}  // namespace skyreckon::testing
