#include "standards/stability.h"

#include <cmath>

#include "standards/bisection.h"
#include "standards/units.h"

namespace skyreckon::standards {
namespace {

/// Bolton's Poisson exponent for air of mixing ratio r (g/kg): 0.2854 (1 - 0.28e-3 r).
long double moist_kappa(long double mixing_ratio_g_kg) { return bolton_kappa * (1 - 0.28e-3L * mixing_ratio_g_kg); }

/// Bolton's eq. 43 from its parts: T and TL in kelvin, p in hPa, r in g/kg.
long double theta_e(long double temp_k, long double pressure_hpa, long double mixing_ratio_g_kg, long double lcl_k) {
  const long double r = mixing_ratio_g_kg;
  return temp_k * std::pow(1000 / pressure_hpa, moist_kappa(r)) *
         std::exp((3.376L / lcl_k - 0.00254L) * r * (1 + 0.81e-3L * r));
}

/// The saturation mixing ratio, g/kg, at t (C) and p (hPa), Bolton's vapour pressure.
long double saturation_mixing_ratio(long double temp_c, long double pressure_hpa) {
  const long double vapour = bolton_vapour_pressure(temp_c);
  return 1000 * bolton_molar_mass_ratio * vapour / (pressure_hpa - vapour);
}

}  // namespace

long double bolton_vapour_pressure(long double temp_c) { return 6.112L * std::exp(17.67L * temp_c / (temp_c + 243.5L)); }

Figure bolton_mixing_ratio_g_kg(long double vapour_pressure_hpa, long double pressure_hpa) {
  if (!(vapour_pressure_hpa < pressure_hpa)) return unknown(note::vapour_above_pressure);
  return known(1000 * bolton_molar_mass_ratio * vapour_pressure_hpa / (pressure_hpa - vapour_pressure_hpa));
}

Figure lcl_temperature(long double temp_c, long double dew_point_c) {
  if (dew_point_c > temp_c) return unknown(note::dew_point_above_temperature);
  const long double temp_k = kelvin_from_celsius(temp_c);
  const long double dew_k = kelvin_from_celsius(dew_point_c);
  if (!(dew_k > 56)) return unknown(note::dew_point_too_cold);
  return known(celsius_from_kelvin(1 / (1 / (dew_k - 56) + std::log(temp_k / dew_k) / 800) + 56));
}

Figure lcl_pressure(long double temp_c, long double dew_point_c, long double pressure_hpa) {
  if (!(pressure_hpa > 0)) return unknown(note::no_pressure);
  const Figure lcl = lcl_temperature(temp_c, dew_point_c);
  if (!lcl.value) return lcl;
  const Figure r = bolton_mixing_ratio_g_kg(bolton_vapour_pressure(dew_point_c), pressure_hpa);
  if (!r.value) return r;
  return known(pressure_hpa *
               std::pow(kelvin_from_celsius(*lcl.value) / kelvin_from_celsius(temp_c), 1 / moist_kappa(*r.value)));
}

Figure equivalent_potential_temperature_k(long double temp_c, long double dew_point_c, long double pressure_hpa) {
  if (!(pressure_hpa > 0)) return unknown(note::no_pressure);
  const Figure lcl = lcl_temperature(temp_c, dew_point_c);
  if (!lcl.value) return lcl;
  const Figure r = bolton_mixing_ratio_g_kg(bolton_vapour_pressure(dew_point_c), pressure_hpa);
  if (!r.value) return r;
  return known(theta_e(kelvin_from_celsius(temp_c), pressure_hpa, *r.value, kelvin_from_celsius(*lcl.value)));
}

LiftedParcel lifted_parcel(long double temp_c, long double dew_point_c, long double pressure_hpa,
                           long double top_pressure_hpa) {
  if (!(top_pressure_hpa > 0)) return {{unknown(note::no_pressure)}};
  if (pressure_hpa < top_pressure_hpa) return {{unknown(note::parcel_starts_above)}};
  const Figure lcl_p = lcl_pressure(temp_c, dew_point_c, pressure_hpa);
  if (!lcl_p.value) return {{lcl_p}};
  const long double r = *bolton_mixing_ratio_g_kg(bolton_vapour_pressure(dew_point_c), pressure_hpa).value;
  const long double temp_k = kelvin_from_celsius(temp_c);

  if (top_pressure_hpa >= *lcl_p.value) {
    // Not yet saturated at the top: a dry adiabat, and the parcel keeps its vapour.
    const long double top_k = temp_k * std::pow(top_pressure_hpa / pressure_hpa, moist_kappa(r));
    return {{known(celsius_from_kelvin(top_k))}, r};
  }

  const long double lcl_c = *lcl_temperature(temp_c, dew_point_c).value;
  const long double parcel_theta_e = theta_e(temp_k, pressure_hpa, r, kelvin_from_celsius(lcl_c));
  // Saturated air at t (C) at the top: its equivalent potential temperature is at least the
  // parcel's once t reaches the parcel's temperature there.
  const auto above = [&](long double t) {
    const long double t_k = kelvin_from_celsius(t);
    return theta_e(t_k, top_pressure_hpa, saturation_mixing_ratio(t, top_pressure_hpa), t_k) >= parcel_theta_e;
  };
  const long double warmest_c = lcl_c + parcel_warmest_above_lcl_k;
  if (!(bolton_vapour_pressure(warmest_c) < top_pressure_hpa) || above(parcel_coldest_c) || !above(warmest_c)) {
    return {{unknown(note::no_parcel_solution)}};
  }
  const Bisected found = bisect(above, parcel_coldest_c, warmest_c, parcel_tolerance_k, parcel_pass_limit);
  if (!found.settled) return {{unknown(note::parcel_unsettled), found.passes}};
  return {{known(found.value), found.passes}, saturation_mixing_ratio(found.value, top_pressure_hpa)};
}

Figure lifted_index(long double temp_500_c, const LiftedParcel& parcel) {
  const Figure& parcel_c = parcel.temperature_c.figure;
  if (!parcel_c.value) return parcel_c;
  return known(temp_500_c - *parcel_c.value);
}

Figure lifted_index_virtual(long double temp_500_c, const LiftedParcel& parcel) {
  const Figure& parcel_c = parcel.temperature_c.figure;
  if (!parcel_c.value) return parcel_c;
  const long double r = parcel.mixing_ratio_g_kg / 1000;
  const long double parcel_virtual_k = kelvin_from_celsius(*parcel_c.value) * (1 + r / bolton_molar_mass_ratio) / (1 + r);
  return known(kelvin_from_celsius(temp_500_c) - parcel_virtual_k);
}

Figure showalter_index(long double temp_850_c, long double dew_point_850_c, long double temp_500_c) {
  return lifted_index(temp_500_c, lifted_parcel(temp_850_c, dew_point_850_c, 850, 500));
}

long double total_totals(long double temp_850_c, long double dew_point_850_c, long double temp_500_c) {
  return temp_850_c + dew_point_850_c - 2 * temp_500_c;
}

}  // namespace skyreckon::standards
