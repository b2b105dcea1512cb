#!/usr/bin/env python3
"""Writes the inputs whose outputs tests/e2e/regression/output_checksums.sh freezes.

For every calculator of the command line it writes CSV logs, and for all of them together a
list of command lines with the readings given as options. The same seed and sizes give the
same bytes on any machine: one random.Random per stream, values worked out with + - * / only
(no libm), numbers written with explicit formats, never through the locale.

Each calculator gets LAYOUTS header layouts, two files each with the same header (the second
file carries on from the first). Across the layouts every unit of every quantity appears in
some header; the columns come in a shuffled order among passthrough columns (station, time,
remarks). One layout ends its lines with CR LF, one starts with a byte-order mark. The records
are mostly ordinary readings; the rest put into one or two fields a value that the command
line refuses, that makes the arithmetic stop, that is empty, blank or not a number, that is
written in the typed forms of the screen (1D2, &H50, 8 0, 80%), that is too wide for its
report field, a negative zero, a 15-, 16- or longer decimal, or a value at or beside a halfway
point between two single-precision numbers; a few have too few or too many fields.

Files written into OUT:
  <calculator>-<layout><a|b>.csv  the logs
  unusable-<calculator>-*.csv     inputs that cannot be used at all (exit status 2), and a
                                  few near ones
  csv_runs.tsv                    one CSV run a line: calculator, mode, standard input (or
                                  empty), then the arguments, tab-separated
  options.tsv                     one command line a line, its arguments tab-separated

Usage: generate_records.py [--records N] [--options N] [--seed S] [--out DIR] [--jobs N]
"""

import argparse
import concurrent.futures
import decimal
import math
import os
import random
import struct

LAYOUTS = 6

# The quantities of each calculator, in the help's order: (name, ((column, unit), ...)).
TEMPERATURE = ("temperature", (("temperature_f", "F"), ("temperature_c", "C")))
DEW_POINT = ("dew_point", (("dew_point_f", "F"), ("dew_point_c", "C")))
WIND = ("wind", (("wind_mph", "mph"), ("wind_kmh", "kmh"), ("wind_kt", "kt")))
ELEVATION = ("elevation", (("elevation_ft", "ft"), ("elevation_m", "m")))


def level(quantity, mb):
    return (f"{quantity}_{mb}", ((f"{quantity}_{mb}_f", "F"), (f"{quantity}_{mb}_c", "C")))


CALCULATORS = {
    "air-properties": (
        ELEVATION, TEMPERATURE,
        ("indoor", (("indoor_temperature_f", "F"), ("indoor_temperature_c", "C"))),
        WIND,
        ("pressure", (("station_pressure_in", "inHg"), ("station_pressure_mb", "mb"))),
        ("humidity", (("relative_humidity_pct", "pct"), ("wet_bulb_f", "F"), ("wet_bulb_c", "C"))),
    ),
    "air-stability": (
        ELEVATION, TEMPERATURE, DEW_POINT,
        level("temperature", 850), level("dew_point", 850),
        level("temperature", 700), level("dew_point", 700),
        level("temperature", 500),
        ("sea_level_pressure", (("sea_level_pressure_in", "inHg"), ("sea_level_pressure_mb", "mb"))),
    ),
    "relative-humidity": (TEMPERATURE, DEW_POINT),
    "windchill": (TEMPERATURE, WIND),
    "temperature-humidity": (TEMPERATURE, ("humidity", (("relative_humidity_pct", "pct"),))),
}

# The input columns as the command line spelt them before its columns were renamed, for a
# comparison of a later program's output with an earlier one's (--old-names).
OLD_INPUT_NAMES = {"station_pressure_in": "pressure_in", "station_pressure_mb": "pressure_mb",
                   "relative_humidity_pct": "humidity_pct"}


def use_old_names():
    """Spells the inputs as before the renames, everywhere the generator names them."""
    for calculator, quantities in CALCULATORS.items():
        CALCULATORS[calculator] = tuple(
            (name, tuple((OLD_INPUT_NAMES.get(column, column), unit) for column, unit in units))
            for name, units in quantities)
    RESULT_COLUMN["temperature-humidity"] = "thi"

# A column each calculator writes, for the input that names it.
RESULT_COLUMN = {"air-properties": "dew_point_f", "air-stability": "lifted_index",
                 "relative-humidity": "relative_humidity_pct", "windchill": "windchill_f",
                 "temperature-humidity": "thi_f"}


def uniform(rng, low, high):
    return low + (high - low) * rng.random()


# Ordinary readings, in degrees C, m/s, metres, millibars and percent, by quantity name (and
# a wet bulb, for the layouts of air properties that give one instead of the humidity).
# The largest wet-bulb depression that air properties can solve, by temperature (found by
# trying): beyond it the implied vapour pressure is not positive.
WET_BULB_DEPRESSION = ((-40, 0.3), (-30, 0.8), (-20, 1.6), (-10, 3.3), (0, 6), (10, 9.6), (20, 14),
                       (30, 19.3), (45, 26))


def largest_depression(temperature):
    for (t0, d0), (t1, d1) in zip(WET_BULB_DEPRESSION, WET_BULB_DEPRESSION[1:]):
        if temperature <= t1:
            return d0 + (d1 - d0) * (max(temperature, t0) - t0) / (t1 - t0)
    return WET_BULB_DEPRESSION[-1][1]


def air_properties_readings(rng):
    elevation = uniform(rng, -100, 3500)
    temperature = uniform(rng, -40, 45)
    return {"elevation": elevation, "temperature": temperature, "indoor": uniform(rng, 15, 30),
            "wind": uniform(rng, 0, 25), "pressure": 1013.25 - 0.12 * elevation + uniform(rng, -30, 30),
            "humidity": uniform(rng, 1, 100), "wet_bulb": temperature - largest_depression(temperature) * rng.random()}


def air_stability_readings(rng):
    surface = uniform(rng, -5, 40)
    t850 = surface - uniform(rng, 2, 20)
    t700 = t850 - uniform(rng, 5, 15)
    return {"elevation": uniform(rng, 0, 2000), "temperature": surface,
            "dew_point": surface - uniform(rng, 0, 20), "temperature_850": t850,
            "dew_point_850": t850 - uniform(rng, 0, 15), "temperature_700": t700,
            "dew_point_700": t700 - uniform(rng, 0, 20), "temperature_500": t700 - uniform(rng, 8, 25),
            "sea_level_pressure": uniform(rng, 960, 1050)}


def relative_humidity_readings(rng):
    temperature = uniform(rng, -40, 45)
    depression = uniform(rng, 0, 30) if rng.random() < 0.95 else -uniform(rng, 0, 5)
    return {"temperature": temperature, "dew_point": temperature - depression}


def windchill_readings(rng):
    temperature = uniform(rng, -45, 12) if rng.random() < 0.8 else uniform(rng, -60, 50)
    return {"temperature": temperature, "wind": uniform(rng, 0, 25)}


def temperature_humidity_readings(rng):
    return {"temperature": uniform(rng, 10, 45), "humidity": uniform(rng, 0, 100)}


READINGS = {"air-properties": air_properties_readings, "air-stability": air_stability_readings,
            "relative-humidity": relative_humidity_readings, "windchill": windchill_readings,
            "temperature-humidity": temperature_humidity_readings}

# From the base unit of the reading to the column's unit.
CONVERT = {"F": lambda c: c * 9 / 5 + 32, "C": lambda c: c, "mph": lambda v: v / 0.44704,
           "kmh": lambda v: v * 3.6, "kt": lambda v: v * 3600 / 1852, "ft": lambda z: z / 0.3048,
           "m": lambda z: z, "inHg": lambda p: p / 33.8639, "mb": lambda p: p, "pct": lambda h: h}

# Values by what they try. The edges of a unit: the refusals of the command line (a negative
# wind speed or station pressure, a humidity outside 0 to 100) and the values that stop the
# arithmetic (absolute zero, elevations beyond the standard atmosphere, a zero pressure).
EDGES = {
    "F": ("-459.67", "-459.68", "-459.66", "-459.670001", "-523.67", "32", "212"),
    "C": ("-273.15", "-273.16", "-273.14", "-273.150001", "-290", "0", "100"),
    "mph": ("-1", "-0.01", "-1e-30", "-40", "0", "1e-40", "3", "2.99", "200"),
    "kmh": ("-1", "-0.01", "-1e-30", "-60", "0", "1e-40", "4.8", "4.79", "300"),
    "kt": ("-1", "-0.01", "-1e-30", "-30", "0", "1e-40", "2.6", "150"),
    "ft": ("73528", "73530", "83277", "83280", "145442", "1e6", "-1e6", "-1e38", "0", "-1411"),
    "m": ("22411", "22412", "25383", "25384", "44330", "44331", "1e5", "-1e5", "0", "-430"),
    "inHg": ("-1", "-29.92", "-1e-30", "0", "1e-40", "1e-30", "0.01", "100"),
    "mb": ("-1", "-1013.25", "-1e-30", "0", "1e-40", "1e-30", "0.5", "3000"),
    "pct": ("-1", "-0.01", "-1e-30", "100.01", "100.0000001", "101", "150", "1e6", "0", "100", "1e-40"),
}
HUGE = ("3e38", "-3e38", "1e38", "-1e38", "3.4e38", "-3.4e38", "3.4028234e38", "3.40282356e38",
        "3.5e38", "-3.5e38", "1e39", "1.7976931348623157e308", "1e309", "-1e400", "1D38", "1d400",
        "1e-38", "1.17549435e-38", "1.4e-45", "7.006e-46", "7e-46", "1e-46", "1e10", "-1e10", "2e9",
        "&H7FFFFFFF", "&H80000000", "&HFFFFFFFF", "&H100000000", "&O37777777777", "&777777777777")
WIDE = ("9999999", "-9999999", "10000000", "99999999", "-99999.999", "123456.789", "999999.995",
        "-999999.995", "1e7", "-1e7", "1e15", "-1e15", "1e20", "12345678901234567890", "0.000001",
        "-0.004", "-0.005", "0.005", "0.015", "0.025", "1.005", "2.675")
EMPTY = ("", " ", "   ", "\t", " \t ")
NOT_NUMBERS = ("abc", "-", ".", "+", "-.", "&H", "&", "&O", "12,5", "1.2.3", "nan", "NaN", "inf",
               "-inf", "Infinity", "0x10", "&B101", "12 F", "12F", "1e5e5", "++5", "--5", "5-",
               "1.5%", "40000%", "32768%", "3000000000&", "1.5&", "5!!", "%5", "#", "E5", "D5",
               "\x01", "5\x7f", "\x1b[2J", "\u00b0", "12\u00b0", "\u00e9", "\udcff", "5\udcfe", "\N{MINUS SIGN}5",
               "\uff15", "1_000", "1'000", "(5)", "5 5 .5 .5")
TYPED = ("1D2", "1d2", "1D-2", "&H50", "&h1f", "&HFFFF", "&H8000", "&H7FFF", "&H10000", "&H-5",
         "&O17", "&o17", "&17", "&-17", "8 0", " 8 0 ", "1 2 . 5", "- 5", "80%", "80!", "80#",
         "80&", "-80%", "32767%", "-32768%", "2147483647&", "1.5!", "1.5#", " 12 ", "\t12",
         "12\t", "1E", "1E+", "1e-", "+5", ".5", "5.", "+.5", "-.5", "00012", "0012.500",
         "1e+02", "1E02", "5 !", "&H50 ", " &H50")
NEGATIVE_ZEROS = ("-0", "-0.0", "-0.00", "-0.", "-.0", "-0e0", "-0e5", "-0E-5", "-0D0", "-1e-50",
                  "-1D-99", "-0%", "-0!", "-0#", "-0&", "- 0", "&H-0", "-00000000000000000000")


def float32_step(value, step):
    """The single-precision number step places from value (itself one) away from zero."""
    bits = struct.unpack("<I", struct.pack("<f", value))[0]
    return struct.unpack("<f", struct.pack("<I", bits + step))[0]


def next_double(value, step):
    bits = struct.unpack("<Q", struct.pack("<d", value))[0]
    return struct.unpack("<d", struct.pack("<Q", bits + step))[0]


def halfway_forms(rng, value):
    """Forms of a midpoint between two neighbouring single-precision numbers, the two around the
    nearest boundary of two-decimal rounding: which one the reader picks shows in the report."""
    boundary = (math.floor(abs(value) * 100) + 0.5) / 100
    if boundary > 3e38:
        boundary = 1.005
    low = float32_step(boundary, 0)
    if low > boundary:
        low = float32_step(low, -1)
    middle = (low + float32_step(low, 1)) / 2  # exact: a double holds 25 bits
    if value < 0:
        middle = -middle
    exact = format(decimal.Decimal(middle), "f")
    if "." not in exact:
        exact += ".0"
    return (repr(middle), exact, exact + "00000000001", exact[:-1] if exact[-1] != "." else exact,
            repr(next_double(middle, 1)), repr(next_double(middle, -1)),
            "%.15g" % middle, "%.16g" % middle, "%.17g" % middle, "%.9g" % middle)


def long_decimal(rng, value, digits):
    """value written with `digits` significant digits, the later ones at random."""
    head = "%d" % abs(int(value))
    if head == "0":
        head = ""
    sign = "-" if value < 0 else ""
    tail = "".join(rng.choice("0123456789") for _ in range(max(digits - len(head), 1)))
    return f"{sign}{head or '0'}.{tail}"


def ordinary(rng, value):
    return "%.*f" % (rng.choice((0, 1, 1, 2, 2, 3)), value)


def special(rng, unit, value):
    """An unusual text for a reading whose ordinary value in its unit is value."""
    kind = rng.random()
    if kind < 0.20:
        return rng.choice(EDGES[unit])
    if kind < 0.32:
        return rng.choice(HUGE)
    if kind < 0.42:
        return rng.choice(WIDE)
    if kind < 0.50:
        return rng.choice(EMPTY)
    if kind < 0.60:
        return rng.choice(NOT_NUMBERS)
    if kind < 0.70:
        return rng.choice(TYPED)
    if kind < 0.76:
        return rng.choice(NEGATIVE_ZEROS)
    if kind < 0.88:
        return rng.choice(("%.15g" % value, "%.16g" % value, "%.17g" % value, repr(value),
                           long_decimal(rng, value, 15), long_decimal(rng, value, 16),
                           long_decimal(rng, value, rng.randint(17, 30))))
    return rng.choice(halfway_forms(rng, value))


STATIONS = ("KBOS", "KJFK", "KORD", "PANC", "CYYZ", "EGLL", "LFPG", "Station 12, roof",
            'Mt. "Hood"', "", " padded ", "Z\u00fcrich", "S\u00e3o Paulo", "\u6771\u4eac")
REMARKS = ("gusty", "gusty, sensor iced", 'observer said "calm"', "line one\nline two",
           "cr\rinside", "crlf\r\ninside", "  padded  ", "tab\there", "semi;colon", "'single'",
           "=1+1", "#hash", "\u00b0F", ",", '"', '""', "trailing,")


def time_of(index):
    return "2026-%02d-%02dT%02d:00" % (1 + index // 672 % 12, 1 + index // 24 % 28, index % 24)


def csv_field(rng, text):
    if any(c in text for c in ',"\r\n') or rng.random() < 0.02:
        return '"' + text.replace('"', '""') + '"'
    return text


class Layout:
    """The header of a pair of files: the columns in order and how the lines end."""

    def __init__(self, rng, calculator, units, index):
        quantities = CALCULATORS[calculator]
        columns = [("reading", q, quantities[q][1][u]) for q, u in enumerate(units)]
        passthrough = [name for name in ("station", "time", "remarks") if rng.random() < 0.6]
        columns += [("pass", name, None) for name in passthrough]
        if index % 2:
            rng.shuffle(columns)
        self.columns = columns
        self.newline = "\r\n" if index % 3 == 1 else "\n"
        self.bom = index == 4
        self.header = ",".join(c[2][0] if c[0] == "reading" else c[1] for c in columns)


def layouts_of(rng, calculator):
    # Each quantity takes its units in turn over the layouts, in a shuffled order: every unit
    # appears in some header, and the combinations differ.
    turns = []
    for _, units in CALCULATORS[calculator]:
        turn = [i % len(units) for i in range(LAYOUTS)]
        rng.shuffle(turn)
        turns.append(turn)
    return [Layout(rng, calculator, [turn[i] for turn in turns], i) for i in range(LAYOUTS)]


def reading_of(readings, quantity, column):
    return readings["wet_bulb" if column.startswith("wet_bulb") else quantity]


def record(rng, calculator, layout, index):
    readings = READINGS[calculator](rng)
    quantities = CALCULATORS[calculator]
    fields = []
    values = {}
    for role, name, unit_column in layout.columns:
        if role == "reading":
            value = CONVERT[unit_column[1]](reading_of(readings, quantities[name][0], unit_column[0]))
            values[len(fields)] = (unit_column[1], value)
            fields.append(ordinary(rng, value))
        elif name == "station":
            fields.append(rng.choice(STATIONS))
        elif name == "time":
            fields.append(time_of(index))
        else:
            fields.append(rng.choice(REMARKS) if rng.random() < 0.05 else "")
    if rng.random() < 0.3:
        for _ in range(1 if rng.random() < 0.8 else 2):
            at = rng.choice(sorted(values))
            fields[at] = special(rng, *values[at])
    fields = [csv_field(rng, f) for f in fields]
    if rng.random() < 0.005:
        if rng.random() < 0.5 and len(fields) > 1:
            fields = fields[:rng.randint(1, len(fields) - 1)]
        else:
            fields += [csv_field(rng, rng.choice(REMARKS + ("5", "")))
                       for _ in range(rng.randint(1, 3))]
    return ",".join(fields)


def write(path, text):
    with open(path, "wb") as out:
        out.write(text.encode("utf-8", "surrogateescape"))


def log_name(calculator, number):
    return f"{calculator}-{number // 2}{'ab'[number % 2]}.csv"


def rng_for(seed, calculator, stream):
    """The random numbers of one calculator's stream: its layouts, a log, its unusable inputs."""
    return random.Random((seed * 100 + list(CALCULATORS).index(calculator)) * 100 + stream)


def layouts_for(seed, calculator):
    return layouts_of(rng_for(seed, calculator, 0), calculator)


def write_log(task):
    """Writes one log: the number-th file of a calculator, records first to first + count - 1."""
    out, seed, calculator, number, first, count = task
    layout = layouts_for(seed, calculator)[number // 2]
    rng = rng_for(seed, calculator, 1 + number)
    lines = [("\ufeff" if layout.bom else "") + layout.header]
    for index in range(first, first + count):
        if rng.random() < 0.001:
            lines.append("")  # a blank line between records
        lines.append(record(rng, calculator, layout, index))
    last_newline = number != 5  # one file ends without a line end
    write(os.path.join(out, log_name(calculator, number)),
          layout.newline.join(lines) + (layout.newline if last_newline else ""))


def unusable_inputs(out, rng, calculator, layouts):
    """Inputs that end the run with status 2, and a few near ones, with the runs that read them."""
    header = layouts[0].header
    good = [record(rng, calculator, layouts[0], i) for i in range(5)]
    name = f"unusable-{calculator}"
    quantity_columns = [c[2][0] for c in layouts[0].columns if c[0] == "reading"]
    other_unit = next(u for u, _ in CALCULATORS[calculator][0][1] if u not in quantity_columns)
    cases = {
        "empty": "",
        "header-only": header + "\n",
        "blank-lines": "\n\n",
        "missing-column": ",".join(h for h in header.split(",") if h != quantity_columns[0]) + "\n1\n",
        "two-units": header + "," + other_unit + "\n" + "\n".join(g + ",1" for g in good) + "\n",
        "repeated-column": header + "," + quantity_columns[0] + "\n" + "\n".join(g + ",1" for g in good) + "\n",
        "result-column": header + "," + RESULT_COLUMN[calculator] + "\n" + "\n".join(g + ",1" for g in good) + "\n",
        "modern-column": header + "," + calculator.replace("-", "_") + "_modern_note\n" + "\n".join(g + ",x" for g in good) + "\n",
        "other-case": header.upper() + "\n" + "\n".join(good) + "\n",
        "broken-quoting": header + "\n" + "\n".join(good[:3]) + '\n"unclosed,1\n' + "\n".join(good[3:]) + "\n",
        "quote-in-field": header + "\n" + good[0] + "\n" + 'x"y,1\n' + "\n".join(good[1:]) + "\n",
    }
    runs = []
    for case, text in cases.items():
        write(os.path.join(out, f"{name}-{case}.csv"), text)
        runs.append(("", f"{name}-{case}.csv"))
    runs.append((f"{name}-broken-quoting.csv", "-"))  # the same through standard input
    first, second = f"{calculator}-0a.csv", f"{calculator}-1a.csv"
    runs += [("", first, second), ("", first, "missing.csv"), ("", first, "."),
             (first, first, "-", "missing.csv")]
    return [(calculator, "unusable", stdin, [calculator, *files]) for stdin, *files in runs]


def option_line(rng, calculator):
    readings = READINGS[calculator](rng)
    pairs = []
    for name, units in CALCULATORS[calculator]:
        column, unit = rng.choice(units)
        value = CONVERT[unit](reading_of(readings, name, column))
        pairs.append([column, ordinary(rng, value), unit, value])
    if rng.random() < 0.4:
        for pair in rng.sample(pairs, 1 if rng.random() < 0.8 else 2):
            pair[1] = special(rng, pair[2], pair[3])
            while any(c in pair[1] for c in "\t\n\r"):  # one line, tab-separated
                pair[1] = special(rng, pair[2], pair[3])
    options = []
    for column, text, _, _ in pairs:
        option = "--" + column.replace("_", "-")
        options.append([f"{option}={text}"] if rng.random() < 0.2 else [option, text])
    if rng.random() < 0.3:
        rng.shuffle(options)
    broken = rng.random()
    if broken < 0.02:
        del options[rng.randrange(len(options))]  # a quantity left out
    elif broken < 0.04:
        options.append(["--" + CALCULATORS[calculator][0][1][-1][0].replace("_", "-"), "5"])  # given twice
    elif broken < 0.05:
        options.insert(rng.randrange(len(options) + 1), [rng.choice(
            ("--bogus", "-x", "--modern=1", "--temperature", "--help=1", "obs.csv", "--progress", "--", "-"))])
    elif broken < 0.06:
        options[-1] = [options[-1][0].split("=")[0]]  # the last option without its value
    return [calculator, *(arg for option in options for arg in option)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--records", type=int, default=1_000_000, help="records per calculator")
    parser.add_argument("--options", type=int, default=10_000, help="option command lines in all")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", default=".")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="logs written at once")
    parser.add_argument("--old-names", action="store_true", help="spell the inputs as before the columns were renamed")
    args = parser.parse_args()
    if args.old_names:
        use_old_names()
    os.makedirs(args.out, exist_ok=True)

    # Each log has its own random numbers, so they can be written in any order, at once.
    files = 2 * LAYOUTS
    tasks = []
    runs = []
    for calculator in CALCULATORS:
        first = 0
        for number in range(files):
            count = args.records // files + (number < args.records % files)
            tasks.append((args.out, args.seed, calculator, number, first, count))
            first += count
        names = [log_name(calculator, number) for number in range(files)]
        runs += [(calculator, "files", "", [calculator, *names[i:i + 2]]) for i in range(0, files, 2)]
        runs += [(calculator, "stdin", name, [calculator]) for name in names]
        runs += unusable_inputs(args.out, rng_for(args.seed, calculator, 99), calculator,
                                layouts_for(args.seed, calculator))
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(args.jobs, 1)) as pool:
        list(pool.map(write_log, tasks))
    with open(os.path.join(args.out, "csv_runs.tsv"), "wb") as out:
        for calculator, mode, stdin, argv in runs:
            out.write("\t".join([calculator, mode, stdin, *argv]).encode() + b"\n")

    lines = []
    for number, calculator in enumerate(CALCULATORS):
        rng = rng_for(args.seed, calculator, 98)
        share = args.options // len(CALCULATORS) + (number < args.options % len(CALCULATORS))
        lines += [option_line(rng, calculator) for _ in range(share)]
    with open(os.path.join(args.out, "options.tsv"), "wb") as out:
        for argv in lines:
            assert not any(c in a for a in argv for c in "\t\n\r\0"), argv
            out.write("\t".join(argv).encode("utf-8", "surrogateescape") + b"\n")


if __name__ == "__main__":
    main()
