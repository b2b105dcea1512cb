#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calculators/common/answers.h"
#include "core/real.h"
#include "report/report_lines.h"
#include "standards/figure.h"

namespace skyreckon::catalogue {

/// One unit a quantity can be given in: its column (and option) name, and the answer to the
/// calculator's unit question that stands for it on the screen.
struct Unit {
  std::string_view column;       ///< "temperature_f"; the option is --temperature-f
  std::string_view description;  ///< "degrees Fahrenheit"
  Real choice;                   ///< the unit question's answer for this unit
};

/// One reading a calculator takes, in any of its units.
struct Quantity {
  std::string_view description;  ///< "air temperature"
  std::span<const Unit> units;
};

/// How the main menu's program shows a calculator.
struct ScreenEntry {
  int menu_number;             ///< the main menu's key that starts it, 1 to 5
  int blank_lines;             ///< empty lines between the report and the run-again prompt
  bool restart_clears_screen;  ///< Y starts the next run on a cleared screen (a run from the menu always starts on one)
};

/// What an observer may say of a reading for today's figures alone, yes or no, per switch of
/// ModernFigures::switches in its order; nothing where the reading says nothing.
using ModernSwitches = std::span<const std::optional<bool>>;

/// Today's figures beside a calculator's own: the columns they fill, and the figures of the
/// readings as given, converted to the formulas' units in extended precision, one per column
/// in their order.
struct ModernFigures {
  std::span<const standards::Column> columns;
  std::vector<standards::NamedFigure> (*of)(std::span<const Reading> readings, ModernSwitches switches);
  /// The yes-or-no columns (and options) that today's figures take besides the readings, e.g.
  /// wet_bulb_iced.
  std::span<const std::string_view> switches = {};
};

/// A calculator, everything every way in needs of it: the screen, the command line and any
/// other caller that has readings.
struct Calculator {
  std::string_view name;                 ///< "windchill", as the command line names it
  std::string_view summary;              ///< one line for the help
  ScreenEntry screen;                    ///< its place on the screen
  std::span<const Quantity> quantities;  ///< its readings, in the order its run asks for them
  ReportLayout report;                   ///< what its report writes, in order
  CalculatorRun run;                     ///< its run, on the screen or on readings
  ModernFigures modern;                  ///< today's figures of the same readings
  std::string_view error_column;         ///< "windchill_error": why a record has no results
  std::string_view modern_note_column;   ///< "windchill_modern_note": why a figure of today's is missing
};

/// The result columns of a calculator's report, in the order of its rows, a value in
/// Fahrenheit before the same value in Celsius.
std::vector<std::string_view> result_columns(const Calculator& calculator);

}  // namespace skyreckon::catalogue
