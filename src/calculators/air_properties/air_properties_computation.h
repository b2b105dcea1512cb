#pragma once

#include <string_view>

#include "calculators/air_properties/air_quantities.h"
#include "calculators/common/speed_refusal.h"
#include "calculators/common/unit_answers.h"
#include "core/program_location.h"
#include "core/real.h"
#include "report/report_lines.h"

// The air properties calculator without its screen: the rules of its four question blocks, the
// values worked out between them, the computation and the report, for the dialogue and for any
// caller that has the answers already. Each works on the run's quantities in their working units.
namespace skyreckon::air_properties {

/// The standard atmosphere at the station's elevation, worked out once the elevation is known.
void set_standard_atmosphere(AirQuantities& air, StepTracker& steps);

/// The rule of the temperature block: exactly 1 is Fahrenheit, converted to Celsius, exactly 2
/// Celsius; any other choice (0, 3, a fraction) asks the whole block again.
bool accept_temperatures(UnitAnswers& answers, StepTracker& steps);

/// Takes the accepted outdoor and indoor temperatures (Celsius) in kelvin, and works out the
/// saturation vapour pressure and mixing ratio outdoors, at the standard pressure, before the
/// station pressure is asked.
void take_temperatures(const UnitAnswers& answers, AirQuantities& air, StepTracker& steps);

/// The rule of the wind block: exactly 2 is km/h, exactly 3 knots, above 3 asks again, anything
/// else (1, 0, a negative, a fraction) is miles per hour. A negative speed asks again once
/// converted (negative_speed_refusal).
bool accept_wind(UnitAnswers& answers, StepTracker& steps);

/// The rule of the station pressure block: exactly 1 is inches, above 2 asks again, anything
/// else (2, 0, a negative, a fraction) is millibars. A negative pressure asks again; 0 is taken.
bool accept_station_pressure(UnitAnswers& answers, StepTracker& steps);
/// Why accept_station_pressure refuses a pressure given in one of its units.
inline constexpr std::string_view station_pressure_refusal = "a station pressure must not be negative";

/// The rule of the humidity block, which also takes the reading: exactly 1 is a relative
/// humidity, which gives the mixing ratio and the vapour pressure; 2 a wet bulb in Fahrenheit,
/// converted and then taken as Celsius; every other choice up to 3 (3, 0, negatives, fractions)
/// a wet bulb in Celsius, which gives the vapour pressure; above 3 asks again.
bool accept_humidity_reading(UnitAnswers& answers, AirQuantities& air, StepTracker& steps);

/// The mixing ratio, relative humidity, dew point, condensation level, wet bulb (unless one
/// was entered), virtual temperature and densities, from the vapour pressure and the
/// standard pressure.
void compute_air_properties(AirQuantities& air, StepTracker& steps);

/// "Prevailing Air Properties", each row as soon as its values are worked out: converts the
/// temperatures in place and works out the windchill, the sea-level pressure, the humiture
/// and the T.H.I. on the way.
void report_air_properties(AirQuantities& air, StepTracker& steps, ReportLines& out);

/// The report's template rows, in their order.
namespace rows {
inline constexpr ReportRow temperature{"Temperature        ####.## F        ###.## C", {"report_temperature_f", "report_temperature_c"}};
inline constexpr ReportRow indoor{"Indoor Temp.       ####.## F        ###.## C", {"report_indoor_temperature_f", "report_indoor_temperature_c"}};
inline constexpr ReportRow dew_point{"Dew Point          ####.## F        ###.## C", {"dew_point_f", "dew_point_c"}};
inline constexpr ReportRow wet_bulb{"Wet-bulb temp.     ####.## F        ###.## C", {"report_wet_bulb_f", "report_wet_bulb_c"}};
inline constexpr ReportRow windchill{"Windchill          ####.## F       ####.## C", {"windchill_f", "windchill_c"}};
inline constexpr ReportRow wind{"Wind speed          ###.## mph     ####.## km/h     ####.## Kts",
                                {"report_wind_mph", "report_wind_kmh", "report_wind_kt"}};
inline constexpr ReportRow station_pressure{"Ind. Stat. Press.    ##.## in      ####.## mb",
                                            {"report_station_pressure_in", "report_station_pressure_mb"}};
inline constexpr ReportRow sea_level_pressure{"Sea-level pressure   ##.## in      ####.## mb",
                                              {"sea_level_pressure_in", "sea_level_pressure_mb"}};
inline constexpr ReportRow vapour_pressure{"Vapor pressure(in.)  ##.## prev      ##.## sat",
                                           {"vapour_pressure_in", "saturation_vapour_pressure_in"}};
inline constexpr ReportRow mixing_ratio{"Mixing ratio(ppt)    ##.## prev      ##.## sat",
                                        {"mixing_ratio_g_kg", "saturation_mixing_ratio_g_kg"}};
inline constexpr ReportRow relative_humidity{"Relative humidity   ###.## (percent)", {"report_relative_humidity_pct"}};
inline constexpr ReportRow thi{"T.H.I.             ####.##", {"thi_f"}};
inline constexpr ReportRow humiture{"Humiture           ####.## F        ###.## C", {"humiture_f", "humiture_c"}};
inline constexpr ReportRow condensation_level{"Cond. level       #####.## (ft)   #####.## (m)",
                                              {"condensation_level_ft", "condensation_level_m"}};
inline constexpr ReportRow air_density{"Air density                          ##.## (kg/cu m)", {"air_density_kg_m3"}};
inline constexpr ReportRow vapour_density{"Water Vapor Density                  ##.## (kg/cu m)",
                                          {"vapour_density_kg_m3"}};
}  // namespace rows

/// The column of the notice that the air is supersaturated.
inline constexpr std::string_view supersaturated_column[] = {"supersaturated"};

/// The report's layout.
inline constexpr const ReportRow* report_rows[] = {
    &rows::temperature,        &rows::indoor,          &rows::dew_point,      &rows::wet_bulb,
    &rows::windchill,          &rows::wind,            &rows::station_pressure, &rows::sea_level_pressure,
    &rows::vapour_pressure,    &rows::mixing_ratio,    &rows::relative_humidity, &rows::thi,
    &rows::humiture,           &rows::condensation_level, &rows::air_density,  &rows::vapour_density};
inline constexpr ReportLayout report_layout{report_rows, supersaturated_column};

}  // namespace skyreckon::air_properties
