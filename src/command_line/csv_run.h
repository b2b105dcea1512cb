#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "catalogue/catalogue.h"

namespace skyreckon::command_line {

/// How a CSV run goes.
struct CsvRunOptions {
  bool progress = false;  ///< a progress line on standard error for files of known size
  bool modern = false;    ///< today's figures too, in modern_ columns, with a modern_note
};

/// Reads the readings of a calculator from CSV files in order ("-" is standard input) and
/// writes each record with its results to `out`, as CSV; messages go to `err`. The exit
/// status: 0 when every record has results, 1 when any has an error, 2 when the input
/// cannot be used at all. Records already written stay written.
int run_csv(const catalogue::Calculator& calculator, std::span<const std::string> files, const CsvRunOptions& options,
            std::FILE* out, std::FILE* err);

/// The same for one stream already open, named `name` in the messages.
int run_csv_stream(const catalogue::Calculator& calculator, std::FILE* in, const std::string& name,
                   const CsvRunOptions& options, std::FILE* out, std::FILE* err);

}  // namespace skyreckon::command_line
