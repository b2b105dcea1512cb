#pragma once

#include <string_view>

#include "calculators/common/unit_answers.h"
#include "core/program_location.h"
#include "core/real.h"
#include "report/report_lines.h"

// The temperature-humidity calculator without its screen: the rules of its questions and its
// report, for the dialogue and for any caller that has the answers already.
namespace skyreckon::temperature_humidity {

/// The rule of the air temperature question (1 Fahrenheit, 2 Celsius), converting to Fahrenheit.
bool accept_temperature(UnitAnswers& answers, StepTracker& steps);

/// The rule of the humidity prompt: from 0 to 100 percent. The prompt says 1-100, but a dry 0
/// is accepted too.
bool accept_humidity(Real rel_humidity);
/// Why accept_humidity refuses a humidity.
inline constexpr std::string_view humidity_refusal = "a relative humidity must be from 0 to 100 percent";

/// The report's one row.
inline constexpr ReportRow thi_row{"T.H.I.             ####.##", {"thi_f"}};

/// The report's layout.
inline constexpr const ReportRow* report_rows[] = {&thi_row};
inline constexpr ReportLayout report_layout{report_rows};

/// Works out the T.H.I. of temp_f (degrees F) at rel_humidity (percent) and reports it.
void report_temperature_humidity(Real temp_f, Real rel_humidity, StepTracker& steps, ReportLines& out);

}  // namespace skyreckon::temperature_humidity
