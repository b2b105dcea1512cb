#pragma once

#include "calculators/common/speed_refusal.h"
#include "calculators/common/unit_answers.h"
#include "core/program_location.h"
#include "core/real.h"
#include "report/report_lines.h"

// The windchill calculator without its screen: the rules of its questions and its report,
// for the dialogue and for any caller that has the answers already.
namespace skyreckon::windchill {

/// The rule of the air temperature question (1 Fahrenheit, 2 Celsius), converting to Fahrenheit.
bool accept_temperature(UnitAnswers& answers, StepTracker& steps);

/// The rule of the wind question: the unit from 1 to 3, where exactly 2 is km/h, exactly 3
/// knots and any other accepted choice (1, 1.5, 2.5) miles per hour; converted to miles per
/// hour, the speed must not be negative (negative_speed_refusal). A calm (0) is a valid speed.
bool accept_wind_speed(UnitAnswers& answers, StepTracker& steps);

/// The report's one row.
inline constexpr ReportRow windchill_row{"Windchill          ####.## F       ####.## C", {"windchill_f", "windchill_c"}};

/// The report's layout.
inline constexpr const ReportRow* report_rows[] = {&windchill_row};
inline constexpr ReportLayout report_layout{report_rows};

/// Works out the windchill of temp_f (degrees F) in wind_speed (mph, not negative) and
/// reports it in Fahrenheit and Celsius.
void report_windchill(Real temp_f, Real wind_speed, StepTracker& steps, ReportLines& out);

}  // namespace skyreckon::windchill
