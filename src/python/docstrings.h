#pragma once

#include <string>
#include <string_view>

#include "catalogue/calculator.h"

// The Python module's help, made from the catalogue: what help(skyreckon) and
// help(skyreckon.windchill) show.
namespace skyreckon::python {

/// The module's docstring: what it is and its functions.
std::string module_doc();

/// A calculator's function's docstring: its readings and their units, its results, and the
/// source of each of today's figures.
std::string function_doc(const catalogue::Calculator& calculator);

/// Where one of today's figures of a calculator comes from, by its column; empty for a column
/// without one.
std::string_view modern_source(std::string_view calculator, std::string_view column);

}  // namespace skyreckon::python
