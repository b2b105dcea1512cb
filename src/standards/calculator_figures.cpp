#include "standards/calculator_figures.h"

#include "standards/comfort.h"
#include "standards/humidity.h"
#include "standards/pressure.h"
#include "standards/stability.h"
#include "standards/units.h"

namespace skyreckon::standards {
namespace {

/// Each figure with its column, in the columns' order.
template <std::size_t N>
Figures<N> named(const std::array<Column, N>& columns, const std::array<Figure, N>& figures) {
  Figures<N> list;
  for (std::size_t i = 0; i < N; ++i) list[i] = NamedFigure{columns[i], figures[i]};
  return list;
}

/// A figure of a figure's value, or the figure without a value as it is.
template <class Of>
Figure of_value(const Figure& figure, Of of) {
  if (!figure.value) return figure;
  return of(*figure.value);
}

/// The air's vapour as the humidity reading gives it, and the psychrometer's bulb: its
/// pressure as a pure phase e and in the moist air at the station pressure, e' = f(p) e. For
/// a relative humidity, e = rh / 100 e_w(t) and the bulb is the one that reads e'; for a wet
/// bulb, the bulb as entered, the e' it reads and e = e' / f(p).
struct Vapour {
  Figure pure;
  Figure moist;
  Figure wet_bulb;
};

Vapour vapour_of(const AirPropertiesReadings& in) {
  const long double temp_c = in.outdoor_temperature_c;
  const long double pressure = in.station_pressure_mb;
  if (in.humidity_reading == HumidityReading::wet_bulb) {
    const long double wet_c = in.humidity;
    const Figure moist = vapour_pressure_of_psychrometer(temp_c, wet_c, pressure, in.wet_bulb_iced);
    return {of_value(moist, [&](long double vapour) { return known(vapour / enhancement_factor(pressure)); }), moist,
            known(wet_c, wet_bulb_form(wet_c, wet_bulb_is_iced(wet_c, in.wet_bulb_iced)))};
  }
  const Figure pure =
      of_value(saturation_vapour_pressure_water(temp_c), [&](long double saturation) { return known(in.humidity / 100 * saturation); });
  const Figure moist = of_value(pure, [&](long double vapour) { return moist_air_vapour_pressure_hpa(vapour, pressure); });
  const Figure wet = of_value(moist, [&](long double vapour) {
    return wet_bulb_of_psychrometer(temp_c, vapour, pressure, in.wet_bulb_iced).figure;
  });
  return {pure, moist, wet};
}

/// The height of the condensation level above the station, m: the dry adiabat from t up to
/// Bolton's condensation temperature, (t - TL) cp / g.
Figure condensation_height_m(long double temp_c, const Figure& dew_point) {
  return of_value(dew_point, [&](long double dew_c) {
    return of_value(lcl_temperature(temp_c, dew_c), [&](long double lcl_c) {
      return known((temp_c - lcl_c) * bolton_specific_heat / standard_gravity);
    });
  });
}

}  // namespace

Figures<windchill_columns.size()> windchill_figures(const WindchillReadings& readings) {
  const long double temp_f = readings.air_temperature_f;
  const long double wind_mph = readings.wind_speed_mph;
  return named(windchill_columns, {wind_chill_f(temp_f, wind_mph),
                                   wind_chill_c(celsius_from_fahrenheit(temp_f), kmh_from_mph(wind_mph))});
}

Figures<temperature_humidity_columns.size()> temperature_humidity_figures(const TemperatureHumidityReadings& readings) {
  const long double temp_f = readings.air_temperature_f;
  const long double temp_c = celsius_from_fahrenheit(temp_f);
  const long double rel_humidity = readings.relative_humidity;
  const Figure dew_point = dew_point_of_humidity_c(temp_c, rel_humidity);
  return named(temperature_humidity_columns,
               {heat_index_f(temp_f, rel_humidity), heat_index_c(temp_c, rel_humidity),
                of_value(dew_point, [&](long double dew_c) { return humidex_c(temp_c, dew_c); }),
                dew_point_of_humidity_f(temp_f, rel_humidity), dew_point});
}

Figures<relative_humidity_columns.size()> relative_humidity_figures(const RelativeHumidityReadings& readings) {
  const long double temp_c = readings.air_temperature_c;
  const long double dew_c = readings.dew_point_c;
  const Figure rel_humidity = relative_humidity(temp_c, dew_c);
  const auto heat_index_in = [&](Figure (*index)(long double, long double), long double temp) {
    return of_value(rel_humidity, [&](long double rh) { return index(temp, rh); });
  };
  return named(relative_humidity_columns,
               {rel_humidity, relative_humidity_over_ice(temp_c, dew_c), frost_point_of_dew_point(dew_c),
                vapour_pressure_hpa(dew_c), saturation_vapour_pressure_water(temp_c), saturation_vapour_pressure_ice(temp_c),
                heat_index_in(heat_index_f, fahrenheit_from_celsius(temp_c)), heat_index_in(heat_index_c, temp_c),
                humidex_c(temp_c, dew_c)});
}

Figures<air_properties_columns.size()> air_properties_figures(const AirPropertiesReadings& readings) {
  const long double temp_c = readings.outdoor_temperature_c;
  const long double temp_f = fahrenheit_from_celsius(temp_c);
  const long double pressure = readings.station_pressure_mb;
  const long double wind_mph = readings.wind_speed_mph;
  const Vapour vapour = vapour_of(readings);
  const Figure& pure = vapour.pure;
  const Figure& moist = vapour.moist;
  const Figure dew_point = of_value(pure, dew_point_of);
  const Figure pure_saturation = saturation_vapour_pressure_water(temp_c);
  const Figure saturation = of_value(pure_saturation, [&](long double saturated) {
    return moist_air_vapour_pressure_hpa(saturated, pressure);
  });
  // The relative humidity entered stands as it is; else e / e_w(t), which is e' / e'_w.
  const Figure rel_humidity =
      readings.humidity_reading == HumidityReading::relative_humidity
          ? known(readings.humidity)
          : of_value(pure, [&](long double pure_vapour) {
              return of_value(pure_saturation, [&](long double saturated) { return known(100 * pure_vapour / saturated); });
            });
  const auto with_humidity = [&](Figure (*index)(long double, long double), long double temp) {
    return of_value(rel_humidity, [&](long double rh) { return index(temp, rh); });
  };
  const auto apparent = [&](Figure (*index)(long double, long double, long double), long double temp) {
    return of_value(rel_humidity, [&](long double rh) { return index(temp, rh, wind_mph); });
  };
  const Figure virtual_temp =
      of_value(moist, [&](long double vapour) { return virtual_temperature_c(temp_c, vapour, pressure); });

  return named(air_properties_columns,
               {dew_point, of_value(pure, frost_point_of), vapour.wet_bulb, wind_chill_f(temp_f, wind_mph),
                wind_chill_c(temp_c, kmh_from_mph(wind_mph)), sea_level_pressure(pressure, readings.elevation_m, temp_c),
                altimeter_setting(pressure, readings.elevation_m), moist, saturation, rel_humidity,
                of_value(moist, [&](long double vapour) { return mixing_ratio_g_kg(vapour, pressure); }),
                with_humidity(heat_index_f, temp_f), with_humidity(heat_index_c, temp_c),
                of_value(dew_point, [&](long double dew_c) { return humidex_c(temp_c, dew_c); }),
                apparent(apparent_temperature_f, temp_f), apparent(apparent_temperature_c, temp_c),
                condensation_height_m(temp_c, dew_point), virtual_temp,
                of_value(dew_point,
                         [&](long double dew_c) { return equivalent_potential_temperature_k(temp_c, dew_c, pressure); }),
                of_value(moist, [&](long double vapour) { return air_density_g_m3(pressure, temp_c, vapour); })});
}

Figures<air_stability_columns.size()> air_stability_figures(const AirStabilityReadings& readings) {
  const long double temp_c = readings.surface_temperature_c;
  const long double dew_c = readings.surface_dew_point_c;
  const long double temp_500 = readings.temperature_500_c;
  const Figure pressure = station_pressure(readings.sea_level_pressure_mb, readings.elevation_m, temp_c);

  Figure lcl_p = pressure;
  Figure parcel = pressure;
  Figure lifted = pressure;
  Figure lifted_virtual = pressure;
  Figure virtual_temp = pressure;
  Figure theta_e = pressure;
  if (pressure.value) {
    const long double station = *pressure.value;
    lcl_p = lcl_pressure(temp_c, dew_c, station);
    const LiftedParcel surface_parcel = lifted_parcel(temp_c, dew_c, station, 500);
    parcel = surface_parcel.temperature_c.figure;
    lifted = lifted_index(temp_500, surface_parcel);
    lifted_virtual = lifted_index_virtual(temp_500, surface_parcel);
    virtual_temp = of_value(vapour_pressure_hpa(dew_c), [&](long double vapour) {
      return of_value(moist_air_vapour_pressure_hpa(vapour, station),
                      [&](long double moist) { return virtual_temperature_c(temp_c, moist, station); });
    });
    theta_e = equivalent_potential_temperature_k(temp_c, dew_c, station);
  }
  return named(air_stability_columns,
               {pressure, virtual_temp, theta_e, lcl_temperature(temp_c, dew_c), lcl_p, parcel, lifted, lifted_virtual,
                showalter_index(readings.temperature_850_c, readings.dew_point_850_c, temp_500),
                known(total_totals(readings.temperature_850_c, readings.dew_point_850_c, temp_500))});
}

}  // namespace skyreckon::standards
