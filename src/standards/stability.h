#pragma once

#include <string_view>

#include "standards/figure.h"

// A parcel of air lifted through a sounding, by Bolton (1980, "The computation of equivalent
// potential temperature", Monthly Weather Review 108, 1046-1053): his vapour pressure (eq. 10),
// the temperature of the lifting condensation level (eq. 15) and the equivalent potential
// temperature (eq. 43), all fitted together, so the parcel uses them together. Then the
// stability indices of the sounding. Temperatures in degrees Celsius, pressures in hPa (mb).
namespace skyreckon::standards {

/// Poisson's exponent of dry air, Rd / cp, as Bolton takes it.
inline constexpr long double bolton_kappa = 0.2854L;
/// The ratio of the molar masses of water and dry air, as Bolton takes it.
inline constexpr long double bolton_molar_mass_ratio = 0.622L;
/// The specific heat of dry air at constant pressure, J/(kg K): 287.04 / 0.2854.
inline constexpr long double bolton_specific_heat = 1005.7L;

/// The most passes of the parcel's bisection, and the bracket (K) at which it stops.
inline constexpr int parcel_pass_limit = 100;
inline constexpr long double parcel_tolerance_k = 1e-9L;
/// The parcel's search looks from -120 C up to 5 K above the condensation level's temperature:
/// Bolton's fitted formulas differ by some hundredths of a kelvin at the level itself, so the
/// saturated parcel just above it may come out a little warmer than eq. 15 gives.
inline constexpr long double parcel_coldest_c = -120.0L;
inline constexpr long double parcel_warmest_above_lcl_k = 5.0L;

namespace note {
inline constexpr std::string_view dew_point_above_temperature = "dew point above the temperature";
inline constexpr std::string_view dew_point_too_cold = "dew point at or below 56 K outside Bolton's formula";
inline constexpr std::string_view parcel_starts_above = "the parcel starts above the level it is lifted to";
inline constexpr std::string_view no_parcel_solution = "no parcel temperature solves its equation";
inline constexpr std::string_view parcel_unsettled = "the parcel search did not settle";
}  // namespace note

/// Saturation vapour pressure over water, hPa, at t (C): 6.112 exp(17.67 t / (t + 243.5))
/// (Bolton, eq. 10; within 0.1 % of Wexler's values from -30 to 35 C).
long double bolton_vapour_pressure(long double temp_c);

/// The mixing ratio, g/kg, of vapour at e in air at p (hPa), as Bolton takes it:
/// 1000 * 0.622 e / (p - e).
/// Empty where e is not below p.
Figure bolton_mixing_ratio_g_kg(long double vapour_pressure_hpa, long double pressure_hpa);

/// The temperature of the lifting condensation level, C, of air at t with dew point td (C):
/// 1 / (1 / (Td - 56) + ln(T / Td) / 800) + 56, T and Td in kelvin (Bolton, eq. 15). Empty for
/// a dew point above the temperature, or at or below 56 K.
Figure lcl_temperature(long double temp_c, long double dew_point_c);

/// The pressure of the lifting condensation level, hPa, of air at t with dew point td (C) at
/// p (hPa): Poisson's equation from T to TL, p (TL / T)^(1 / kappa), with Bolton's exponent for
/// moist air kappa = 0.2854 (1 - 0.28e-3 r), r the mixing ratio in g/kg (eq. 23).
Figure lcl_pressure(long double temp_c, long double dew_point_c, long double pressure_hpa);

/// The equivalent potential temperature, K, of air at t with dew point td (C) at p (hPa):
/// T (1000 / p)^(0.2854 (1 - 0.28e-3 r)) exp((3.376 / TL - 0.00254) r (1 + 0.81e-3 r)),
/// T and TL in kelvin, r in g/kg (Bolton, eq. 43), TL by eq. 15.
Figure equivalent_potential_temperature_k(long double temp_c, long double dew_point_c, long double pressure_hpa);

/// A parcel lifted from one pressure to a lower one.
struct LiftedParcel {
  Solution temperature_c;              ///< its temperature there, and the passes of the search
  long double mixing_ratio_g_kg = 0;   ///< its vapour there: saturation above the LCL
};

/// The air at t with dew point td (C) at p (hPa), lifted to p_top (hPa): dry-adiabatically,
/// by Poisson's equation, while p_top is at or below its condensation level's pressure;
/// above it, the saturated temperature at p_top whose equivalent potential temperature is the
/// parcel's, found by bisection between -120 C and 5 K above the condensation level's
/// temperature (the saturated equivalent potential temperature rises with the temperature).
/// It ends after at most parcel_pass_limit passes.
LiftedParcel lifted_parcel(long double temp_c, long double dew_point_c, long double pressure_hpa,
                           long double top_pressure_hpa);

/// The lifted index, K: the environment's temperature at 500 hPa (C) less the parcel's there.
Figure lifted_index(long double temp_500_c, const LiftedParcel& parcel);

/// The lifted index with the virtual-temperature correction, K: the environment's virtual
/// temperature at 500 hPa less the parcel's, the parcel's Tv = T (1 + r / 0.622) / (1 + r),
/// r in kg/kg (Doswell and Rasmussen, 1994). A sounding gives no humidity at 500 hPa, so the
/// environment's virtual temperature there is its temperature.
Figure lifted_index_virtual(long double temp_500_c, const LiftedParcel& parcel);

/// The Showalter index, K (Showalter, 1953): the temperature at 500 hPa less that of a parcel
/// lifted there from 850 hPa with the 850 hPa temperature and dew point (C).
Figure showalter_index(long double temp_850_c, long double dew_point_850_c, long double temp_500_c);

/// The Total Totals index (Miller, 1972): the vertical totals T850 - T500 plus the cross
/// totals Td850 - T500, that is T850 + Td850 - 2 T500, all in C.
long double total_totals(long double temp_850_c, long double dew_point_850_c, long double temp_500_c);

}  // namespace skyreckon::standards
