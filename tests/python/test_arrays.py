"""The readings as numpy gives them: broadcasting, dtypes, missing and unreadable elements,
the float64 read as its decimal is typed, and a long call that leaves the interpreter free."""

import math
import random
import threading
import time

import numpy as np
import pandas as pd
import pytest

import skyreckon
from conftest import without_place


def test_scalars_give_zero_dimensional_arrays():
    result = skyreckon.windchill(temperature_f=30, wind_kt=15)
    assert result["windchill_f"].shape == ()
    assert result["windchill_f"].dtype == np.float32
    assert result["windchill_error"].shape == () and result["windchill_error"][()] == ""
    objects = skyreckon.windchill(temperature_f=np.array(None, dtype=object), wind_mph=np.array(3, dtype=object))
    assert objects["windchill_f"].shape == ()


@pytest.mark.parametrize("temperature, wind, shape", [
    (np.arange(3.0), 10, (3,)),
    (30, np.arange(4.0), (4,)),
    (np.arange(3.0).reshape(3, 1), np.arange(4.0), (3, 4)),
    (np.arange(6.0).reshape(2, 3), np.arange(3.0).reshape(1, 3), (2, 3)),
    (np.arange(3.0)[::-1], np.arange(6.0)[::2], (3,)),  # views with strides of their own
    (np.ones((2, 1, 3)), np.ones((4, 1)), (2, 4, 3)),
    (np.array([5.0]), np.zeros((0,)), (0,)),
])
def test_readings_broadcast_as_numpy_broadcasts_them(temperature, wind, shape):
    result = skyreckon.windchill(temperature_f=temperature, wind_mph=wind)
    assert result["windchill_f"].shape == shape
    assert result["windchill_error"].shape == shape
    spread_t, spread_w = np.broadcast_arrays(np.asarray(temperature, float), np.asarray(wind, float))
    for index in np.ndindex(shape):
        one = skyreckon.windchill(temperature_f=spread_t[index], wind_mph=spread_w[index])
        assert one["windchill_f"].tobytes() == result["windchill_f"][index].tobytes()


def test_arrays_that_cannot_broadcast_name_both_readings():
    with pytest.raises(ValueError, match=r"temperature_f \(shape \(3,\)\) and wind_mph \(shape \(4,\)\) cannot be broadcast"):
        skyreckon.windchill(temperature_f=np.zeros(3), wind_mph=np.zeros(4))


@pytest.mark.parametrize("values", [
    np.array([30, 12], dtype=np.int64),
    np.array([30, 12], dtype=np.uint8),
    np.array([30, 12], dtype=np.float32),
    np.array([30, 12], dtype=np.float64),
    [30, 12.0],
    pd.Series([30, 12], dtype="Int64"),
    np.array([30, 12], dtype=object),
])
def test_every_numeric_dtype_reads_the_same(values):
    result = skyreckon.windchill(temperature_f=values, wind_mph=10)
    expected = skyreckon.windchill(temperature_f=np.array([30.0, 12.0]), wind_mph=10)
    assert result["windchill_f"].tobytes() == expected["windchill_f"].tobytes()


@pytest.mark.parametrize("missing", [math.nan, None, pd.NA, pd.NaT, np.float32("nan")])
def test_a_missing_value_among_numbers_is_a_missing_reading(missing):
    result = skyreckon.windchill(temperature_f=np.array([30, missing, 12], dtype=object), wind_mph=10)
    assert list(result["windchill_error"]) == ["", "missing reading: temperature_f", ""]
    assert math.isnan(result["windchill_f"][1]) and not math.isnan(result["windchill_f"][2])


@pytest.mark.parametrize("element, problem", [
    ("abc", '"abc" is not a number'),
    ("12", '"12" is not a number'),
    (True, "True is not a number"),
    (1 + 2j, "(1+2j) is not a number"),
    (b"7", "b'7' is not a number"),
])
def test_an_element_that_is_no_number_gets_its_error_alone(element, problem):
    result = skyreckon.windchill(temperature_f=np.array([30, element, 12], dtype=object), wind_mph=10)
    assert list(result["windchill_error"]) == ["", "temperature_f: " + problem, ""]
    assert math.isnan(result["windchill_f"][1])


def test_an_int_beyond_float64_is_too_large_for_a_reading():
    result = skyreckon.windchill(temperature_f=np.array([10**400, -10**400], dtype=object), wind_mph=10)
    assert list(result["windchill_error"]) == [
        'temperature_f: "inf" is too large for a reading (Overflow)',
        'temperature_f: "-inf" is too large for a reading (Overflow)']


@pytest.mark.parametrize("wind", [-4.0, -4, -0.5, -1e-05, -0.0001, -100000.0, -1e16, -1.5e16, -9999999999999998.0,
                                  -123456789.125, -3.4028234663852886e+38, -1.401298464324817e-45])
def test_a_refusal_quotes_the_reading_as_python_shows_it(wind):
    result = skyreckon.windchill(temperature_f=30, wind_mph=wind)
    assert result["windchill_error"][()] == 'wind_mph "%r": a wind speed must not be negative' % float(wind)


def test_an_unreadable_reading_comes_before_a_missing_one_as_in_a_log():
    result = skyreckon.windchill(temperature_f=math.nan, wind_mph=math.inf)
    assert result["windchill_error"][()] == 'wind_mph: "inf" is too large for a reading (Overflow)'


def decimals(count, seed):
    """Plain decimals with 1 to 15 significant digits, from far below the least Real to beyond
    the largest, in fixed and in E notation."""
    rng = random.Random(seed)
    texts = []
    for _ in range(count):
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 15))).lstrip("0") or "0"
        exponent = rng.randint(-50, 40) - len(digits)
        sign = rng.choice(["", "-"])
        if rng.random() < 0.5 or not -20 < exponent < 20:
            texts.append("%s%se%d" % (sign, digits, exponent))
        elif exponent >= 0:
            texts.append(sign + digits + "0" * exponent)
        else:
            whole = digits[:exponent] or "0"
            fraction = ("0" * -exponent + digits)[exponent:]
            texts.append("%s%s.%s" % (sign, whole, fraction))
    return texts


@pytest.mark.parametrize("seed", [1, 2])
def test_a_float64_reads_as_its_decimal_typed(cli, seed):
    """A decimal of up to 15 significant digits, read by Python to float64 and given to the
    module, gives what the command line's strict reader makes of the same text; the float64's
    shortest repr, which reads back to it, is that decimal again."""
    texts = decimals(4000, seed)
    values = np.array([float(text) for text in texts])
    for text, value in zip(texts, values):
        assert float(repr(value)) == value and (value == 0 or abs(float(text) - value) == 0)
    # At 100 % humidity the index is the temperature as read: the reading comes back unchanged.
    rows = [[text, "100"] for text in texts]
    full = cli("temperature-humidity", ["temperature_f", "relative_humidity_pct"], rows, "--full-digits")
    ours = skyreckon.temperature_humidity(temperature_f=values, relative_humidity_pct=100)
    for at, text in enumerate(texts):
        expected = full[at]["thi_f"]
        if expected == "":
            assert without_place(full[at]["temperature_humidity_error"]).replace(
                '"%s"' % text, '"%r"' % values[at]) == ours["temperature_humidity_error"][at], text
        else:
            assert np.float32(expected).tobytes() == ours["thi_f"][at].tobytes(), text
            assert np.float32(values[at]).tobytes() in (ours["thi_f"][at].tobytes(), np.float32(-0.0).tobytes()), text


def test_any_float64_reads_as_its_shortest_repr_typed(cli):
    rng = np.random.default_rng(7)
    values = np.concatenate([rng.uniform(-1, 1, 2000) * 10.0 ** rng.integers(-46, 39, 2000),
                             np.nextafter(np.float32(3.4028235e38), np.inf, dtype=np.float64) * np.array([1, -1])])
    rows = [[repr(value), "100"] for value in values]
    full = cli("temperature-humidity", ["temperature_f", "relative_humidity_pct"], rows, "--full-digits")
    ours = skyreckon.temperature_humidity(temperature_f=values, relative_humidity_pct=100)
    for at, value in enumerate(values):
        if full[at]["thi_f"] == "":
            assert without_place(full[at]["temperature_humidity_error"]) == ours["temperature_humidity_error"][at]
        else:
            assert np.float32(full[at]["thi_f"]).tobytes() == ours["thi_f"][at].tobytes(), repr(value)


def test_another_thread_runs_during_a_long_call():
    temperature = np.linspace(-40, 60, 3_000_000)
    ticks = []
    done = threading.Event()

    def tick():
        while not done.is_set():
            ticks.append(time.perf_counter())
            time.sleep(0.001)

    ticker = threading.Thread(target=tick)
    ticker.start()
    try:
        time.sleep(0.01)
        started = time.perf_counter()
        result = skyreckon.windchill(temperature_f=temperature, wind_mph=temperature + 40)
        ended = time.perf_counter()
    finally:
        done.set()
        ticker.join()
    during = [t for t in ticks if started < t < ended]
    # With the lock held through the loop the other thread would tick at most once or twice.
    assert ended - started > 0.02, "the call was too short to tell"
    assert len(during) >= 5, "%d ticks in %.3f s" % (len(during), ended - started)
    assert result["windchill_f"].shape == temperature.shape


@pytest.mark.parametrize("digits, modern", [(False, False), (True, True)])
def test_the_threads_give_what_one_thread_gives_in_the_same_order(monkeypatch, digits, modern):
    rng = np.random.default_rng(3)
    temperature = np.round(rng.uniform(-40, 60, 100_000), 1)
    wind = np.round(rng.uniform(-5, 60, 100_000), 1)
    temperature[::997] = np.nan
    temperature[::1009] = 3e38
    many = skyreckon.windchill(temperature_f=temperature, wind_mph=wind, digits=digits, modern=modern)
    monkeypatch.setenv("SKYRECKON_THREADS", "1")
    one = skyreckon.windchill(temperature_f=temperature, wind_mph=wind, digits=digits, modern=modern)
    assert list(many) == list(one)
    for name in one:
        assert np.array_equal(many[name], one[name], equal_nan=one[name].dtype != object), name
    assert np.count_nonzero(one["windchill_error"] != "") > 1000
