#include "standards/pressure.h"

#include <cmath>

#include "standards/units.h"

namespace skyreckon::standards {

long double mean_column_temperature_k(long double temp_c, long double elevation_m) {
  return kelvin_from_celsius(temp_c) + standard_lapse_rate * elevation_m / 2;
}

Figure sea_level_pressure(long double station_pressure_hpa, long double elevation_m, long double temp_c) {
  if (!(station_pressure_hpa > 0)) return unknown(note::no_pressure);
  const long double column = mean_column_temperature_k(temp_c, elevation_m);
  if (!(column > 0)) return unknown(note::column_below_absolute_zero);
  return known(station_pressure_hpa * std::exp(standard_gravity * elevation_m / (dry_air_gas_constant * column)));
}

Figure station_pressure(long double sea_level_pressure_hpa, long double elevation_m, long double temp_c) {
  if (!(sea_level_pressure_hpa > 0)) return unknown(note::no_pressure);
  const long double column = mean_column_temperature_k(temp_c, elevation_m);
  if (!(column > 0)) return unknown(note::column_below_absolute_zero);
  return known(sea_level_pressure_hpa * std::exp(-standard_gravity * elevation_m / (dry_air_gas_constant * column)));
}

Figure altimeter_setting(long double station_pressure_hpa, long double elevation_m) {
  constexpr long double offset_hpa = 0.3L;
  constexpr long double exponent = 0.190284L;
  constexpr long double sea_level_hpa = 1013.25L;
  constexpr long double sea_level_k = 288.0L;
  const long double pressure = station_pressure_hpa - offset_hpa;
  if (!(pressure > 0)) return unknown(note::pressure_below_altimeter_offset);
  const long double factor =
      1 + std::pow(sea_level_hpa, exponent) * standard_lapse_rate / sea_level_k * elevation_m / std::pow(pressure, exponent);
  return known(pressure * std::pow(factor, 1 / exponent));
}

long double virtual_temperature_k(long double temp_c, long double vapour_pressure_hpa, long double pressure_hpa) {
  return kelvin_from_celsius(temp_c) / (1 - vapour_pressure_hpa / pressure_hpa * (1 - molar_mass_ratio));
}

Figure virtual_temperature_c(long double temp_c, long double vapour_pressure_hpa, long double pressure_hpa) {
  if (!(pressure_hpa > 0)) return unknown(note::no_pressure);
  if (!(vapour_pressure_hpa < pressure_hpa)) return unknown(note::vapour_above_pressure);
  return known(celsius_from_kelvin(virtual_temperature_k(temp_c, vapour_pressure_hpa, pressure_hpa)));
}

Figure air_density_g_m3(long double pressure_hpa, long double temp_c, long double vapour_pressure_hpa) {
  if (!(pressure_hpa > 0)) return unknown(note::no_pressure);
  const long double virtual_temp = virtual_temperature_k(temp_c, vapour_pressure_hpa, pressure_hpa);
  if (!(virtual_temp > 0)) return unknown(note::below_absolute_zero);
  return known(1000.0L * 100.0L * pressure_hpa / (dry_air_gas_constant * virtual_temp));
}

}  // namespace skyreckon::standards
