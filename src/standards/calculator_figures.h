#pragma once

#include <array>
#include <optional>

#include "standards/figure.h"

// Today's figures for each calculator's readings, in the units the calculators hold them. Each
// calculator has a fixed list of columns, the same for every reading, and a function that
// gives one figure per column, in the columns' order.
namespace skyreckon::standards {

/// The figures of a list, each with its column.
template <std::size_t N>
using Figures = std::array<NamedFigure, N>;

// --- Windchill ------------------------------------------------------------------------------

struct WindchillReadings {
  long double air_temperature_f = 0;  ///< degrees Fahrenheit
  long double wind_speed_mph = 0;     ///< miles per hour
};

inline constexpr std::array windchill_columns{
    Column{"modern_windchill_f", "Wind chill index (2001)", "F"},
    Column{"modern_windchill_c", "Wind chill index (2001)", "C"},
};

/// The 2001 wind chill index in Fahrenheit from mph, and in its metric form from the same
/// reading in Celsius and km/h.
Figures<windchill_columns.size()> windchill_figures(const WindchillReadings& readings);

// --- Temperature humidity -------------------------------------------------------------------

struct TemperatureHumidityReadings {
  long double air_temperature_f = 0;  ///< degrees Fahrenheit
  long double relative_humidity = 0;  ///< percent
};

inline constexpr std::array temperature_humidity_columns{
    Column{"modern_heat_index_f", "Heat index (NWS)", "F"},
    Column{"modern_heat_index_c", "Heat index (NWS)", "C"},
    Column{"modern_humidex_c", "Humidex (Environment Canada)", "C"},
    Column{"modern_dew_point_f", "Dew point (WMO)", "F"},
    Column{"modern_dew_point_c", "Dew point (WMO)", "C"},
};

/// The NWS heat index in F and in C, the humidex from the dew point of the humidity, and that
/// dew point (WMO Magnus form) in F and in C.
Figures<temperature_humidity_columns.size()> temperature_humidity_figures(const TemperatureHumidityReadings& readings);

// --- Relative humidity ----------------------------------------------------------------------

struct RelativeHumidityReadings {
  long double air_temperature_c = 0;  ///< degrees Celsius
  long double dew_point_c = 0;        ///< degrees Celsius
};

inline constexpr std::array relative_humidity_columns{
    Column{"modern_relative_humidity_pct", "Relative humidity e/es (WMO)", "%"},
    Column{"modern_relative_humidity_ice_pct", "Relative humidity over ice (WMO)", "%"},
    Column{"modern_frost_point_c", "Frost point (WMO)", "C"},
    Column{"modern_vapour_pressure_mb", "Vapour pressure (WMO)", "mb"},
    Column{"modern_saturation_vapour_pressure_mb", "Saturation vapour pressure (WMO)", "mb"},
    Column{"modern_saturation_vapour_pressure_ice_mb", "Saturation vapour pressure over ice (WMO)", "mb"},
    Column{"modern_heat_index_f", "Heat index (NWS)", "F"},
    Column{"modern_heat_index_c", "Heat index (NWS)", "C"},
    Column{"modern_humidex_c", "Humidex (Environment Canada)", "C"},
};

/// The relative humidity over water; at or below 0 C the one over ice; the frost point of the
/// vapour where it lies at or below 0 C; the vapour pressure e_w(td) and the saturation vapour
/// pressures over water and, at or below 0 C, over ice, as pure phases (there is no pressure
/// to take the enhancement factor at); the heat index of that humidity in F and in C, and the
/// humidex of the dew point.
Figures<relative_humidity_columns.size()> relative_humidity_figures(const RelativeHumidityReadings& readings);

// --- Air properties -------------------------------------------------------------------------

/// Which humidity the air properties calculator was given.
enum class HumidityReading {
  relative_humidity,  ///< percent
  wet_bulb,           ///< degrees Celsius
};

struct AirPropertiesReadings {
  long double elevation_m = 0;            ///< station elevation, metres
  long double outdoor_temperature_c = 0;  ///< degrees Celsius
  long double wind_speed_mph = 0;         ///< miles per hour
  long double station_pressure_mb = 0;    ///< as indicated, millibars
  HumidityReading humidity_reading = HumidityReading::relative_humidity;
  long double humidity = 0;  ///< percent, or degrees Celsius, as humidity_reading says
  /// Whether the psychrometer's bulb is iced: absent, iced below 0 C; true, iced; false, of
  /// water (supercooled below 0 C). For a wet bulb entered and for one worked out alike.
  std::optional<bool> wet_bulb_iced = std::nullopt;
};

inline constexpr std::array air_properties_columns{
    Column{"modern_dew_point_c", "Dew point (WMO)", "C"},
    Column{"modern_frost_point_c", "Frost point (WMO)", "C"},
    Column{"modern_wet_bulb_c", "Wet bulb (WMO psychrometer)", "C"},
    Column{"modern_windchill_f", "Wind chill index (2001)", "F"},
    Column{"modern_windchill_c", "Wind chill index (2001)", "C"},
    Column{"modern_sea_level_pressure_mb", "Sea-level pressure (hypsometric)", "mb"},
    Column{"modern_altimeter_mb", "Altimeter setting (NWS)", "mb"},
    Column{"modern_vapour_pressure_moist_mb", "Vapour pressure of moist air (WMO)", "mb"},
    Column{"modern_saturation_vapour_pressure_moist_mb", "Saturation vapour pressure, moist air (WMO)", "mb"},
    Column{"modern_relative_humidity_pct", "Relative humidity e/es (WMO)", "%"},
    Column{"modern_mixing_ratio_g_kg", "Mixing ratio (WMO)", "g/kg"},
    Column{"modern_heat_index_f", "Heat index (NWS)", "F"},
    Column{"modern_heat_index_c", "Heat index (NWS)", "C"},
    Column{"modern_humidex_c", "Humidex (Environment Canada)", "C"},
    Column{"modern_apparent_temperature_f", "Apparent temperature (NWS feels like)", "F"},
    Column{"modern_apparent_temperature_c", "Apparent temperature (NWS feels like)", "C"},
    Column{"modern_condensation_level_m", "Condensation level (Bolton)", "m"},
    Column{"modern_virtual_temperature_c", "Virtual temperature (WMO)", "C"},
    Column{"modern_theta_e_k", "Equivalent potential temperature (Bolton)", "K"},
    Column{"modern_air_density_g_m3", "Air density (virtual temperature)", "g/m3"},
};

/// From the outdoor temperature, the station pressure and the humidity: the dew point, the
/// frost point, the wet bulb and the relative humidity (the one entered is given back as it
/// is; a wet bulb iced or of water as wet_bulb_iced says, its form in the note below 0 C), the
/// windchill, the sea-level pressure and the altimeter setting, the vapour pressure and the
/// saturation vapour pressure of the moist air at the station pressure (f(p) times the pure
/// phase's), its mixing ratio, the heat index, the humidex and the apparent temperature, the
/// height of the condensation level (Bolton's temperature, risen to dry-adiabatically,
/// cp / g metres per kelvin), the virtual and the equivalent potential temperatures, and the
/// density of the moist air at the station pressure.
Figures<air_properties_columns.size()> air_properties_figures(const AirPropertiesReadings& readings);

// --- Air stability --------------------------------------------------------------------------

struct AirStabilityReadings {
  long double elevation_m = 0;            ///< station elevation, metres
  long double surface_temperature_c = 0;  ///< degrees Celsius
  long double surface_dew_point_c = 0;    ///< degrees Celsius
  long double temperature_850_c = 0;      ///< degrees Celsius
  long double dew_point_850_c = 0;        ///< degrees Celsius
  long double temperature_500_c = 0;      ///< degrees Celsius
  long double sea_level_pressure_mb = 0;  ///< mean sea-level pressure, millibars
};

inline constexpr std::array air_stability_columns{
    Column{"modern_station_pressure_mb", "Station pressure (hypsometric)", "mb"},
    Column{"modern_virtual_temperature_c", "Virtual temperature (WMO)", "C"},
    Column{"modern_theta_e_k", "Equivalent potential temperature (Bolton)", "K"},
    Column{"modern_lcl_temperature_c", "Condensation level temperature (Bolton)", "C"},
    Column{"modern_lcl_pressure_mb", "Condensation level pressure (Bolton)", "mb"},
    Column{"modern_parcel_temperature_c", "Parcel at 500 mb (Bolton)", "C"},
    Column{"modern_lifted_index", "Lifted Index", ""},
    Column{"modern_lifted_index_virtual", "Lifted Index, virtual temperature", ""},
    Column{"modern_showalter_index", "Showalter Index", ""},
    Column{"modern_total_totals", "Total Totals Index", ""},
};

/// The station pressure under the sea-level pressure (the hypsometric equation with the surface
/// temperature and half the standard lapse over the height), the surface air's virtual
/// temperature (its vapour f(p) e_w(td) at the station pressure) and equivalent potential
/// temperature (Bolton, eq. 43), the surface parcel's condensation
/// level and its temperature at 500 mb, the lifted index plain and with the virtual-temperature
/// correction, the Showalter and the Total Totals indices. The 700 mb values feed only the
/// K-Index, which the calculator already works out as it is defined today.
Figures<air_stability_columns.size()> air_stability_figures(const AirStabilityReadings& readings);

}  // namespace skyreckon::standards
