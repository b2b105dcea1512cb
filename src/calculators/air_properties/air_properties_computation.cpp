#include "calculators/air_properties/air_properties.h"
#include "calculators/air_properties/air_properties_stages.h"
#include "calculators/air_properties/wet_bulb.h"
#include "calculators/relative_humidity/relative_humidity_formulas.h"

namespace skyreckon::air_properties {

void compute_air_properties(ProgramSteps& steps, AirQuantities& air) {
  // Every formula takes the standard pressure at the station, not the station pressure typed.
  steps.begin_step_or_break(Step::mixing_ratio);
  air.mixing_ratio = relative_humidity::mixing_ratio(air.vapour_pressure, air.std_pressure);
  steps.begin_step_or_break(Step::relative_humidity);
  air.rel_humidity = relative_humidity::relative_humidity_percent(air.mixing_ratio, air.sat_mixing_ratio);
  steps.begin_step_or_break(Step::dew_point);
  air.dew_point = dew_point_of(air.vapour_pressure);
  steps.begin_step_or_break(Step::condensation_level);
  air.condensation_level = condensation_level_of(air.outdoor_temp, air.dew_point);
  steps.begin_step_or_break(Step::wet_bulb);
  if (air.wet_bulb == wet_bulb_not_entered) {
    air.wet_bulb = compute_wet_bulb({air.dew_point, air.outdoor_temp, air.std_pressure, air.vapour_pressure});
  }
  steps.begin_step_or_break(Step::virtual_temperature);
  air.virtual_temp = virtual_temperature_of(air.mixing_ratio, air.outdoor_temp);
  steps.begin_step_or_break(Step::air_density);
  air.air_density = air_density_of(air.std_pressure, air.virtual_temp);
  steps.begin_step_or_break(Step::vapour_density);
  air.vapour_density = vapour_density_of(air.air_density, air.mixing_ratio);
}

}  // namespace skyreckon::air_properties
