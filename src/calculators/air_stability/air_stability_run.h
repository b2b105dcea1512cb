#pragma once

#include "calculators/common/answers.h"
#include "core/program_location.h"
#include "report/report_lines.h"

namespace skyreckon::air_stability {

/// Menu choice 2: asks for the station elevation (quantity 0), a temperature scale, the
/// surface temperature and dew point, the 850 and 700 mb temperatures and dew points and the
/// 500 mb temperature (quantities 1 to 7) in it, then a pressure scale and the mean sea-level
/// pressure (quantity 8), and reports the stability of the sounding. On the screen one scale
/// serves every temperature; given as readings, each is taken in its own unit.
void run(Answers& answers, StepTracker& steps, ReportLines& out);

}  // namespace skyreckon::air_stability
