#pragma once

#include <string_view>

#include "calculators/air_stability/air_stability_formulas.h"
#include "calculators/air_stability/sounding.h"
#include "core/program_location.h"
#include "core/real.h"
#include "report/report_lines.h"

// The air stability calculator without its screen: the rules of its scales, the conversions
// of its answers and its report, for the dialogue and for any caller that has the answers already.
namespace skyreckon::air_stability {

/// The rule of both scale questions: exactly 1 or 2.
bool is_one_or_two(Real scale);

/// The rule of the pressure scale question, which is its own step.
bool accept_pressure_scale(Real scale, StepTracker& steps);

/// A surface value typed in the temperature scale, held in Fahrenheit whatever the scale.
Real surface_value(Real typed, Real scale);

/// An upper-air value typed in the temperature scale, held in Celsius whatever the scale.
Real upper_air_value(Real typed, Real scale);

/// The mean sea-level pressure typed in the pressure scale, in millibars.
Real sea_level_pressure_in_millibars(Real typed, Real scale);

/// "ATMOSPHERIC STABILITY", each row as soon as its values are worked out, then the two verdicts.
void report_stability(const GasConstants& gas, const Sounding& sounding, StepTracker& steps, ReportLines& out);

/// The report's template rows, in their order.
namespace rows {
inline constexpr ReportRow temperature{"Temperature           ###.## C   ###.## F", {"report_temperature_c", "report_temperature_f"}};
inline constexpr ReportRow dew_point{"Dew Point             ###.## C   ###.## F", {"report_dew_point_c", "report_dew_point_f"}};
inline constexpr ReportRow sea_level_pressure{"Sea Level Pressure   ####.## mb   ##.## in",
                                              {"report_sea_level_pressure_mb", "report_sea_level_pressure_in"}};
inline constexpr ReportRow station_pressure{"Station Pressure     ####.## mb   ##.## in",
                                            {"station_pressure_mb", "station_pressure_in"}};
inline constexpr ReportRow mixing_ratio{"Mixing Ratio(ppt)      ##.## g/kg", {"mixing_ratio_g_kg"}};
inline constexpr ReportRow lcl_temperature{"Lcl Temperature       ###.## C   ###.## F",
                                           {"lcl_temperature_c", "lcl_temperature_f"}};
inline constexpr ReportRow lcl_pressure{"Lcl Pressure         ####.## mb   ##.## in", {"lcl_pressure_mb", "lcl_pressure_in"}};
inline constexpr ReportRow parcel_temperature{"Parcel Temperature    ###.## C   ###.## F",
                                              {"parcel_temperature_c", "parcel_temperature_f"}};
inline constexpr ReportRow lifted_index{"Lifted Index          ###.##", {"lifted_index"}};
inline constexpr ReportRow k_index{"K-Index               ###.##", {"k_index"}};
}  // namespace rows

/// The columns of the two verdicts, the Lifted Index's and then the K-Index's: each line, then
/// its category.
inline constexpr std::string_view verdict_columns[] = {"lifted_index_verdict", "lifted_index_class", "k_index_verdict",
                                                       "k_index_class"};
/// Where a verdict's line and its category go in a table.
struct VerdictColumns {
  std::string_view verdict;
  std::string_view category;
};
inline constexpr VerdictColumns lifted_index_columns{verdict_columns[0], verdict_columns[1]};
inline constexpr VerdictColumns k_index_columns{verdict_columns[2], verdict_columns[3]};

/// The report's layout.
inline constexpr const ReportRow* report_rows[] = {
    &rows::temperature,  &rows::dew_point,    &rows::sea_level_pressure, &rows::station_pressure,
    &rows::mixing_ratio, &rows::lcl_temperature, &rows::lcl_pressure,   &rows::parcel_temperature,
    &rows::lifted_index, &rows::k_index};
inline constexpr ReportLayout report_layout{report_rows, verdict_columns};

}  // namespace skyreckon::air_stability
