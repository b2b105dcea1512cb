#pragma once

#include "calculators/common/unit_answers.h"
#include "core/program_location.h"
#include "core/real.h"
#include "report/report_lines.h"

// The relative humidity calculator without its screen: the rule of its scale, the values it
// works out after each temperature, and its report, for the dialogue and for any caller that
// has the answers already.
namespace skyreckon::relative_humidity {

/// The rule of the scale question: a choice from 1 to 2. Only exactly 1 means Fahrenheit; 2
/// and the fractions between are Celsius.
bool accept_scale(const UnitAnswers& answers, StepTracker& steps);

/// The air temperature typed in the scale, to Celsius; within the step that asked for it.
Real temperature_in_celsius(Real typed, Real scale);

/// The saturation mixing ratio (g/kg) at the air temperature, typed in the scale; worked out
/// before the dew point is asked for.
Real saturation_mixing_ratio_at(Real typed_temperature, Real scale, StepTracker& steps);

/// The relative humidity (percent) of the dew point, typed in the scale, in air whose
/// saturation mixing ratio is sat_mr.
Real relative_humidity_of(Real typed_dew_point, Real scale, Real sat_mr, StepTracker& steps);

/// The report's one row.
inline constexpr ReportRow relative_humidity_row{"RELATIVE HUMIDITY= ###.## PERCENT", {"relative_humidity_pct"}};

/// The report's layout.
inline constexpr const ReportRow* report_rows[] = {&relative_humidity_row};
inline constexpr ReportLayout report_layout{report_rows};

/// Reports the relative humidity.
void report_relative_humidity(Real rel_humidity, StepTracker& steps, ReportLines& out);

}  // namespace skyreckon::relative_humidity
