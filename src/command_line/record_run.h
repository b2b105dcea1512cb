#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "catalogue/catalogue.h"
#include "command_line/dialect.h"
#include "command_line/record_writer.h"

namespace skyreckon::command_line {

/// How a run over records goes.
struct RecordRunOptions {
  bool progress = false;  ///< a progress line on standard error for files of known size
  bool modern = false;    ///< today's figures too, in modern_ columns, with a modern_note
};

/// Reads the readings of a calculator from the records of files in order ("-" is standard
/// input), written in `dialect`, and writes each record with its results to `out`, which
/// writes the same dialect; messages go to `err`. The exit status: 0 when every record has
/// results, 1 when any has an error, 2 when the input cannot be used at all. Records already
/// written stay written.
int run_records(const catalogue::Calculator& calculator, std::span<const std::string> files, const Dialect& dialect,
                const RecordRunOptions& options, RecordWriter& out, std::FILE* err);

/// The same for one stream already open, named `name` in the messages.
int run_record_stream(const catalogue::Calculator& calculator, std::FILE* in, const std::string& name,
                      const Dialect& dialect, const RecordRunOptions& options, RecordWriter& out, std::FILE* err);

}  // namespace skyreckon::command_line
