"""Each calculator's function against the command line on the same readings: every value as the
command line's --full-digits writes it, every text as its default output writes it, every error
in its words without the file and line.

Each table holds both unit systems, negative zero, values too wide for their report field and
every kind of bad element the calculator has; each case names what the command line makes of it,
so that a table that no longer reaches a refusal or a fault fails instead of passing quietly."""

import math
import re

import numpy as np
import pytest

import skyreckon
from conftest import field_text, without_place

NAN = math.nan

# What the command line's error says for each kind of case.
KINDS = {
    "ok": re.compile(r"^$"),
    "missing": re.compile(r"^missing reading: "),
    "unreadable": re.compile(r'^\S+: "[^"]*" is too large for a reading \(Overflow\)$'),
    "refused": re.compile(r'^\S+ "[^"]*": a .* must '),
    "fault": re.compile(r" in line \d+ of module \S+$"),
}


def case(kind, **readings):
    return kind, readings


TABLES = {
    "windchill": [
        case("ok", temperature_f=30, wind_mph=15),
        case("ok", temperature_f=50, wind_mph=10),
        case("ok", temperature_f=40, wind_mph=4),
        case("ok", temperature_f=-25, wind_mph=40),
        case("ok", temperature_f=100, wind_mph=10),
        case("ok", temperature_f=12.3, wind_mph=0),
        case("ok", temperature_f=-0.0, wind_mph=0),
        case("ok", temperature_f=0.1, wind_mph=0.2),
        case("ok", temperature_f=1e-50, wind_mph=5),
        case("ok", temperature_f=-12345.6, wind_mph=50),  # too wide for the report's field
        case("ok", temperature_f=1e30, wind_mph=0),
        case("missing", temperature_f=NAN, wind_mph=3),
        case("missing", temperature_f=NAN, wind_mph=NAN),
        case("refused", temperature_f=9, wind_mph=-4),
        case("unreadable", temperature_f=1e39, wind_mph=5),
        case("unreadable", temperature_f=NAN, wind_mph=-1e300),
        case("fault", temperature_f=3e38, wind_mph=10),
        case("ok", temperature_c=-10, wind_kmh=30),
        case("ok", temperature_c=0, wind_kmh=0),
        case("ok", temperature_c=-0.0, wind_kmh=20),
        case("ok", temperature_c=-40, wind_kmh=100.5),
        case("refused", temperature_c=5, wind_kmh=-1),
        case("fault", temperature_c=3e38, wind_kmh=10),
        case("ok", temperature_c=-5, wind_kt=15),
        case("ok", temperature_f=30, wind_kt=15),
        case("ok", temperature_f=30, wind_kmh=-0.0),
    ],
    "temperature-humidity": [
        case("ok", temperature_f=80, relative_humidity_pct=40),
        case("ok", temperature_f=86, relative_humidity_pct=80),
        case("ok", temperature_f=98, relative_humidity_pct=30),
        case("ok", temperature_f=-0.0, relative_humidity_pct=0),
        case("ok", temperature_f=1e6, relative_humidity_pct=50),
        case("ok", temperature_f=3e38, relative_humidity_pct=100),  # in E notation
        case("refused", temperature_f=70, relative_humidity_pct=-1),
        case("refused", temperature_f=70, relative_humidity_pct=101),
        case("missing", temperature_f=NAN, relative_humidity_pct=NAN),
        case("unreadable", temperature_f=-1e39, relative_humidity_pct=50),
        case("ok", temperature_c=30, relative_humidity_pct=60),
        case("ok", temperature_c=-0.0, relative_humidity_pct=100),
        case("fault", temperature_c=3e38, relative_humidity_pct=50),
    ],
    "relative-humidity": [
        case("ok", temperature_c=30, dew_point_c=25),
        case("ok", temperature_c=20, dew_point_c=10),
        case("ok", temperature_c=-30, dew_point_c=-35),
        case("ok", temperature_c=20, dew_point_c=30),
        case("ok", temperature_c=-0.0, dew_point_c=-0.0),
        case("ok", temperature_c=0, dew_point_c=1e6),  # too wide for the report's field
        case("fault", temperature_c=-300, dew_point_c=-300),
        case("fault", temperature_c=-273.15, dew_point_c=-273.15),
        case("missing", temperature_c=20, dew_point_c=NAN),
        case("unreadable", temperature_c=2e39, dew_point_c=0),
        case("ok", temperature_f=86, dew_point_f=77),
        case("ok", temperature_f=-0.0, dew_point_f=-40),
        case("ok", temperature_f=50, dew_point_c=10),
    ],
    "air-properties": [
        case("ok", elevation_m=0, temperature_c=20, indoor_temperature_c=22, wind_mph=10,
             station_pressure_mb=1013.25, relative_humidity_pct=50),
        case("ok", elevation_m=300, temperature_c=30, indoor_temperature_c=22, wind_mph=5,
             station_pressure_mb=980, relative_humidity_pct=70),
        case("ok", elevation_m=0, temperature_c=20, indoor_temperature_c=22, wind_mph=10,
             station_pressure_mb=1013, relative_humidity_pct=101),  # supersaturated
        case("ok", elevation_m=0, temperature_c=-0.0, indoor_temperature_c=-0.0, wind_mph=0,
             station_pressure_mb=1013, relative_humidity_pct=100),
        case("fault", elevation_m=0, temperature_c=20, indoor_temperature_c=22, wind_mph=10,
             station_pressure_mb=0, relative_humidity_pct=50),
        case("fault", elevation_m=1e30, temperature_c=20, indoor_temperature_c=22, wind_mph=10,
             station_pressure_mb=1013, relative_humidity_pct=50),
        case("refused", elevation_m=0, temperature_c=20, indoor_temperature_c=22, wind_mph=-1,
             station_pressure_mb=1013, relative_humidity_pct=50),
        case("refused", elevation_m=0, temperature_c=20, indoor_temperature_c=22, wind_mph=1,
             station_pressure_mb=-1013, relative_humidity_pct=50),
        case("missing", elevation_m=0, temperature_c=NAN, indoor_temperature_c=22, wind_mph=1,
             station_pressure_mb=1013, relative_humidity_pct=NAN),
        case("unreadable", elevation_m=0, temperature_c=20, indoor_temperature_c=22, wind_mph=1,
             station_pressure_mb=1e40, relative_humidity_pct=50),
        case("ok", elevation_ft=1000, temperature_f=68, indoor_temperature_f=70, wind_kt=10,
             station_pressure_in=29.92, wet_bulb_f=60),
        case("ok", elevation_ft=1000, temperature_f=68, indoor_temperature_f=70, wind_kt=10,
             station_pressure_in=29.92, wet_bulb_f=70),
        case("ok", elevation_ft=-0.0, temperature_f=32, indoor_temperature_f=32, wind_kt=0,
             station_pressure_in=29.92, wet_bulb_f=32),
        case("ok", elevation_m=100, temperature_c=-10, indoor_temperature_c=20, wind_kmh=20,
             station_pressure_hpa=1000, wet_bulb_c=-12),
        case("ok", elevation_m=100, temperature_c=10, indoor_temperature_f=68, wind_kmh=20,
             station_pressure_in=29.5, wet_bulb_c=5),
    ],
    "air-stability": [
        case("ok", elevation_m=0, temperature_c=30, dew_point_c=20, temperature_850_c=15, dew_point_850_c=10,
             temperature_700_c=5, dew_point_700_c=0, temperature_500_c=-10, sea_level_pressure_mb=1013),
        case("ok", elevation_m=300, temperature_c=25, dew_point_c=15, temperature_850_c=12, dew_point_850_c=5,
             temperature_700_c=2, dew_point_700_c=-8, temperature_500_c=-15, sea_level_pressure_mb=1010),
        case("ok", elevation_m=0, temperature_c=10, dew_point_c=5, temperature_850_c=0, dew_point_850_c=-5,
             temperature_700_c=-10, dew_point_700_c=-15, temperature_500_c=-30, sea_level_pressure_mb=1020),
        case("ok", elevation_m=0, temperature_c=-0.0, dew_point_c=-0.0, temperature_850_c=-0.0,
             dew_point_850_c=-0.0, temperature_700_c=-0.0, dew_point_700_c=-0.0, temperature_500_c=-0.0,
             sea_level_pressure_mb=1013),
        case("fault", elevation_m=0, temperature_c=30, dew_point_c=20, temperature_850_c=15, dew_point_850_c=10,
             temperature_700_c=5, dew_point_700_c=0, temperature_500_c=-10, sea_level_pressure_mb=0),
        case("fault", elevation_m=0, temperature_c=500, dew_point_c=20, temperature_850_c=15, dew_point_850_c=10,
             temperature_700_c=5, dew_point_700_c=0, temperature_500_c=-10, sea_level_pressure_mb=1013),
        case("missing", elevation_m=NAN, temperature_c=30, dew_point_c=20, temperature_850_c=15,
             dew_point_850_c=NAN, temperature_700_c=5, dew_point_700_c=0, temperature_500_c=-10,
             sea_level_pressure_mb=1013),
        case("unreadable", elevation_m=0, temperature_c=30, dew_point_c=20, temperature_850_c=15,
             dew_point_850_c=10, temperature_700_c=5, dew_point_700_c=0, temperature_500_c=-1e50,
             sea_level_pressure_mb=1013),
        case("ok", elevation_ft=0, temperature_f=86, dew_point_f=68, temperature_850_f=59, dew_point_850_f=50,
             temperature_700_f=41, dew_point_700_f=32, temperature_500_f=14, sea_level_pressure_in=29.92),
        case("ok", elevation_ft=1000, temperature_f=95, dew_point_f=75, temperature_850_f=65, dew_point_850_f=60,
             temperature_700_f=45, dew_point_700_f=40, temperature_500_f=10, sea_level_pressure_in=29.8),
        case("ok", elevation_ft=1000, temperature_f=95, dew_point_c=23, temperature_850_f=65, dew_point_850_c=15,
             temperature_700_c=7, dew_point_700_f=40, temperature_500_c=-12, sea_level_pressure_hpa=1009),
    ],
}


def groups():
    """The cases of each calculator grouped by their units, as one log has one set of columns."""
    for calculator, cases in TABLES.items():
        by_units = {}
        for kind, readings in cases:
            by_units.setdefault(tuple(readings), []).append((kind, readings))
        for units, members in by_units.items():
            yield pytest.param(calculator, units, members, id=calculator + ":" + ",".join(units))


def function_of(calculator):
    return getattr(skyreckon, calculator.replace("-", "_"))


def results(calculator, units, members, **options):
    arrays = {unit: np.array([readings[unit] for _, readings in members], dtype=np.float64) for unit in units}
    return function_of(calculator)(**arrays, **options)


def same_float32(ours, text):
    """Whether the value is the Real the command line wrote in full digits, sign of zero
    included; NaN where it wrote nothing."""
    if text == "":
        return math.isnan(ours)
    return np.float32(text).tobytes() == np.float32(ours).tobytes()


@pytest.mark.parametrize("calculator, units, members", groups())
def test_values_digits_and_errors_are_the_command_lines(cli, calculator, units, members):
    rows = [[field_text(readings[unit]) for unit in units] for _, readings in members]
    full = cli(calculator, units, rows, "--full-digits")
    shown = cli(calculator, units, rows)
    values = results(calculator, units, members)
    digits = results(calculator, units, members, digits=True)
    error_column = next(name for name in values if name.endswith("_error"))
    assert list(values) == [name for name in full[0] if name not in units], "the result columns and their order"
    assert list(digits) == list(values)

    for at, (kind, readings) in enumerate(members):
        label = "%s %r" % (calculator, readings)
        error = without_place(full[at][error_column])
        assert KINDS[kind].search(error), "%s: the command line says %r, not a case of %s" % (label, error, kind)
        assert values[error_column][at] == error, label
        assert digits[error_column][at] == without_place(shown[at][error_column]), label
        for name, column in values.items():
            if name == error_column:
                continue
            if column.dtype == np.float32:
                assert same_float32(column[at], full[at][name]), "%s %s: %r, the command line %r" % (
                    label, name, column[at], full[at][name])
            else:
                assert column[at] == (full[at][name] or None), "%s %s" % (label, name)
            assert digits[name][at] == shown[at][name], "%s %s digits" % (label, name)


@pytest.mark.parametrize("calculator, units, members", groups())
def test_modern_figures_are_the_command_lines(cli, calculator, units, members):
    rows = [[field_text(readings[unit]) for unit in units] for _, readings in members]
    shown = cli(calculator, units, rows, "--modern")
    values = results(calculator, units, members, modern=True)
    digits = results(calculator, units, members, modern=True, digits=True)
    modern = [name for name in values if name.startswith("modern_")]
    note = next(name for name in values if name.endswith("_modern_note"))
    assert modern, "today's figures"
    for at, (_, readings) in enumerate(members):
        label = "%s %r" % (calculator, readings)
        for name in modern:
            figure = values[name][at]
            assert values[name].dtype == np.float64
            if shown[at][name] == "":
                assert math.isnan(figure), "%s %s" % (label, name)
            else:
                # Two decimals of the float64 figure: the text rounds the extended value, so a
                # tie can part them only in the last place.
                assert abs(figure - float(shown[at][name])) <= 0.005 + 1e-9 * abs(figure), "%s %s" % (label, name)
            assert digits[name][at] == shown[at][name], "%s %s" % (label, name)
        assert values[note][at] == shown[at][note] == digits[note][at], label


ICED_CASES = [
    # (wet bulb in C, the switch as the log writes it, as Python gives it)
    (-6, "yes", True),
    (-6, "no", False),
    (-6, "", None),
    (-6, " No ", "No"),
    (-6, "maybe", "maybe"),
    (5, "yes", True),
    (-30, "no", False),
]


@pytest.mark.parametrize("digits", [False, True])
def test_the_switches_of_todays_figures_are_the_command_lines(cli, digits):
    units = ["elevation_m", "temperature_c", "indoor_temperature_c", "wind_mph", "station_pressure_mb", "wet_bulb_c",
             "wet_bulb_iced"]
    rows = [["0", "-5", "20", "5", "980", repr(float(bulb)), text] for bulb, text, _ in ICED_CASES]
    shown = cli("air-properties", units, rows, "--modern", *(() if digits else ("--full-digits",)))
    bulbs = np.array([float(bulb) for bulb, _, _ in ICED_CASES])
    given = np.array([answer for _, _, answer in ICED_CASES], dtype=object)
    ours = skyreckon.air_properties(elevation_m=0, temperature_c=-5, indoor_temperature_c=20, wind_mph=5,
                                    station_pressure_mb=980, wet_bulb_c=bulbs, wet_bulb_iced=given, modern=True,
                                    digits=digits)
    assert ours["air_properties_error"][4] == 'wet_bulb_iced: "maybe" is neither yes nor no'
    differ = 0
    for at in range(len(ICED_CASES)):
        assert ours["air_properties_error"][at] == without_place(shown[at]["air_properties_error"]), at
        assert ours["air_properties_modern_note"][at] == shown[at]["air_properties_modern_note"], at
        for name in ours:
            if not name.startswith("modern_"):
                continue
            if digits:
                assert ours[name][at] == shown[at][name], (at, name)
            elif shown[at][name] == "":
                assert math.isnan(ours[name][at]), (at, name)
            else:
                assert abs(ours[name][at] - float(shown[at][name])) <= 0.005 + 1e-9 * abs(ours[name][at]), (at, name)
        differ += ours["modern_dew_point_c"][0] != ours["modern_dew_point_c"][1]
    assert differ, "the iced and the supercooled bulb give the same dew point"
