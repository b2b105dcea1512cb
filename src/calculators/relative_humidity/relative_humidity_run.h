#pragma once

#include "calculators/common/answers.h"
#include "core/program_location.h"
#include "report/report_lines.h"

namespace skyreckon::relative_humidity {

/// Menu choice 3: asks for a temperature scale, the air temperature (quantity 0) and the dew
/// point (quantity 1) in it, and reports the relative humidity. On the screen one scale serves
/// both temperatures; given as readings, each is taken in its own unit.
void run(Answers& answers, StepTracker& steps, ReportLines& out);

}  // namespace skyreckon::relative_humidity
