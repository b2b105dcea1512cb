#include "calculators/air_properties/air_properties_computation.h"
#include "calculators/air_properties/air_properties_formulas.h"
#include "calculators/air_properties/air_properties_steps.h"
#include "calculators/temperature_humidity/temperature_humidity_formulas.h"
#include "calculators/windchill/windchill_formulas.h"

namespace skyreckon::air_properties {

void report_air_properties(AirQuantities& air, StepTracker& steps, ReportLines& out) {
  steps.begin_step(Step::clear_for_report);
  out.begin_page();
  steps.begin_step(Step::heading);
  out.text("Prevailing Air Properties");
  out.text("");
  steps.begin_step(Step::supersaturation);
  const bool supersaturated = air.vapour_pressure > air.sat_vapour_pressure;
  out.flag(supersaturated_column[0], "State is supersaturated", supersaturated);
  if (supersaturated) out.text("");

  // The temperatures are converted in place as the lines need them; nothing reads the
  // kelvin values afterwards but the sea-level reduction, which takes the indoor one.
  steps.begin_step(Step::temperature);
  air.outdoor_temp = celsius_from_kelvin(air.outdoor_temp);
  const Real temp_f = fahrenheit_from_celsius(air.outdoor_temp);
  steps.begin_step(Step::temperature_line);
  out.row(rows::temperature, {temp_f, air.outdoor_temp});
  steps.begin_step(Step::windchill);
  const Real windchill_temp = windchill::windchill_temperature(temp_f, air.wind_speed);

  steps.begin_step(Step::indoor_temperature);
  air.indoor_temp = celsius_from_kelvin(air.indoor_temp);
  air.indoor_temp = fahrenheit_from_celsius(air.indoor_temp);
  steps.begin_step(Step::indoor_line);
  out.row(rows::indoor, {air.indoor_temp, celsius_from_fahrenheit(air.indoor_temp)});
  steps.begin_step(Step::indoor_in_kelvin);
  air.indoor_temp = celsius_from_fahrenheit(air.indoor_temp);
  air.indoor_temp = kelvin_from_celsius(air.indoor_temp);

  steps.begin_step(Step::dew_point_line);
  air.dew_point = celsius_from_kelvin(air.dew_point);
  Real in_fahrenheit = fahrenheit_from_celsius(air.dew_point);
  out.row(rows::dew_point, {in_fahrenheit, air.dew_point});
  steps.begin_step(Step::wet_bulb_line);
  air.wet_bulb = celsius_from_kelvin(air.wet_bulb);
  in_fahrenheit = fahrenheit_from_celsius(air.wet_bulb);
  out.row(rows::wet_bulb, {in_fahrenheit, air.wet_bulb});

  steps.begin_step(Step::wind_lines);
  out.row(rows::windchill, {windchill_temp, celsius_from_fahrenheit(windchill_temp)});
  out.row(rows::wind, {air.wind_speed, kmh_from_mph(air.wind_speed), knots_from_mph(air.wind_speed)});

  // Reduced to sea level with the indoor temperature, in kelvin again by now.
  steps.begin_step(Step::sea_level_pressure);
  const Real elevation_ft = feet_from_metres(air.elevation);
  const Real log_station_pressure = common_log_of(air.station_pressure);
  const Real sea_level_pressure = sea_level_pressure_of(elevation_ft, air.indoor_temp, log_station_pressure);

  steps.begin_step(Step::pressure_lines);
  out.row(rows::station_pressure, {inches_from_millibars(air.station_pressure), air.station_pressure});
  out.row(rows::sea_level_pressure, {inches_from_millibars(sea_level_pressure), sea_level_pressure});
  out.row(rows::vapour_pressure, {inches_from_millibars(air.vapour_pressure), inches_from_millibars(air.sat_vapour_pressure)});

  steps.begin_step(Step::humiture);
  const Real humiture_temp = humiture_of(air.vapour_pressure, temp_f);
  steps.begin_step(Step::moisture_lines);
  out.row(rows::mixing_ratio, {air.mixing_ratio, air.sat_mixing_ratio});
  out.row(rows::relative_humidity, {air.rel_humidity});

  steps.begin_step(Step::thi);
  const Real thi = temperature_humidity::temperature_humidity_index(temp_f, air.rel_humidity);
  steps.begin_step(Step::closing_lines);
  out.row(rows::thi, {thi});
  out.row(rows::humiture, {humiture_temp, celsius_from_fahrenheit(humiture_temp)});
  out.row(rows::condensation_level, {air.condensation_level, metres_from_feet(air.condensation_level)});
  out.row(rows::air_density, {air.air_density});
  out.row(rows::vapour_density, {air.vapour_density});
}

}  // namespace skyreckon::air_properties
