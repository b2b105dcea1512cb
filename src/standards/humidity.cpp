#include "standards/humidity.h"

#include <cmath>

#include "standards/bisection.h"
#include "standards/units.h"

namespace skyreckon::standards {
namespace {

/// The Magnus form 6.112 exp(a t / (b + t)).
long double magnus(long double temp_c, long double coefficient, long double offset_c) {
  return magnus_factor_hpa * std::exp(coefficient * temp_c / (offset_c + temp_c));
}

/// The Magnus form inverted: b ln(e / 6.112) / (a - ln(e / 6.112)).
long double inverse_magnus(long double vapour_pressure_hpa, long double coefficient, long double offset_c) {
  const long double log_ratio = std::log(vapour_pressure_hpa / magnus_factor_hpa);
  return offset_c * log_ratio / (coefficient - log_ratio);
}

}  // namespace

Figure saturation_vapour_pressure_water(long double temp_c) {
  if (temp_c < magnus_water_lowest_c) return unknown(note::below_water_range);
  if (temp_c > magnus_water_highest_c) return unknown(note::above_water_range);
  return known(magnus(temp_c, magnus_water_coefficient, magnus_water_offset_c));
}

Figure saturation_vapour_pressure_ice(long double temp_c) {
  if (temp_c < magnus_ice_lowest_c) return unknown(note::below_ice_range);
  if (temp_c > magnus_ice_highest_c) return unknown(note::above_freezing);
  return known(magnus(temp_c, magnus_ice_coefficient, magnus_ice_offset_c));
}

long double enhancement_factor(long double pressure_hpa) {
  return 1.0016L + 3.15e-6L * pressure_hpa - 0.074L / pressure_hpa;
}

Figure dew_point_of(long double vapour_pressure_hpa) {
  if (!(vapour_pressure_hpa > 0)) return unknown(note::no_vapour);
  const long double dew_point = inverse_magnus(vapour_pressure_hpa, magnus_water_coefficient, magnus_water_offset_c);
  // The inverse rises with e and runs to infinity at ln(e / 6.112) = 17.62; past that it has
  // no root, and every such e lies far above the range.
  if (std::log(vapour_pressure_hpa / magnus_factor_hpa) >= magnus_water_coefficient || dew_point > magnus_water_highest_c) {
    return unknown(note::above_water_range);
  }
  if (dew_point < magnus_water_lowest_c) return unknown(note::below_water_range);
  return known(dew_point);
}

Figure frost_point_of(long double vapour_pressure_hpa) {
  if (!(vapour_pressure_hpa > 0)) return unknown(note::no_vapour);
  const long double frost_point = inverse_magnus(vapour_pressure_hpa, magnus_ice_coefficient, magnus_ice_offset_c);
  if (std::log(vapour_pressure_hpa / magnus_factor_hpa) >= magnus_ice_coefficient || frost_point > magnus_ice_highest_c) {
    return unknown(note::above_freezing);
  }
  if (frost_point < magnus_ice_lowest_c) return unknown(note::below_ice_range);
  return known(frost_point);
}

Figure relative_humidity(long double temp_c, long double dew_point_c) {
  const Figure saturation = saturation_vapour_pressure_water(temp_c);
  if (!saturation.value) return saturation;
  const Figure vapour = saturation_vapour_pressure_water(dew_point_c);
  if (!vapour.value) return vapour;
  return known(100.0L * *vapour.value / *saturation.value);
}

Figure relative_humidity_over_ice(long double temp_c, long double dew_point_c) {
  const Figure saturation = saturation_vapour_pressure_ice(temp_c);
  if (!saturation.value) return saturation;
  const Figure vapour = saturation_vapour_pressure_water(dew_point_c);
  if (!vapour.value) return vapour;
  return known(100.0L * *vapour.value / *saturation.value);
}

Figure frost_point_of_dew_point(long double dew_point_c) {
  const Figure vapour = saturation_vapour_pressure_water(dew_point_c);
  if (!vapour.value) return vapour;
  return frost_point_of(*vapour.value);
}

Figure vapour_pressure_hpa(long double dew_point_c) { return saturation_vapour_pressure_water(dew_point_c); }

Figure moist_air_vapour_pressure_hpa(long double pure_vapour_pressure_hpa, long double pressure_hpa) {
  if (!(pressure_hpa > 0)) return unknown(note::no_pressure);
  return known(enhancement_factor(pressure_hpa) * pure_vapour_pressure_hpa);
}

Figure dew_point_of_humidity_c(long double temp_c, long double rel_humidity) {
  const Figure saturation = saturation_vapour_pressure_water(temp_c);
  if (!saturation.value) return saturation;
  return dew_point_of(rel_humidity / 100 * *saturation.value);
}

Figure dew_point_of_humidity_f(long double temp_f, long double rel_humidity) {
  const Figure dew_point = dew_point_of_humidity_c(celsius_from_fahrenheit(temp_f), rel_humidity);
  if (!dew_point.value) return dew_point;
  return known(fahrenheit_from_celsius(*dew_point.value));
}

Figure mixing_ratio_g_kg(long double vapour_pressure_hpa, long double pressure_hpa) {
  if (!(vapour_pressure_hpa < pressure_hpa)) return unknown(note::vapour_above_pressure);
  return known(1000 * molar_mass_ratio * vapour_pressure_hpa / (pressure_hpa - vapour_pressure_hpa));
}

long double psychrometer_coefficient(long double wet_bulb_c) {
  return psychrometer_coefficient_at_zero * (1.0L + psychrometer_coefficient_slope * wet_bulb_c);
}

Figure vapour_pressure_of_wet_bulb(long double temp_c, long double wet_bulb_c, long double pressure_hpa) {
  if (!(pressure_hpa > 0)) return unknown(note::no_pressure);
  const Figure saturation = saturation_vapour_pressure_water(wet_bulb_c);
  if (!saturation.value) return saturation;
  const long double vapour = enhancement_factor(pressure_hpa) * *saturation.value -
                             psychrometer_coefficient(wet_bulb_c) * pressure_hpa * (temp_c - wet_bulb_c);
  if (!(vapour > 0)) return unknown(note::no_vapour);
  return known(vapour);
}

Figure vapour_pressure_of_ice_bulb(long double temp_c, long double ice_bulb_c, long double pressure_hpa) {
  if (!(pressure_hpa > 0)) return unknown(note::no_pressure);
  if (ice_bulb_c > magnus_ice_highest_c) return unknown(note::ice_bulb_above_freezing);
  const Figure saturation = saturation_vapour_pressure_ice(ice_bulb_c);
  if (!saturation.value) return saturation;
  const long double vapour = enhancement_factor(pressure_hpa) * *saturation.value -
                             psychrometer_coefficient_ice * pressure_hpa * (temp_c - ice_bulb_c);
  if (!(vapour > 0)) return unknown(note::no_vapour);
  return known(vapour);
}

bool wet_bulb_is_iced(long double wet_bulb_c, std::optional<bool> iced) { return iced.value_or(wet_bulb_c < 0); }

std::string_view wet_bulb_form(long double wet_bulb_c, bool iced) {
  if (iced) return form::iced_bulb;
  return wet_bulb_c < 0 ? form::supercooled_bulb : std::string_view{};
}

Figure vapour_pressure_of_psychrometer(long double temp_c, long double wet_bulb_c, long double pressure_hpa,
                                       std::optional<bool> iced) {
  if (wet_bulb_is_iced(wet_bulb_c, iced)) return vapour_pressure_of_ice_bulb(temp_c, wet_bulb_c, pressure_hpa);
  return vapour_pressure_of_wet_bulb(temp_c, wet_bulb_c, pressure_hpa);
}

Solution wet_bulb(long double temp_c, long double vapour_pressure_hpa, long double pressure_hpa) {
  if (!(pressure_hpa > 0)) return {unknown(note::no_pressure)};
  const Figure saturation = saturation_vapour_pressure_water(temp_c);
  if (!saturation.value) return {saturation};
  const long double factor = enhancement_factor(pressure_hpa);
  // What the psychrometer would read at wet-bulb temperature tw, against the air's vapour.
  const auto above = [&](long double tw) {
    const long double read = factor * magnus(tw, magnus_water_coefficient, magnus_water_offset_c) -
                             psychrometer_coefficient(tw) * pressure_hpa * (temp_c - tw);
    return read >= vapour_pressure_hpa;
  };
  if (!above(temp_c)) return {unknown(note::supersaturated)};
  if (above(magnus_water_lowest_c)) return {unknown(note::wet_bulb_below_range)};
  const Bisected found = bisect(above, magnus_water_lowest_c, temp_c, wet_bulb_tolerance_k, wet_bulb_pass_limit);
  if (!found.settled) return {unknown(note::wet_bulb_unsettled), found.passes};
  return {known(found.value), found.passes};
}

Solution ice_bulb(long double temp_c, long double vapour_pressure_hpa, long double pressure_hpa) {
  if (!(pressure_hpa > 0)) return {unknown(note::no_pressure)};
  const long double top_c = temp_c < magnus_ice_highest_c ? temp_c : magnus_ice_highest_c;
  if (top_c < magnus_ice_lowest_c) return {unknown(note::below_ice_range)};
  const long double factor = enhancement_factor(pressure_hpa);
  // What the psychrometer would read with its bulb iced at ti, against the air's vapour.
  const auto above = [&](long double ti) {
    const long double read = factor * magnus(ti, magnus_ice_coefficient, magnus_ice_offset_c) -
                             psychrometer_coefficient_ice * pressure_hpa * (temp_c - ti);
    return read >= vapour_pressure_hpa;
  };
  if (!above(top_c)) return {unknown(top_c < temp_c ? note::ice_bulb_above_freezing : note::supersaturated_over_ice)};
  if (above(magnus_ice_lowest_c)) return {unknown(note::ice_bulb_below_range)};
  const Bisected found = bisect(above, magnus_ice_lowest_c, top_c, wet_bulb_tolerance_k, wet_bulb_pass_limit);
  if (!found.settled) return {unknown(note::wet_bulb_unsettled), found.passes};
  return {known(found.value, form::iced_bulb), found.passes};
}

Solution wet_bulb_of_psychrometer(long double temp_c, long double vapour_pressure_hpa, long double pressure_hpa,
                                  std::optional<bool> iced) {
  if (iced == true) return ice_bulb(temp_c, vapour_pressure_hpa, pressure_hpa);
  Solution water = wet_bulb(temp_c, vapour_pressure_hpa, pressure_hpa);
  if (iced == false || (water.figure.value && *water.figure.value >= 0)) {
    if (water.figure.value) water.figure.note = wet_bulb_form(*water.figure.value, false);
    return water;
  }
  // No bulb of water at or above 0 C: an iced one below it, unless the air has none at all
  // (supersaturated over water, or too warm for the Magnus form, or at no pressure).
  if (!water.figure.value && water.figure.note != note::wet_bulb_below_range &&
      water.figure.note != note::below_water_range) {
    return water;
  }
  return ice_bulb(temp_c, vapour_pressure_hpa, pressure_hpa);
}

}  // namespace skyreckon::standards
