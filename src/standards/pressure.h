#pragma once

#include <string_view>

#include "standards/figure.h"
#include "standards/humidity.h"

// Pressure and density at a station: the reduction to sea level and back by the hypsometric
// equation, the altimeter setting of the US National Weather Service, and the density of moist
// air. Pressures in hectopascals (millibars), elevations in metres, temperatures in Celsius.
namespace skyreckon::standards {

/// Standard gravity, m/s2.
inline constexpr long double standard_gravity = 9.80665L;
/// The gas constant of dry air, J/(kg K).
inline constexpr long double dry_air_gas_constant = 287.05L;
/// The standard atmosphere's temperature lapse rate below 11 km, K per metre.
inline constexpr long double standard_lapse_rate = 0.0065L;

namespace note {
inline constexpr std::string_view column_below_absolute_zero = "a mean column temperature not above 0 K";
inline constexpr std::string_view below_absolute_zero = "a temperature not above 0 K";
inline constexpr std::string_view pressure_below_altimeter_offset = "a station pressure not above 0.3 hPa";
}  // namespace note

/// The mean temperature of the air column between the station and sea level, K: the outdoor
/// temperature (C) plus half the standard lapse over the station's height, t + 0.0065 z / 2.
long double mean_column_temperature_k(long double temp_c, long double elevation_m);

/// The station pressure reduced to sea level, hPa, by the hypsometric equation over a column
/// of the mean temperature Tm (mean_column_temperature_k): p exp(g z / (Rd Tm)), g = 9.80665,
/// Rd = 287.05 (WMO-No. 8, Volume I, chapter 3). Empty for a pressure or Tm not above zero.
Figure sea_level_pressure(long double station_pressure_hpa, long double elevation_m, long double temp_c);

/// The same reduction the other way, hPa: the station pressure under a sea-level pressure,
/// p0 exp(-g z / (Rd Tm)), with t the station's temperature.
Figure station_pressure(long double sea_level_pressure_hpa, long double elevation_m, long double temp_c);

/// The altimeter setting, hPa, by the NWS formula (Smithsonian Meteorological Tables, 1951),
/// from the station pressure p (hPa) and the station elevation H (m):
/// (p - 0.3) (1 + (1013.25^n 0.0065 / 288) H / (p - 0.3)^n)^(1/n), n = 0.190284.
/// Empty for a pressure not above 0.3 hPa.
Figure altimeter_setting(long double station_pressure_hpa, long double elevation_m);

/// The virtual temperature, K, of air at t (C) holding vapour at e in air at p (both hPa):
/// T / (1 - (e / p) (1 - 0.62198)), which is the guide's T (1 + r / 0.62198) / (1 + r) with
/// r = 0.62198 e / (p - e) (WMO-No. 8, Annex 4.B).
long double virtual_temperature_k(long double temp_c, long double vapour_pressure_hpa, long double pressure_hpa);

/// The same virtual temperature in degrees C, Tv - 273.15, of moist air at p (hPa) holding
/// vapour at e' (hPa). Empty for a pressure not above zero or a vapour pressure not below it.
Figure virtual_temperature_c(long double temp_c, long double vapour_pressure_hpa, long double pressure_hpa);

/// The density of moist air, g/m3, at p (hPa) and t (C) with vapour at e (hPa): the gas law
/// with the virtual temperature, 1000 * 100 p / (Rd Tv), Rd = 287.05 J/(kg K). In grams so
/// that two decimals resolve 1e-5 of it. Empty for a pressure not above zero.
Figure air_density_g_m3(long double pressure_hpa, long double temp_c, long double vapour_pressure_hpa);

}  // namespace skyreckon::standards
