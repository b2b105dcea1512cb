#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/real.h"

namespace skyreckon::command_line {

/// The option that gives a column's reading: temperature_f is --temperature-f.
std::string option_name(std::string_view column);

/// Names given as options, spelt --temperature-f in messages. The command line keeps no order
/// among them, so they are taken quantity by quantity, as the help lists them: the first
/// quantity without a reading is named before any later option is looked at.
struct OptionNames {};

/// Names given as a header row, spelt temperature_f and placed at file:line:column in
/// messages. They are taken column by column, left to right; no input column may be one of
/// those the run writes, which would then stand twice in the output.
struct HeaderNames {
  std::string_view file;                      ///< as the messages name it, printable already
  long line = 0;                              ///< the header's line
  std::span<const std::string_view> written;  ///< the columns the run adds after the input's
};

/// Where the names come from, which decides how the messages spell and place them.
using NameSource = std::variant<OptionNames, HeaderNames>;

/// Which given name each quantity is read from, or the first rule the names break.
struct ReadingBinding {
  std::vector<std::size_t> name;  ///< per quantity, the index of its name among those given
  std::vector<Real> choice;       ///< per quantity, the unit question's answer of that name's unit
  std::string problem;            ///< the first rule broken, as its whole message; empty when all are bound
};

/// Reads the value given with the name at an index, as soon as that name is bound: why it is
/// no reading, or nothing.
using ReadGiven = std::function<std::optional<std::string>(std::size_t name)>;

/// Binds the given names, spelt as columns (temperature_f; options in the order of the
/// calculator's quantities and units), to the calculator's quantities: each quantity once, in
/// one unit, and a quantity that none names is a problem that lists the accepted names. Names
/// of no quantity pass. `read`, when given, reads each bound name's value; its problem stops
/// the binding there. Once there is a problem, the names and choices say nothing.
ReadingBinding bind_readings(const catalogue::Calculator& calculator, std::span<const std::string_view> names,
                             const NameSource& source, const ReadGiven& read = {});

}  // namespace skyreckon::command_line
