#pragma once

#include <span>
#include <vector>

#include "command_line/calculator_inputs.h"
#include "standards/figure.h"

namespace skyreckon::command_line {

/// Today's figures for a calculator: the columns they fill, and the figures of a reading.
struct ModernFigures {
  std::span<const standards::Column> columns;
  /// The figures of the readings as given, converted to the formulas' units in extended
  /// precision, one per column in their order.
  std::vector<standards::NamedFigure> (*of)(std::span<const Reading> readings);
};

/// The modern figures of a calculator of the command line.
const ModernFigures& modern_figures(const CalculatorInputs& calculator);

}  // namespace skyreckon::command_line
