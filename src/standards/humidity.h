#pragma once

#include <optional>
#include <string_view>

#include "standards/figure.h"

// Humidity by the WMO Guide to Instruments and Methods of Observation (WMO-No. 8), Annex 4.B:
// the Magnus forms of the saturation vapour pressure over water and over ice, their inverses
// for the dew point and the frost point, the enhancement factor of moist air, the mixing
// ratio, and the ventilated psychrometer with its bulb wet or iced. Temperatures in degrees
// Celsius, pressures in hectopascals (millibars).
namespace skyreckon::standards {

/// The Magnus form over water: its factor (hPa), coefficient and temperature offset (C).
inline constexpr long double magnus_factor_hpa = 6.112L;
inline constexpr long double magnus_water_coefficient = 17.62L;
inline constexpr long double magnus_water_offset_c = 243.12L;
/// The Magnus form over ice: coefficient and temperature offset (C); the factor is the same.
inline constexpr long double magnus_ice_coefficient = 22.46L;
inline constexpr long double magnus_ice_offset_c = 272.62L;
/// The temperatures the guide states each form for, degrees Celsius.
inline constexpr long double magnus_water_lowest_c = -45.0L;
inline constexpr long double magnus_water_highest_c = 60.0L;
inline constexpr long double magnus_ice_lowest_c = -65.0L;
inline constexpr long double magnus_ice_highest_c = 0.0L;

/// The psychrometer coefficient of a ventilated (Assmann) psychrometer with a wet bulb of
/// water, per kelvin, and its change with the wet-bulb temperature, per degree Celsius.
inline constexpr long double psychrometer_coefficient_at_zero = 6.53e-4L;
inline constexpr long double psychrometer_coefficient_slope = 0.000944L;
/// The psychrometer coefficient of the same psychrometer with its bulb iced, per kelvin.
inline constexpr long double psychrometer_coefficient_ice = 5.75e-4L;

/// The ratio of the molar masses of water vapour and dry air, as the guide takes it.
inline constexpr long double molar_mass_ratio = 0.62198L;

/// The most passes of the wet-bulb bisection, and the bracket (K) at which it stops.
inline constexpr int wet_bulb_pass_limit = 100;
inline constexpr long double wet_bulb_tolerance_k = 1e-9L;

namespace note {
inline constexpr std::string_view below_water_range = "below -45 C where the Magnus form over water ends";
inline constexpr std::string_view above_water_range = "above 60 C where the Magnus form over water ends";
inline constexpr std::string_view below_ice_range = "below -65 C where the Magnus form over ice ends";
inline constexpr std::string_view above_freezing = "above 0 C so no ice";
inline constexpr std::string_view no_vapour = "no water vapour";
inline constexpr std::string_view supersaturated = "supersaturated air has no wet bulb";
inline constexpr std::string_view wet_bulb_below_range = "wet bulb below -45 C where the Magnus form over water ends";
inline constexpr std::string_view wet_bulb_unsettled = "the wet-bulb search did not settle";
inline constexpr std::string_view ice_bulb_above_freezing = "an iced bulb above 0 C";
inline constexpr std::string_view ice_bulb_below_range = "wet bulb below -65 C where the Magnus form over ice ends";
inline constexpr std::string_view supersaturated_over_ice = "air supersaturated over ice has no iced bulb";
}  // namespace note

/// What a figure worked out from a wet bulb below 0 C says of the psychrometer's form.
namespace form {
inline constexpr std::string_view iced_bulb = "wet bulb iced (WMO ice form)";
inline constexpr std::string_view supercooled_bulb = "wet bulb of supercooled water (WMO water form)";
}  // namespace form

/// Saturation vapour pressure over a plane surface of pure water, hPa:
/// 6.112 exp(17.62 t / (243.12 + t)), t in C, stated for -45 to 60 C (WMO-No. 8, Annex 4.B).
Figure saturation_vapour_pressure_water(long double temp_c);

/// Saturation vapour pressure over a plane surface of pure ice, hPa:
/// 6.112 exp(22.46 t / (272.62 + t)), t in C, stated for -65 to 0 C (WMO-No. 8, Annex 4.B).
Figure saturation_vapour_pressure_ice(long double temp_c);

/// The enhancement factor of moist air at a pressure p (hPa), by which its saturation vapour
/// pressure exceeds that of the pure phase: 1.0016 + 3.15e-6 p - 0.074 / p (WMO-No. 8, Annex 4.B).
long double enhancement_factor(long double pressure_hpa);

/// The dew point, C, of a pure-phase vapour pressure e (hPa), the Magnus form over water
/// inverted: 243.12 ln(e / 6.112) / (17.62 - ln(e / 6.112)); empty outside -45 to 60 C.
Figure dew_point_of(long double vapour_pressure_hpa);

/// The frost point, C, of a pure-phase vapour pressure e (hPa), the Magnus form over ice
/// inverted: 272.62 ln(e / 6.112) / (22.46 - ln(e / 6.112)); empty outside -65 to 0 C.
Figure frost_point_of(long double vapour_pressure_hpa);

/// The relative humidity with respect to water, percent, of air at t with dew point td (C):
/// 100 e_w(td) / e_w(t), the ratio of vapour pressures (the enhancement factor cancels).
Figure relative_humidity(long double temp_c, long double dew_point_c);

/// The relative humidity with respect to ice, percent, of air at t (at or below 0 C) with dew
/// point td: 100 e_w(td) / e_i(t), the vapour over water at the dew point against ice at t.
Figure relative_humidity_over_ice(long double temp_c, long double dew_point_c);

/// The frost point, C, of air whose dew point is td (C): the frost point of e_w(td).
Figure frost_point_of_dew_point(long double dew_point_c);

/// The vapour pressure, hPa, of air whose dew point is td (C), as a pure phase: e = e_w(td),
/// the Magnus form over water at the dew point; empty outside -45 to 60 C.
Figure vapour_pressure_hpa(long double dew_point_c);

/// The vapour pressure, hPa, of a pure-phase vapour pressure e (hPa) in moist air at pressure
/// p (hPa): e' = f(p) e, the enhancement factor at p (WMO-No. 8, Annex 4.B); so too the
/// saturation vapour pressure of moist air, e'_w = f(p) e_w(t). Empty at no pressure.
Figure moist_air_vapour_pressure_hpa(long double pure_vapour_pressure_hpa, long double pressure_hpa);

/// The dew point, C, of air at t (C) and relative humidity rh (percent): the dew point of
/// the vapour pressure rh / 100 e_w(t) (WMO-No. 8, Annex 4.B, where U = 100 e / e_w(t)).
Figure dew_point_of_humidity_c(long double temp_c, long double rel_humidity);

/// The same dew point in degrees F, of air at t (F): worked out in C, then td 9 / 5 + 32.
Figure dew_point_of_humidity_f(long double temp_f, long double rel_humidity);

/// The mixing ratio, g/kg, of moist air at pressure p (hPa) holding vapour at e' (hPa):
/// 1000 * 0.62198 e' / (p - e') (WMO-No. 8, Annex 4.B). Empty where e' is not below p.
Figure mixing_ratio_g_kg(long double vapour_pressure_hpa, long double pressure_hpa);

/// The psychrometer coefficient A, per kelvin, at wet-bulb temperature tw (C), of a ventilated
/// psychrometer with its bulb wet: 6.53e-4 (1 + 0.000944 tw) (WMO-No. 8, Annex 4.B).
long double psychrometer_coefficient(long double wet_bulb_c);

/// The vapour pressure of moist air, hPa, by the psychrometer equation at pressure p (hPa):
/// e' = f(p) e_w(tw) - A p (t - tw), with t and tw in C and A at tw; empty where e' is not
/// above zero (no vapour left) or tw is outside the Magnus form over water.
Figure vapour_pressure_of_wet_bulb(long double temp_c, long double wet_bulb_c, long double pressure_hpa);

/// The vapour pressure of moist air, hPa, by the psychrometer equation with the bulb iced, at
/// pressure p (hPa): e' = f(p) e_i(ti) - 5.75e-4 p (t - ti), t and ti in C (WMO-No. 8,
/// Annex 4.B); empty where ti is above 0 C or below -65 C, or where e' is not above zero.
Figure vapour_pressure_of_ice_bulb(long double temp_c, long double ice_bulb_c, long double pressure_hpa);

/// Whether a bulb at tw (C) is iced: as the reading says where it says (true iced, false
/// water, supercooled below 0 C), else iced below 0 C.
bool wet_bulb_is_iced(long double wet_bulb_c, std::optional<bool> iced);

/// What a figure worked out from a bulb at tw (C) says of the psychrometer's form: the ice
/// form for an iced bulb, the water form for one of water below 0 C, else nothing.
std::string_view wet_bulb_form(long double wet_bulb_c, bool iced);

/// The vapour pressure of moist air, hPa, that a psychrometer at pressure p (hPa) reads with
/// its bulb at tw (C), iced as wet_bulb_is_iced says: vapour_pressure_of_ice_bulb for an iced
/// bulb, vapour_pressure_of_wet_bulb for one of water.
Figure vapour_pressure_of_psychrometer(long double temp_c, long double wet_bulb_c, long double pressure_hpa,
                                       std::optional<bool> iced);

/// The wet-bulb temperature, C, of air at t (C) holding vapour at e' (hPa, moist air) at
/// pressure p (hPa): the tw at which the psychrometer equation f(p) e_w(tw) - A p (t - tw) = e'
/// holds, found by bisection between -45 C (the Magnus form's limit) and t, where the equation's
/// left side rises with tw. Empty for supersaturated air (e' above f(p) e_w(t): no wet bulb at
/// or below t), for a wet bulb below -45 C, and for t outside the Magnus form over water.
/// It ends after at most wet_bulb_pass_limit passes.
Solution wet_bulb(long double temp_c, long double vapour_pressure_hpa, long double pressure_hpa);

/// The temperature, C, of an iced bulb in air at t (C) holding vapour at e' (hPa, moist air)
/// at pressure p (hPa): the ti at which f(p) e_i(ti) - 5.75e-4 p (t - ti) = e' holds, found by
/// bisection between -65 C (the Magnus form over ice's limit) and the lower of t and 0 C, where
/// the left side rises with ti. Empty for air supersaturated over ice, for a bulb that would
/// be above 0 C or below -65 C. It ends after at most wet_bulb_pass_limit passes.
Solution ice_bulb(long double temp_c, long double vapour_pressure_hpa, long double pressure_hpa);

/// The bulb, C, of a psychrometer at pressure p (hPa) in air at t (C) holding vapour at e'
/// (hPa, moist air): iced where the reading says so, of water where it says so; where it says
/// nothing, of water if the bulb comes at or above 0 C, else iced. The figure's note names the
/// form (wet_bulb_form) of a bulb below 0 C or iced.
Solution wet_bulb_of_psychrometer(long double temp_c, long double vapour_pressure_hpa, long double pressure_hpa,
                                  std::optional<bool> iced);

}  // namespace skyreckon::standards
