#pragma once

#include <optional>
#include <span>
#include <string>

#include "catalogue/catalogue.h"
#include "report/report_lines.h"

namespace skyreckon::command_line {

/// Why a reading has no results: a rule refused one of its quantities, or the arithmetic
/// came to a fault (the stop message without its address).
struct EvaluationError {
  std::optional<std::size_t> refused_quantity;  ///< set for a refusal
  std::string message;                          ///< the rule, or e.g. "Overflow in line 80 of module WINDCHIL"
};

/// Runs the calculator on the readings into `out`; the error, or nothing when the report is
/// complete. Nothing of a fault reaches the caller but the error.
std::optional<EvaluationError> evaluate(const catalogue::Calculator& calculator, std::span<const Reading> readings,
                                        ReportLines& out);

}  // namespace skyreckon::command_line
