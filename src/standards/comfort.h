#pragma once

#include <string_view>

#include "standards/figure.h"

// How the weather feels: the wind chill index of the US and Canadian weather services (2001),
// the heat index of the US National Weather Service, Environment Canada's humidex, and the
// apparent temperature that the NWS reports as "feels like".
namespace skyreckon::standards {

/// The warmest air and the lightest wind the 2001 wind chill index is defined for, in the
/// units of each of its forms.
inline constexpr long double wind_chill_warmest_f = 50.0L;
inline constexpr long double wind_chill_lightest_mph = 3.0L;
inline constexpr long double wind_chill_warmest_c = 10.0L;
inline constexpr long double wind_chill_lightest_kmh = 4.8L;

/// Where the heat index averaged with the temperature reaches this, degrees F, the NWS
/// replaces the simple formula by the Rothfusz regression.
inline constexpr long double heat_index_regression_from_f = 80.0L;
/// The coolest air the heat index is given for, degrees F: the first column of the NWS heat
/// index chart, below which MetPy masks it too.
inline constexpr long double heat_index_coolest_f = 80.0L;
/// The highest figure of the NWS heat index chart is 137 F: a heat index that rounds above it,
/// at or above 137.5 F, lies where the chart, drawn from Steadman's table, gives none, and so
/// does any heat index of air above 137 F (the regression is not valid beyond Steadman's data,
/// NWS Weather Prediction Center; in dry air it even falls as the air warms past 150 F).
inline constexpr long double heat_index_highest_f = 137.5L;
inline constexpr long double heat_index_hottest_air_f = 137.0L;

/// The coolest air Environment Canada gives a humidex for, degrees C (ECCC, historical climate
/// data glossary: hourly humidex values are shown only where the air is 20 C or warmer).
inline constexpr long double humidex_coolest_c = 20.0L;

namespace note {
inline constexpr std::string_view wind_chill_too_warm_f = "air above 50 F";
inline constexpr std::string_view wind_chill_too_calm_mph = "wind below 3 mph";
inline constexpr std::string_view wind_chill_too_warm_c = "air above 10 C";
inline constexpr std::string_view wind_chill_too_calm_kmh = "wind below 4.8 km/h";
inline constexpr std::string_view humidity_outside_percent = "relative humidity outside 0 to 100 %";
inline constexpr std::string_view heat_index_too_cool = "air below 80 F where the NWS chart starts";
inline constexpr std::string_view heat_index_beyond_chart = "heat index above 137 F beyond the NWS chart";
inline constexpr std::string_view heat_index_air_beyond_chart = "air above 137 F beyond the NWS chart";
inline constexpr std::string_view humidex_too_cool = "air below 20 C where Environment Canada gives no humidex";
inline constexpr std::string_view dew_point_below_absolute_zero = "a dew point not above 0 K";
}  // namespace note

/// The wind chill temperature index, degrees F, of air at t (F) in wind v (mph, at 10 m):
/// 35.74 + 0.6215 t - 35.75 v^0.16 + 0.4275 t v^0.16 (NWS and MSC, Osczevski and Bluestein,
/// 2001). Defined at or below 50 F and at or above 3 mph; empty outside.
Figure wind_chill_f(long double temp_f, long double wind_mph);

/// The same index in its metric form, C, of air at t (C) in wind v (km/h, at 10 m):
/// 13.12 + 0.6215 t - 11.37 v^0.16 + 0.3965 t v^0.16 (Environment Canada). Defined at or
/// below 10 C and at or above 4.8 km/h; empty outside.
Figure wind_chill_c(long double temp_c, long double wind_kmh);

/// The heat index, degrees F, of air at t (F) and relative humidity rh (percent), by the NWS
/// algorithm (NWS Weather Prediction Center; Rothfusz, 1990, NWS SR 90-23): Steadman's simple
/// formula 0.5 (t + 61 + 1.2 (t - 68) + 0.094 rh) first; where that averaged with t reaches
/// 80 F, the Rothfusz regression
///   -42.379 + 2.04901523 t + 10.14333127 rh - 0.22475541 t rh - 0.00683783 t^2
///   - 0.05481717 rh^2 + 0.00122874 t^2 rh + 0.00085282 t rh^2 - 0.00000199 t^2 rh^2,
/// less (13 - rh) / 4 sqrt((17 - |t - 95|) / 17) where rh is below 13 % and t is 80 to 112 F,
/// plus (rh - 85) / 10 (87 - t) / 5 where rh is above 85 % and t is 80 to 87 F.
/// Given as the NWS chart gives it: for air from 80 F (heat_index_coolest_f) to 137 F, and up
/// to a value that rounds to the chart's highest 137 F; empty outside, as for a humidity
/// outside 0 to 100 %.
Figure heat_index_f(long double temp_f, long double rel_humidity);

/// The same heat index in degrees C, of air at t (C): the NWS algorithm on t in F, its value
/// brought back to C, (HI - 32) 5 / 9, as MetPy works it; empty where heat_index_f is.
Figure heat_index_c(long double temp_c, long double rel_humidity);

/// Environment Canada's humidex (Masterton and Richardson, 1979) of air at t (C) with dew
/// point td (C): t + 0.5555 (e - 10), e = 6.11 exp(5417.7530 (1 / 273.16 - 1 / Td)) hPa, with
/// the dew point in kelvin as the service converts it, Td = td + 273.15, and the formula's own
/// 1 / 273.16. Given from an air temperature of 20 C (humidex_coolest_c); empty below it and
/// for a dew point not above 0 K.
Figure humidex_c(long double temp_c, long double dew_point_c);

/// The apparent temperature, degrees F, that the NWS reports as "feels like" (NWS Directive
/// 10-201, which MetPy's apparent_temperature follows; NOAA NCEI's apparent temperature
/// pages): the wind chill where it applies, at or below 50 F with a wind above 3 mph; the heat
/// index where it applies, from 80 F (empty where the heat index is); else the air temperature.
Figure apparent_temperature_f(long double temp_f, long double rel_humidity, long double wind_mph);

/// The same apparent temperature in degrees C, of air at t (C) in wind v (mph): the figure in
/// F brought to C, (AT - 32) 5 / 9.
Figure apparent_temperature_c(long double temp_c, long double rel_humidity, long double wind_mph);

}  // namespace skyreckon::standards
