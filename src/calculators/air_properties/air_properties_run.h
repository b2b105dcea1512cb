#pragma once

#include "calculators/common/answers.h"
#include "core/program_location.h"
#include "report/report_lines.h"

namespace skyreckon::air_properties {

/// Menu choice 1: asks for the station elevation (quantity 0), the outdoor and indoor
/// temperatures in one scale (quantities 1 and 2), the wind speed (3), the station pressure
/// (4) and one humidity reading (5), and reports the state of the air. Given as readings, the
/// two temperatures are each taken in their own unit.
void run(Answers& answers, StepTracker& steps, ReportLines& out);

}  // namespace skyreckon::air_properties
