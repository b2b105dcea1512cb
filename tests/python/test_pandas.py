"""pandas frames: the frame's columns followed by the results, as the command line writes a log,
its missing values as missing readings, and the empty frame with the columns and dtypes of any
other."""

import math

import numpy as np
import pandas as pd
import pytest

import skyreckon
from conftest import field_text, without_place

LOG = pd.DataFrame({
    "station": ["KBOS", "KBOS", "KBOS", "KORD", "KORD", "KORD"],
    "tmpf": [12.0, 10.0, 9.0, -0.0, 3e38, 40.5],
    "sknt": [18.0, math.nan, -4.0, 0.0, 10.0, 7.0],
    "remarks": ["", "gusty, sensor iced", "", "calm", "", ""],
}, index=pd.Index([10, 11, 12, 20, 21, 22], name="record"))
MAPPED = {"temperature_f": "tmpf", "wind_kt": "sknt"}


def command_line_log(cli, frame, *options):
    header = list(frame.columns)
    rows = [[field_text(value) if isinstance(value, float) else value for value in row]
            for row in frame.itertuples(index=False)]
    mapping = ["--column=%s=%s" % pair for pair in MAPPED.items()]
    return cli("windchill", header, rows, *mapping, *options)


@pytest.mark.parametrize("digits, options", [(False, ("--full-digits",)), (True, ())])
def test_a_frame_comes_back_as_the_command_line_writes_its_log(cli, digits, options):
    result = skyreckon.windchill(LOG, columns=MAPPED, digits=digits)
    records = command_line_log(cli, LOG, *options)
    assert list(result.columns) == list(records[0])
    assert result.index.equals(LOG.index)
    pd.testing.assert_frame_equal(result[list(LOG.columns)], LOG)
    for at, record in enumerate(records):
        assert result["windchill_error"].iloc[at] == without_place(record["windchill_error"])
        for name in ("windchill_f", "windchill_c"):
            ours = result[name].iloc[at]
            if digits:
                assert ours == record[name]
            elif record[name] == "":
                assert math.isnan(ours)
            else:
                assert np.float32(record[name]).tobytes() == np.float32(ours).tobytes()
    # The errors name the frame's own columns, as the command line names the log's.
    assert result["windchill_error"].iloc[1] == "missing reading: sknt"
    assert result["windchill_error"].iloc[2] == 'sknt "-4.0": a wind speed must not be negative'


def test_the_results_alone_keep_the_frames_index():
    result = skyreckon.windchill(LOG, columns=MAPPED, results_only=True)
    assert list(result.columns) == ["windchill_f", "windchill_c", "windchill_error"]
    assert result.index.equals(LOG.index)
    whole = skyreckon.windchill(LOG, columns=MAPPED)
    pd.testing.assert_frame_equal(result, whole[list(result.columns)])


@pytest.mark.parametrize("index", [pd.Index([7, 7, 3]), pd.Index(["b", "a", "b"]),
                                   pd.MultiIndex.from_tuples([("x", 1), ("x", 2), ("y", 1)])])
def test_any_index_comes_back_row_for_row(index):
    frame = pd.DataFrame({"temperature_f": [30.0, 12.0, 5.0], "wind_mph": [10, 5, 3]}, index=index)
    result = skyreckon.windchill(frame)
    assert result.index.equals(index)
    expected = skyreckon.windchill(temperature_f=frame["temperature_f"].to_numpy(), wind_mph=frame["wind_mph"].to_numpy())
    np.testing.assert_array_equal(result["windchill_f"].to_numpy(), expected["windchill_f"])


def test_columns_named_like_the_readings_need_no_mapping():
    frame = LOG.rename(columns={"tmpf": "temperature_f", "sknt": "wind_kt"})
    result = skyreckon.windchill(frame)
    mapped = skyreckon.windchill(LOG, columns=MAPPED)
    np.testing.assert_array_equal(result["windchill_f"].to_numpy(), mapped["windchill_f"].to_numpy())


def test_a_reading_by_name_holds_for_every_row():
    result = skyreckon.windchill(LOG, columns={"temperature_f": "tmpf"}, wind_mph=10)
    one = skyreckon.windchill(temperature_f=LOG["tmpf"].to_numpy(), wind_mph=10)
    np.testing.assert_array_equal(result["windchill_f"].to_numpy(), one["windchill_f"])


@pytest.mark.parametrize("column", [
    pd.Series([30.0, None, 12.0]),
    pd.Series([30.0, np.nan, 12.0], dtype="float32"),
    pd.Series([30, None, 12], dtype="Int64"),
    pd.Series([30.0, None, 12.0], dtype="Float64"),
    pd.Series([30.0, None, 12.0], dtype=object),
    pd.Series([30.0, pd.NA, 12.0], dtype=object),
])
def test_pandas_missing_values_are_missing_readings(column):
    frame = pd.DataFrame({"temperature_f": column, "wind_mph": [10, 10, 10]})
    result = skyreckon.windchill(frame)
    assert list(result["windchill_error"]) == ["", "missing reading: temperature_f", ""]
    assert math.isnan(result["windchill_f"][1])
    assert result["windchill_f"][0] == skyreckon.windchill(temperature_f=30, wind_mph=10)["windchill_f"]


def test_a_frames_switch_column_counts_with_todays_figures_alone():
    frame = pd.DataFrame({"elevation_m": 0, "temperature_c": -5, "indoor_temperature_c": 20, "wind_mph": 5,
                          "station_pressure_mb": 980, "wet_bulb_c": [-6.0, -6.0, -6.0], "wet_bulb_iced": ["yes", "no", ""]})
    modern = skyreckon.air_properties(frame, modern=True)
    by_name = skyreckon.air_properties(**{name: frame[name].to_numpy() for name in frame}, modern=True)
    np.testing.assert_array_equal(modern["modern_dew_point_c"].to_numpy(), by_name["modern_dew_point_c"])
    assert modern["modern_dew_point_c"][0] == modern["modern_dew_point_c"][2] != modern["modern_dew_point_c"][1]
    plain = skyreckon.air_properties(frame)
    assert list(plain.columns[:7]) == list(frame.columns) and "modern_dew_point_c" not in plain


def test_a_text_in_a_column_of_numbers_is_that_rows_error_alone():
    frame = pd.DataFrame({"temperature_f": [30, "M", 12], "wind_mph": [10, 10, 10]})
    result = skyreckon.windchill(frame)
    assert list(result["windchill_error"]) == ["", 'temperature_f: "M" is not a number', ""]


def test_text_results_are_missing_where_a_row_has_no_results():
    frame = pd.DataFrame({"elevation_m": [0, 0], "temperature_c": [20, 20], "indoor_temperature_c": [22, 22],
                          "wind_mph": [10, -1], "station_pressure_mb": [1013, 1013], "relative_humidity_pct": [50, 50]})
    result = skyreckon.air_properties(frame)
    assert result["supersaturated"].iloc[0] == "no"
    assert result["supersaturated"].isna().tolist() == [False, True]
    assert skyreckon.air_properties(frame, digits=True)["supersaturated"].tolist() == ["no", ""]


@pytest.mark.parametrize("calculator", skyreckon.calculators)
@pytest.mark.parametrize("digits, modern", [(False, False), (True, False), (False, True), (True, True)])
def test_an_empty_frame_has_the_columns_and_dtypes_of_any_other(calculator, digits, modern):
    function = getattr(skyreckon, calculator)
    readings = readings_of(calculator)
    frame = pd.DataFrame({name: [value] for name, value in readings.items()})
    full = function(frame, digits=digits, modern=modern)
    empty = function(frame.iloc[:0], digits=digits, modern=modern)
    assert len(empty) == 0
    assert list(empty.columns) == list(full.columns)
    assert list(empty.dtypes) == list(full.dtypes)


def readings_of(calculator):
    """One plausible reading of each quantity in its first unit."""
    return {
        "windchill": {"temperature_f": 30, "wind_mph": 15},
        "temperature_humidity": {"temperature_f": 80, "relative_humidity_pct": 40},
        "relative_humidity": {"temperature_c": 30, "dew_point_c": 25},
        "air_properties": {"elevation_m": 0, "temperature_c": 20, "indoor_temperature_c": 22, "wind_mph": 10,
                           "station_pressure_mb": 1013.25, "relative_humidity_pct": 50},
        "air_stability": {"elevation_m": 0, "temperature_c": 30, "dew_point_c": 20, "temperature_850_c": 15,
                          "dew_point_850_c": 10, "temperature_700_c": 5, "dew_point_700_c": 0,
                          "temperature_500_c": -10, "sea_level_pressure_mb": 1013},
    }[calculator]
