#include "standards/comfort.h"

#include <cmath>

#include "standards/units.h"

namespace skyreckon::standards {
namespace {

/// A figure in F brought to C, or the figure without a value as it is.
Figure in_celsius(const Figure& fahrenheit) {
  if (!fahrenheit.value) return fahrenheit;
  return known(celsius_from_fahrenheit(*fahrenheit.value), fahrenheit.note);
}

}  // namespace

Figure wind_chill_f(long double temp_f, long double wind_mph) {
  if (temp_f > wind_chill_warmest_f) return unknown(note::wind_chill_too_warm_f);
  if (wind_mph < wind_chill_lightest_mph) return unknown(note::wind_chill_too_calm_mph);
  const long double wind_power = std::pow(wind_mph, 0.16L);
  return known(35.74L + 0.6215L * temp_f - 35.75L * wind_power + 0.4275L * temp_f * wind_power);
}

Figure wind_chill_c(long double temp_c, long double wind_kmh) {
  if (temp_c > wind_chill_warmest_c) return unknown(note::wind_chill_too_warm_c);
  if (wind_kmh < wind_chill_lightest_kmh) return unknown(note::wind_chill_too_calm_kmh);
  const long double wind_power = std::pow(wind_kmh, 0.16L);
  return known(13.12L + 0.6215L * temp_c - 11.37L * wind_power + 0.3965L * temp_c * wind_power);
}

Figure heat_index_f(long double temp_f, long double rel_humidity) {
  if (!(rel_humidity >= 0 && rel_humidity <= 100)) return unknown(note::humidity_outside_percent);
  if (!(temp_f >= heat_index_coolest_f)) return unknown(note::heat_index_too_cool);
  if (temp_f > heat_index_hottest_air_f) return unknown(note::heat_index_air_beyond_chart);
  const long double t = temp_f;
  const long double rh = rel_humidity;
  const long double simple = 0.5L * (t + 61.0L + (t - 68.0L) * 1.2L + rh * 0.094L);
  if ((simple + t) / 2 < heat_index_regression_from_f) return known(simple);

  long double index = -42.379L + 2.04901523L * t + 10.14333127L * rh - 0.22475541L * t * rh -
                      0.00683783L * t * t - 0.05481717L * rh * rh + 0.00122874L * t * t * rh +
                      0.00085282L * t * rh * rh - 0.00000199L * t * t * rh * rh;
  if (rh < 13 && t >= 80 && t <= 112) {
    index -= (13 - rh) / 4 * std::sqrt((17 - std::fabs(t - 95)) / 17);
  } else if (rh > 85 && t >= 80 && t <= 87) {
    index += (rh - 85) / 10 * ((87 - t) / 5);
  }
  if (index >= heat_index_highest_f) return unknown(note::heat_index_beyond_chart);
  return known(index);
}

Figure heat_index_c(long double temp_c, long double rel_humidity) {
  return in_celsius(heat_index_f(fahrenheit_from_celsius(temp_c), rel_humidity));
}

Figure humidex_c(long double temp_c, long double dew_point_c) {
  if (!(temp_c >= humidex_coolest_c)) return unknown(note::humidex_too_cool);
  const long double dew_point_k = kelvin_from_celsius(dew_point_c);
  if (!(dew_point_k > 0)) return unknown(note::dew_point_below_absolute_zero);
  const long double vapour = 6.11L * std::exp(5417.7530L * (1 / 273.16L - 1 / dew_point_k));
  return known(temp_c + 0.5555L * (vapour - 10.0L));
}

Figure apparent_temperature_f(long double temp_f, long double rel_humidity, long double wind_mph) {
  if (temp_f <= wind_chill_warmest_f && wind_mph > wind_chill_lightest_mph) return wind_chill_f(temp_f, wind_mph);
  if (temp_f >= heat_index_coolest_f) return heat_index_f(temp_f, rel_humidity);
  return known(temp_f);
}

Figure apparent_temperature_c(long double temp_c, long double rel_humidity, long double wind_mph) {
  return in_celsius(apparent_temperature_f(fahrenheit_from_celsius(temp_c), rel_humidity, wind_mph));
}

}  // namespace skyreckon::standards
