#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "command_line/column_mapping.h"
#include "core/real.h"

namespace skyreckon::command_line {

/// The option that gives a column's reading: temperature_f is --temperature-f.
std::string option_name(std::string_view column);

/// A reading given as an option: its quantity's unit, the option's column name and its text.
struct GivenOption {
  Real choice = 0;
  std::string_view column;  ///< "temperature_f"
  std::string text;         ///< as typed after the option
};

/// The readings given as options, per quantity, or the first rule the options break.
struct OptionBinding {
  std::vector<std::optional<GivenOption>> given;  ///< per quantity; none where no option gives it
  std::string problem;                            ///< e.g. "--temperature-c: the air temperature is given twice, in two units"
};

/// Binds the options given (per quantity, per unit, the text or nothing) to the calculator's
/// quantities: each quantity at most once, in one unit.
OptionBinding bind_options(const catalogue::Calculator& calculator,
                           const std::vector<std::vector<std::optional<std::string>>>& values);

/// How the records' columns are to be found: by the header's names, or by position.
struct HeaderRequest {
  std::string_view file;                        ///< as the messages name it, printable already
  long line = 0;                                ///< the header's line
  bool named = true;                            ///< false: the records have no header, and a mapping names positions
  std::span<const MappedColumn> mapping;        ///< QUANTITY_UNIT=NAME pairs, from --column and --columns
  std::span<const std::optional<GivenOption>> constants;  ///< per quantity, given for every record as an option
  std::span<const std::string_view> written;    ///< the columns the run adds after the input's
  std::string_view prefix;                      ///< the --prefix before each of the written names
};

/// Where each quantity's readings stand in the records, or every rule the header breaks.
struct HeaderBinding {
  std::vector<std::optional<std::size_t>> column;  ///< per quantity, the field index; none for a constant
  std::vector<Real> choice;                        ///< per quantity, the unit question's answer of that column's unit
  std::vector<std::string> problems;               ///< each a whole message; empty when the header can be read
};

/// Binds the header's names, without the blanks and tabs around them (or, without a header, the
/// positions 1 to its width), to the calculator's quantities that no option gives: a quantity
/// mapped by a pair is read from the column the pair names, in the pair's unit; an unmapped one
/// from the one column named after one of its units. Every other column passes through. A
/// mapping file's pair (line above 0) for a column that only other calculators read is passed
/// over. Problems: a quantity without a column (with its accepted names and a suggestion), one
/// named in two units, a constant that the header gives too, a pair for no column of the
/// calculator or naming no column of the header,
/// and an input column that shares its name with one the run writes (with --prefix).
HeaderBinding bind_header(const catalogue::Calculator& calculator, std::span<const std::string_view> header,
                          const HeaderRequest& request);

}  // namespace skyreckon::command_line
