#pragma once

#include "calculators/common/answers.h"
#include "core/program_location.h"
#include "report/report_lines.h"

namespace skyreckon::temperature_humidity {

/// Menu choice 5: asks for the air temperature (quantity 0) and the relative humidity
/// (quantity 1) and reports the temperature-humidity index.
void run(Answers& answers, StepTracker& steps, ReportLines& out);

}  // namespace skyreckon::temperature_humidity
