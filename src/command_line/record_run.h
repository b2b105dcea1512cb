#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calculators/common/answers.h"
#include "catalogue/catalogue.h"
#include "command_line/column_mapping.h"
#include "command_line/dialect.h"
#include "command_line/reading_binding.h"
#include "command_line/record_writer.h"
#include "command_line/strict_number.h"

namespace skyreckon::command_line {

/// A reading given once, as an option, for every record: a station's constant.
struct Constant {
  GivenOption given;  ///< the option as given
  Reading reading;    ///< what it reads as
};

/// How a run over records goes.
struct RecordRunOptions {
  bool progress = false;                  ///< a progress line on standard error
  bool modern = false;                    ///< today's figures too, in modern_ columns, with a note
  bool header = true;                     ///< the records begin with a header row, and so does the output
  std::vector<MappedColumn> mapping;      ///< a log's own names (or positions) for the calculator's columns
  std::vector<std::optional<Constant>> constants;  ///< per quantity, a reading for every record
  /// The records hold the constants' own texts under the columns of their options (one reading
  /// from the options, written as CSV): they pass through, and the readings are the constants.
  bool constants_in_records = false;
  std::vector<std::string> missing_marks;  ///< fields that mean a missing reading, beside empty and blank ones
  DecimalMark decimal_mark = DecimalMark::Point;  ///< of the numbers read and written
  bool typed_syntax = false;              ///< read fields as the screen reads a typed answer, not as plain decimals
  std::string prefix;                     ///< before the name of every column the run writes
  bool results_only = false;              ///< of the input's columns, only the kept ones
  std::vector<std::string> keep;          ///< the input columns kept with results_only
  bool full_digits = false;               ///< each result as held, not rounded to its report field
  /// Per switch of today's figures (e.g. wet_bulb_iced), its answer for every record, given as an
  /// option; otherwise each record's column of that name, if the input has one.
  std::vector<std::optional<bool>> switches;
  std::size_t max_record_size = std::size_t{1} << 20;  ///< bytes of one record at most; a longer one is an error row
};

/// A yes-or-no field of a switch of today's figures: yes or no in any case, empty for none;
/// anything else is no answer.
std::optional<std::optional<bool>> switch_answer(std::string_view text);

/// Reads the readings of a calculator from the records of files in order ("-" is standard
/// input), written in `dialect`, and writes each record with its results to `out`, which
/// writes the same dialect; messages go to `err`. The exit status: 0 when every record has
/// results or only misses readings, 1 when any has an error, 2 when the input cannot be used
/// at all. Records already written stay written.
int run_records(const catalogue::Calculator& calculator, std::span<const std::string> files, const Dialect& dialect,
                const RecordRunOptions& options, RecordWriter& out, std::FILE* err);

/// The same for one stream already open, named `name` in the messages.
int run_record_stream(const catalogue::Calculator& calculator, std::FILE* in, const std::string& name,
                      const Dialect& dialect, const RecordRunOptions& options, RecordWriter& out, std::FILE* err);

}  // namespace skyreckon::command_line
