"""A wrong argument raises, with a message that says what is wrong and, where a name is
misspelt, what was meant; a bad element never does."""

import re

import numpy as np
import pandas as pd
import pytest

import skyreckon

FRAME = pd.DataFrame({"tmpf": [30.0, 12.0], "sknt": [10, 5]})
MAPPED = {"temperature_f": "tmpf", "wind_kt": "sknt"}
AIR = dict(elevation_m=0, temperature_c=-5, indoor_temperature_c=20, wind_mph=5, station_pressure_mb=980,
           wet_bulb_c=[-6, -7])


@pytest.mark.parametrize("call, error, message", [
    (lambda: skyreckon.windchill(temprature_f=3, wind_mph=3), TypeError,
     "windchill() got no reading named 'temprature_f'; did you mean 'temperature_f'?"),
    (lambda: skyreckon.windchill(temperature_f=3, wind_mhp=3), TypeError, "did you mean 'wind_mph'?"),
    (lambda: skyreckon.windchill(temperature_f=3, wind_mph=3, digit=True), TypeError, "did you mean 'digits'?"),
    (lambda: skyreckon.windchill(dew_point_f=3, wind_mph=3), TypeError,
     "its readings: temperature_f, temperature_c, wind_mph, wind_kmh or wind_kt"),
    (lambda: skyreckon.air_properties(**AIR, wet_bulb_icd=True, modern=True), TypeError,
     "got no reading named 'wet_bulb_icd'; did you mean 'wet_bulb_iced'?"),
    (lambda: skyreckon.air_properties(**AIR, wet_bulb_iced=True), TypeError,
     "wet_bulb_iced= is for today's figures: ask for modern=True too"),
    (lambda: skyreckon.air_properties(**AIR, wet_bulb_iced=[True, False, True], modern=True), ValueError,
     "wet_bulb_c (shape (2,)) and wet_bulb_iced (shape (3,)) cannot be broadcast together"),
    (lambda: skyreckon.windchill(temperature_f=3, temperature_c=3, wind_mph=3), TypeError,
     "the air temperature is given twice: as temperature_f= and as temperature_c=; give it in one unit"),
    (lambda: skyreckon.air_properties(elevation_m=0, temperature_c=20, indoor_temperature_c=22, wind_mph=10,
                                      station_pressure_mb=1013, station_pressure_hpa=1013,
                                      relative_humidity_pct=50), TypeError, "station pressure is given twice"),
    (lambda: skyreckon.windchill(temperature_f=3), TypeError,
     "windchill() needs the wind speed (wind_mph, wind_kmh or wind_kt)"),
    (lambda: skyreckon.relative_humidity(), TypeError,
     "needs the air temperature (temperature_f or temperature_c); the dew point (dew_point_f or dew_point_c)"),
    (lambda: skyreckon.windchill([30], temperature_f=3), TypeError,
     "takes a pandas DataFrame as its one positional argument, not <class 'list'>; give the readings by name: "
     "windchill(temperature_f=..., wind_mph=...)"),
    (lambda: skyreckon.windchill(FRAME, MAPPED), TypeError, "positional"),
    (lambda: skyreckon.windchill(temperature_f=3, wind_mph=3, columns=MAPPED), TypeError,
     "columns= names a frame's columns"),
    (lambda: skyreckon.windchill(temperature_f=3, wind_mph=3, results_only=True), TypeError,
     "results_only= is for a frame"),
    (lambda: skyreckon.windchill(temperature_f=3, wind_mph=3, digits="yes"), TypeError,
     "digits= is True or False, not 'yes'"),
    (lambda: skyreckon.windchill(temperature_f=np.array(["30"]), wind_mph=3), TypeError,
     "temperature_f: readings are numbers (int or float), not dtype('<U2')"),
    (lambda: skyreckon.windchill(temperature_f=[True, False], wind_mph=3), TypeError, "not dtype('bool') (bool)"),
    (lambda: skyreckon.windchill(temperature_f=np.zeros((2, 3)), wind_mph=np.zeros(2)), ValueError,
     "temperature_f (shape (2, 3)) and wind_mph (shape (2,)) cannot be broadcast together"),
    (lambda: skyreckon.windchill(FRAME, columns={"temprature_f": "tmpf", "wind_kt": "sknt"}), TypeError,
     "columns= maps no reading named 'temprature_f'; did you mean 'temperature_f'?"),
    (lambda: skyreckon.windchill(FRAME, columns={"temperature_f": "tmp", "wind_kt": "sknt"}), ValueError,
     "columns= maps 'temperature_f' to 'tmp', which the frame has no column of; did you mean 'tmpf'?"),
    (lambda: skyreckon.windchill(FRAME, columns={"temperature_f": "tmpf", "wind_kt": "sknt", "wind_mph": "sknt"}),
     TypeError, "the wind speed is given twice: as columns={'wind_kt': 'sknt'} and as columns={'wind_mph': 'sknt'}"),
    (lambda: skyreckon.windchill(FRAME, columns=[("temperature_f", "tmpf")]), TypeError,
     "columns= is a dict of reading names to the frame's columns"),
    (lambda: skyreckon.windchill(FRAME, columns={"temperature_f": "tmpf"}), ValueError,
     "needs the wind speed (wind_mph, wind_kmh or wind_kt); the frame has no column of that name"),
    (lambda: skyreckon.windchill(FRAME, columns={"temperature_f": "tmpf"}, wind_kt=[1, 2, 3]), ValueError,
     "cannot be broadcast together"),
    (lambda: skyreckon.windchill(FRAME, columns={"temperature_f": "tmpf"}, wind_kt=np.zeros((1, 2))), ValueError,
     "a reading given by name beside a frame is one value, or one per row (2), not of shape (1, 2)"),
    (lambda: skyreckon.windchill(FRAME, columns=MAPPED, wind_mph=3), TypeError,
     "the wind speed is given twice: as wind_mph= and as columns={'wind_kt': 'sknt'}"),
    (lambda: skyreckon.windchill(pd.DataFrame({"temperature_f": [1], "temperature_c": [2], "wind_kt": [3]})),
     ValueError, "the frame gives the air temperature in more than one unit: temperature_f and temperature_c; "
                 "choose one with columns="),
    (lambda: skyreckon.windchill(pd.DataFrame({"temperature_f": [1], "windchill_f": [2], "wind_kt": [3]})),
     ValueError, "the frame has a column 'windchill_f' named like a result; drop it, or ask for results_only=True"),
    (lambda: skyreckon.windchill(pd.DataFrame([[1, 2, 3]], columns=["temperature_f", "x", "x"]),
                                 columns={"temperature_f": "temperature_f", "wind_mph": "x"}), ValueError,
     "the frame has more than one column named 'x'"),
])
def test_a_wrong_argument_raises_with_a_clear_message(call, error, message):
    with pytest.raises(error, match=re.escape(message)):
        call()


def test_a_frame_column_named_like_a_result_is_fine_with_the_results_alone():
    frame = pd.DataFrame({"temperature_f": [30.0], "windchill_f": [2.0], "wind_mph": [15]})
    result = skyreckon.windchill(frame, results_only=True)
    assert list(result.columns) == ["windchill_f", "windchill_c", "windchill_error"]


def test_one_bad_element_among_many_raises_nothing():
    temperature = np.linspace(-40, 60, 10_000)
    wind = np.full(10_000, 10.0)
    wind[5000] = -1
    temperature[7000] = 3e38
    result = skyreckon.windchill(temperature_f=temperature, wind_mph=wind)
    errors = result["windchill_error"]
    assert np.count_nonzero(errors != "") == 2
    assert errors[5000] == 'wind_mph "-1.0": a wind speed must not be negative'
    assert errors[7000] == "Overflow in line 80 of module WINDCHIL"
