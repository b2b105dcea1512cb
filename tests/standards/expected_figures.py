#!/usr/bin/env python3
"""Expected values for the tests of today's figures, worked out from the published formulas
and coefficients alone, in 50-digit decimal arithmetic, without the program's code.

    python3 tests/standards/expected_figures.py tests/standards/expected_figures.h

writes the C++ header that tests/standards/*_test.cpp read; the test
standards.expected_figures_match_script holds the committed header to what this script writes.

The sources:
- WMO-No. 8 (Guide to Instruments and Methods of Observation), Annex 4.B: the Magnus forms
  over water, 6.112 exp(17.62 t / (243.12 + t)) hPa, and over ice, 6.112 exp(22.46 t /
  (272.62 + t)); the enhancement factor f(p) = 1.0016 + 3.15e-6 p - 0.074 / p; the
  psychrometer e' = f(p) e_w(tw) - 6.53e-4 (1 + 0.000944 tw) p (t - tw) with the bulb wet and
  e' = f(p) e_i(ti) - 5.75e-4 p (t - ti) with it iced; the mixing ratio 0.62198 e' / (p - e');
  the virtual temperature T (1 + r / 0.62198) / (1 + r).
- ASHRAE Handbook - Fundamentals (2017), chapter 1, as PsychroLib works it: the saturation
  pressure over ice (eq. 5) and over water (eq. 6), the saturation humidity ratio
  0.621945 pws / (p - pws), the humidity ratio of an iced bulb (eq. 35) and of a wet one
  (eq. 33), the vapour pressure p W / (0.621945 + W).
- NWS Weather Prediction Center, the heat index (Steadman's simple formula, the Rothfusz
  regression and its two adjustments); the 2001 wind chill index.
- Environment Canada, the humidex: t + 0.5555 (6.11 exp(5417.7530 (1 / 273.16 - 1 / Td)) - 10),
  Td the dew point in kelvin, td + 273.15.
- Bolton (1980): his vapour pressure (eq. 10), the condensation level's temperature (eq. 15)
  and the equivalent potential temperature (eq. 43).
- The hypsometric reduction with Rd = 287.05 J/(kg K), g = 9.80665 m/s2, the column at the
  station's temperature plus half of 0.0065 K/m over the height; the NWS altimeter setting.
"""

import decimal
import sys
from decimal import Decimal as D

decimal.getcontext().prec = 50


def exp(x):
    return D(x).exp()


def ln(x):
    return D(x).ln()


# --- WMO-No. 8, Annex 4.B -------------------------------------------------------------------

def e_water(t):
    t = D(t)
    return D("6.112") * exp(D("17.62") * t / (D("243.12") + t))


def e_ice(t):
    t = D(t)
    return D("6.112") * exp(D("22.46") * t / (D("272.62") + t))


def enhancement(p):
    p = D(p)
    return D("1.0016") + D("3.15e-6") * p - D("0.074") / p


def dew_point_of(e):
    x = ln(D(e) / D("6.112"))
    return D("243.12") * x / (D("17.62") - x)


def frost_point_of(e):
    x = ln(D(e) / D("6.112"))
    return D("272.62") * x / (D("22.46") - x)


def wet_bulb_reading(t, tw, p):
    t, tw, p = D(t), D(tw), D(p)
    a = D("6.53e-4") * (1 + D("0.000944") * tw)
    return enhancement(p) * e_water(tw) - a * p * (t - tw)


def ice_bulb_reading(t, ti, p):
    t, ti, p = D(t), D(ti), D(p)
    return enhancement(p) * e_ice(ti) - D("5.75e-4") * p * (t - ti)


def mixing_ratio_g_kg(e, p):
    e, p = D(e), D(p)
    return 1000 * D("0.62198") * e / (p - e)


def virtual_temperature_c(t, e, p):
    r = mixing_ratio_g_kg(e, p) / 1000
    return (D(t) + D("273.15")) * (1 + r / D("0.62198")) / (1 + r) - D("273.15")


def air_density_g_m3(p, t, e):
    tv = virtual_temperature_c(t, e, p) + D("273.15")
    return 1000 * 100 * D(p) / (D("287.05") * tv)


def solve(reading, low, high, target):
    """The x in [low, high] where the rising reading(x) meets target, by bisection."""
    low, high = D(low), D(high)
    for _ in range(200):
        middle = (low + high) / 2
        if reading(middle) >= target:
            high = middle
        else:
            low = middle
    return (low + high) / 2


# --- ASHRAE Handbook - Fundamentals (2017), chapter 1 -----------------------------------------

def ashrae_saturation_pa(t):
    """Eq. 5 over ice at or below 0.01 C, eq. 6 over water above it (PsychroLib's split)."""
    tk = D(t) + D("273.15")
    if D(t) <= D("0.01"):
        c = [D("-5.6745359e3"), D("6.3925247"), D("-9.6778430e-3"), D("6.2215701e-7"), D("2.0747825e-9"),
             D("-9.4840240e-13"), D("4.1635019")]
        return exp(c[0] / tk + c[1] + c[2] * tk + c[3] * tk ** 2 + c[4] * tk ** 3 + c[5] * tk ** 4 + c[6] * ln(tk))
    c = [D("-5.8002206e3"), D("1.3914993"), D("-4.8640239e-2"), D("4.1764768e-5"), D("-1.4452093e-8"), D("6.5459673")]
    return exp(c[0] / tk + c[1] + c[2] * tk + c[3] * tk ** 2 + c[4] * tk ** 3 + c[5] * ln(tk))


def ashrae_humidity_ratio(t, tw, p_hpa):
    """The humidity ratio, kg/kg, of a psychrometer reading: eq. 35 below freezing, eq. 33 above."""
    t, tw, p = D(t), D(tw), D(p_hpa) * 100
    pws = ashrae_saturation_pa(tw)
    ws = D("0.621945") * pws / (p - pws)
    if tw > 0:
        return ((D("2501") - D("2.326") * tw) * ws - D("1.006") * (t - tw)) / (D("2501") + D("1.86") * t - D("4.186") * tw)
    return ((D("2830") - D("0.24") * tw) * ws - D("1.006") * (t - tw)) / (D("2830") + D("1.86") * t - D("2.1") * tw)


def ashrae_vapour_pressure_hpa(w, p_hpa):
    return D(p_hpa) * D(w) / (D("0.621945") + D(w))


# --- Comfort --------------------------------------------------------------------------------

def heat_index_f(t, rh):
    t, rh = D(t), D(rh)
    simple = D("0.5") * (t + 61 + (t - 68) * D("1.2") + rh * D("0.094"))
    if (simple + t) / 2 < 80:
        return simple
    hi = (D("-42.379") + D("2.04901523") * t + D("10.14333127") * rh - D("0.22475541") * t * rh
          - D("0.00683783") * t * t - D("0.05481717") * rh * rh + D("0.00122874") * t * t * rh
          + D("0.00085282") * t * rh * rh - D("0.00000199") * t * t * rh * rh)
    if rh < 13 and 80 <= t <= 112:
        hi -= (13 - rh) / 4 * ((17 - abs(t - 95)) / 17).sqrt()
    elif rh > 85 and 80 <= t <= 87:
        hi += (rh - 85) / 10 * ((87 - t) / 5)
    return hi


def f_of_c(c):
    return D(c) * 9 / 5 + 32


def c_of_f(f):
    return (D(f) - 32) * 5 / 9


def humidex(t, td, kelvin_offset="273.15"):
    e = D("6.11") * exp(D("5417.7530") * (1 / D("273.16") - 1 / (D(td) + D(kelvin_offset))))
    return D(t) + D("0.5555") * (e - 10)


def wind_chill_f(t, v):
    t, vp = D(t), D(v) ** D("0.16")
    return D("35.74") + D("0.6215") * t - D("35.75") * vp + D("0.4275") * t * vp


def wind_chill_c(t, v):
    t, vp = D(t), D(v) ** D("0.16")
    return D("13.12") + D("0.6215") * t - D("11.37") * vp + D("0.3965") * t * vp


def apparent_f(t_f, rh, wind_mph):
    if D(t_f) <= 50 and D(wind_mph) > 3:
        return wind_chill_f(t_f, wind_mph)
    if D(t_f) >= 80:
        return heat_index_f(t_f, rh)
    return D(t_f)


# --- Bolton (1980) and the station ----------------------------------------------------------

def bolton_e(t):
    t = D(t)
    return D("6.112") * exp(D("17.67") * t / (t + D("243.5")))


def bolton_lcl_k(t, td):
    tk, dk = D(t) + D("273.15"), D(td) + D("273.15")
    return 1 / (1 / (dk - 56) + ln(tk / dk) / 800) + 56


def theta_e_k(t, td, p):
    e = bolton_e(td)
    r = 1000 * D("0.622") * e / (D(p) - e)
    tl = bolton_lcl_k(t, td)
    kappa = D("0.2854") * (1 - D("0.28e-3") * r)
    return (D(t) + D("273.15")) * (1000 / D(p)) ** kappa * exp((D("3.376") / tl - D("0.00254")) * r * (1 + D("0.81e-3") * r))


def condensation_height_m(t, td):
    return (D(t) + D("273.15") - bolton_lcl_k(t, td)) * D("1005.7") / D("9.80665")


def sea_level_pressure(p, z, t):
    column = D(t) + D("273.15") + D("0.0065") * D(z) / 2
    return D(p) * exp(D("9.80665") * D(z) / (D("287.05") * column))


def altimeter(p, z):
    n = D("0.190284")
    q = D(p) - D("0.3")
    return q * (1 + D("1013.25") ** n * D("0.0065") / 288 * D(z) / q ** n) ** (1 / n)


# --- Whole readings of the air properties calculator ----------------------------------------

def air_properties(elevation, t, wind_mph, p, humidity, wet_bulb=None, iced=None):
    """Every modern figure of the air properties calculator, in the columns' order, as two
    decimals; None where there is none."""
    t, p = D(t), D(p)
    if wet_bulb is None:
        pure = D(humidity) / 100 * e_water(t)
        moist = enhancement(p) * pure
        water = solve(lambda x: wet_bulb_reading(t, x, p), -45, t, moist)
        if iced is False or (iced is None and water >= 0):
            bulb = water
        else:
            bulb = solve(lambda x: ice_bulb_reading(t, x, p), -65, min(t, D(0)), moist)
        rh = D(humidity)
    else:
        bulb = D(wet_bulb)
        is_iced = bulb < 0 if iced is None else iced
        moist = ice_bulb_reading(t, bulb, p) if is_iced else wet_bulb_reading(t, bulb, p)
        pure = moist / enhancement(p)
        rh = 100 * pure / e_water(t)
    dew = dew_point_of(pure)
    frost = frost_point_of(pure) if frost_point_of(pure) <= 0 else None
    t_f = f_of_c(t)
    hi_f = heat_index_f(t_f, rh) if 80 <= t_f <= 137 else None
    at_f = apparent_f(t_f, rh, wind_mph)
    return [dew, frost, bulb,
            wind_chill_f(t_f, wind_mph) if t_f <= 50 and D(wind_mph) >= 3 else None,
            wind_chill_c(t, D(wind_mph) * D("1.609344")) if t <= 10 and D(wind_mph) * D("1.609344") >= D("4.8") else None,
            sea_level_pressure(p, elevation, t), altimeter(p, elevation),
            moist, enhancement(p) * e_water(t), rh, mixing_ratio_g_kg(moist, p),
            hi_f, None if hi_f is None else c_of_f(hi_f),
            humidex(t, dew) if t >= 20 else None,
            at_f, c_of_f(at_f),
            condensation_height_m(t, dew), virtual_temperature_c(t, moist, p), theta_e_k(t, dew, p),
            air_density_g_m3(p, t, moist)]


# --- The header -----------------------------------------------------------------------------

def literal(x):
    if D(x) == 0:
        return "0.0L"
    return format(D(x), ".30e") + "L"


def two_decimals(x):
    if x is None:
        return '""'
    text = str(D(x).quantize(D("0.01"), rounding=decimal.ROUND_HALF_EVEN))
    return '"' + ("0.00" if text == "-0.00" else text) + '"'


def table(lines, struct, fields, name, comment, rows):
    lines.append("")
    lines.append("// " + comment)
    lines.append("inline constexpr " + struct + " " + name + "[] = {")
    for row in rows:
        lines.append("    {" + ", ".join(literal(value) for value in row) + "},")
    lines.append("};")


ICED_BULBS = [(-5, -6, "1013.25"), (-1, -5, "954.61"), (0, -3, "1013.25"), (2, -1, 1000), (-10, -11, "1013.25"),
              (-10, -12, 850), (-20, "-20.5", "1013.25"), (-30, "-30.2", 1000), (-15, -16, 700)]
WATER_BULBS = [(20, 15, "1013.25"), (20, 15, 850), (-5, -6, "1013.25"), (40, 20, "1013.25"), (30, 25, "954.61"),
               (0, -3, "1013.25")]


# The dew point of 30 C air at 80 %.
HUMID_30_C = dew_point_of(D("0.8") * e_water(30))


def main(out_path):
    lines = ["// Written by tests/standards/expected_figures.py from the published formulas alone: do not",
             "// edit, run the script. Each value in 50-digit arithmetic, to 31 digits.",
             "#pragma once", "", "namespace skyreckon::standards::expected {", "",
             "struct BulbCase {", "  long double temp_c, bulb_c, pressure_hpa, vapour_pressure_hpa;", "};",
             "struct AshraeCase {", "  long double temp_c, bulb_c, pressure_hpa, humidity_ratio, vapour_pressure_hpa;", "};",
             "struct OneCase {", "  long double in, out;", "};",
             "struct TwoCase {", "  long double first, second, out;", "};",
             "struct ThreeCase {", "  long double first, second, third, out;", "};"]
    table(lines, "BulbCase", None, "wmo_iced_bulbs",
          "WMO-No. 8: e' = f(p) e_i(ti) - 5.75e-4 p (t - ti), hPa.",
          [(t, b, p, ice_bulb_reading(t, b, p)) for t, b, p in ICED_BULBS])
    table(lines, "BulbCase", None, "wmo_water_bulbs",
          "WMO-No. 8: e' = f(p) e_w(tw) - 6.53e-4 (1 + 0.000944 tw) p (t - tw), hPa; a bulb below 0 C supercooled.",
          [(t, b, p, wet_bulb_reading(t, b, p)) for t, b, p in WATER_BULBS])
    table(lines, "AshraeCase", None, "ashrae_iced_bulbs",
          "ASHRAE Fundamentals 2017, ch. 1, eqs. 5, 23 and 35 as PsychroLib works them: W (kg/kg) and p W / (0.621945 + W) (hPa).",
          [(t, b, p, ashrae_humidity_ratio(t, b, p), ashrae_vapour_pressure_hpa(ashrae_humidity_ratio(t, b, p), p))
           for t, b, p in ICED_BULBS])
    table(lines, "OneCase", None, "enhancement_factors", "WMO-No. 8: f(p) = 1.0016 + 3.15e-6 p - 0.074 / p.",
          [(p, enhancement(p)) for p in ("1013.25", 1000, 850, 700, "954.61")])
    table(lines, "OneCase", None, "saturation_over_water_hpa", "WMO-No. 8: e_w(t), hPa.",
          [(t, e_water(t)) for t in (-40, -20, -10, -5, 0, 5, 10, 20, 30, 40)])
    table(lines, "OneCase", None, "saturation_over_ice_hpa", "WMO-No. 8: e_i(t), hPa.",
          [(t, e_ice(t)) for t in (-60, -40, -20, -10, -5, 0)])
    table(lines, "OneCase", None, "frost_points_c", "WMO-No. 8: the frost point of a pure vapour pressure e (hPa), C.",
          [(e, frost_point_of(e)) for e in ("0.5", 1, 2, 3, 5, 6)])
    table(lines, "TwoCase", None, "dew_points_of_humidity_f",
          "WMO-No. 8: the dew point of rh / 100 e_w(t), t and the dew point in F.",
          [(t, rh, f_of_c(dew_point_of(D(rh) / 100 * e_water(c_of_f(t))))) for t, rh in
           ((86, 80), (68, 50), (32, 90), (104, 20), (50, 100), (-4, 70))])
    table(lines, "TwoCase", None, "mixing_ratios_g_kg", "WMO-No. 8: 1000 * 0.62198 e' / (p - e'), e' and p in hPa.",
          [(e, p, mixing_ratio_g_kg(e, p)) for e, p in ((10, 1000), ("23.4", "1013.25"), (3, 850), ("1.84", "954.61"))])
    table(lines, "ThreeCase", None, "virtual_temperatures_c",
          "WMO-No. 8: T (1 + r / 0.62198) / (1 + r) - 273.15, t in C, e' and p in hPa.",
          [(t, e, p, virtual_temperature_c(t, e, p)) for t, e, p in
           ((20, "11.7", "1013.25"), (35, 40, 1000), (-10, 2, 850), (8, 5, 600))])
    table(lines, "ThreeCase", None, "air_densities_g_m3",
          "The gas law with the virtual temperature: 1000 * 100 p / (287.05 Tv), p, t (C) and e'.",
          [(p, t, e, air_density_g_m3(p, t, e)) for p, t, e in
           (("1013.25", 15, 0), ("954.61", 30, "29.7408"), ("898.76", "8.5", 7), (1000, -20, 1))])
    table(lines, "ThreeCase", None, "theta_e_k", "Bolton (1980), eq. 43 with eqs. 10 and 15: t and td in C, p in hPa.",
          [(t, td, p, theta_e_k(t, td, p)) for t, td, p in
           (("19.85", "6.85", 1000), (25, 15, "1013.25"), (30, 20, 1000), (0, -5, 900), (-10, -20, 800))])
    table(lines, "TwoCase", None, "heat_indices_f", "NWS: the heat index in F of t (F) and rh (%).",
          [(t, rh, heat_index_f(t, rh)) for t, rh in
           ((90, 90), (86, 90), (95, 70), (80, 40), (92, 70), (86, 45), (111, 27), (96, 60), ("102.87", 58), (104, 55),
            (80, 0), (95, 5), (84, 95))])
    table(lines, "TwoCase", None, "heat_indices_c", "NWS: the heat index in C of t (C) and rh (%), worked out in F.",
          [(t, rh, c_of_f(heat_index_f(f_of_c(t), rh))) for t, rh in ((35, 70), (30, 90), (27, 60), (40, 30), (43, 13))])
    # The humidity where the heat index of 104 F air reaches 137.5 F, the chart's rounding limit.
    limit_rh = solve(lambda rh: heat_index_f(104, rh), 50, 60, D("137.5"))
    table(lines, "OneCase", None, "heat_index_limit_at_104_f",
          "The humidity (%) at which the heat index of 104 F air is 137.5 F.", [(104, limit_rh)])
    table(lines, "TwoCase", None, "humidex_c",
          "Environment Canada: the humidex of t over a dew point td (C), Td = td + 273.15.",
          [(t, td, humidex(t, td)) for t, td in ((30, 15), (30, 25), (43, 13), (20, 10), (25, 20), (35, 24), (30, HUMID_30_C))])
    table(lines, "TwoCase", None, "humidex_c_with_273_16",
          "The same with the dew point brought to kelvin with 273.16, as the program did before.",
          [(t, td, humidex(t, td, "273.16")) for t, td in ((30, HUMID_30_C),)])
    table(lines, "TwoCase", None, "heat_indices_of_dew_points_f",
          "NWS: the heat index in F of t (C) over a dew point td (C), rh = 100 e_w(td) / e_w(t).",
          [(t, td, heat_index_f(f_of_c(t), 100 * e_water(td) / e_water(t))) for t, td in ((30, 25), (35, 20), (28, 24))])

    readings = [
        ("the ASHRAE Handbook's example 1: 40 C, wet bulb 20 C, 1013.25 hPa, at sea level in 10 mph",
         "ashrae_example", (0, 40, 10, "1013.25", None, 20, None)),
        ("-5 C and an iced wet bulb of -6 C, 980 hPa, 300 m, 15 mph", "iced_bulb_reading",
         (300, -5, 15, 980, None, -6, None)),
        ("the same bulb of supercooled water", "supercooled_bulb_reading", (300, -5, 15, 980, None, -6, False)),
        ("20 C and 50 %, 1013.25 hPa, at sea level in 10 mph", "mild_humidity_reading", (0, 20, 10, "1013.25", 50, None, None)),
        ("-10 C and 80 %, 950 hPa, 500 m, 20 mph: an iced bulb worked out", "frosty_humidity_reading",
         (500, -10, 20, 950, 80, None, None)),
        ("33 C and 60 %, 1005 hPa, 100 m, 5 mph", "humid_heat_reading", (100, 33, 5, 1005, 60, None, None)),
    ]
    for comment, name, (z, t, wind, p, rh, wet, iced) in readings:
        figures = air_properties(z, t, wind, p, rh, wet, iced)
        lines.append("")
        lines.append("// The air properties calculator's figures, in its columns' order, of " + comment + ".")
        lines.append("inline constexpr const char* " + name + "[] = {")
        lines.append("    " + ", ".join(two_decimals(x) for x in figures) + ",")
        lines.append("};")

    lines += ["", "}  // namespace skyreckon::standards::expected", ""]
    with open(out_path, "w") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: expected_figures.py OUTPUT.h")
    main(sys.argv[1])
