#pragma once

#include "calculators/common/answers.h"
#include "core/program_location.h"
#include "report/report_lines.h"

namespace skyreckon::windchill {

/// Menu choice 4: asks for the air temperature (quantity 0) and the wind speed (quantity 1)
/// and reports the windchill in Fahrenheit and Celsius.
void run(Answers& answers, StepTracker& steps, ReportLines& out);

}  // namespace skyreckon::windchill
