"""The module's help: its version, and for each function its readings with their units, its
results, and where each of today's figures comes from."""

import inspect
import os
import re

import pytest

import skyreckon


def project_version():
    source = os.environ.get("SKYRECKON_SOURCE_DIR")
    if not source:
        pytest.skip("SKYRECKON_SOURCE_DIR names no checkout")
    with open(os.path.join(source, "CMakeLists.txt")) as cmake:
        return re.search(r"project\(skyreckon VERSION (\S+)", cmake.read()).group(1)


def test_the_version_is_the_programs():
    assert skyreckon.__version__ == project_version()


def test_the_module_lists_its_functions():
    assert skyreckon.calculators == ("air_properties", "air_stability", "relative_humidity", "windchill",
                                     "temperature_humidity")
    for name in skyreckon.calculators:
        assert re.search(r"^    %s  \S" % name, skyreckon.__doc__, re.M), name


@pytest.mark.parametrize("name", skyreckon.calculators)
def test_each_function_tells_its_readings_results_and_sources(name):
    function = getattr(skyreckon, name)
    assert str(inspect.signature(function)) == (
        "(frame=None, /, *, columns=None, digits=False, modern=False, results_only=False, **readings)")
    doc = function.__doc__
    result = function(**{unit: 1 for unit in first_units(doc)}, modern=True)
    for column in result:
        assert re.search(r"\b%s\b" % column, doc), "%s: %s is not in the help" % (name, column)
    for figure in (column for column in result if column.startswith("modern_") and not column.endswith("_note")):
        assert re.search(r"^    %s: .*\n        source: \S" % figure, doc, re.M), "%s: no source for %s" % (name, figure)
    assert re.search(r"\(degrees Fahrenheit\)|\(percent\)", doc)


def first_units(doc):
    """The first unit of each quantity the help lists: 'air temperature: temperature_f (...)'."""
    section = doc.split("Readings,")[1].split("Results")[0]
    return re.findall(r"^    [^:\n]+: (\w+) \(", section, re.M)


def test_help_shows_the_signature_and_the_readings():
    text = pydoc_text(skyreckon.windchill)
    assert "windchill(frame=None, /, *, columns=None, digits=False, modern=False, results_only=False, **readings)" in text
    assert "wind speed: wind_mph (miles per hour), wind_kmh (kilometres per hour) or wind_kt (knots)" in text
    assert "modern_windchill_f: Wind chill index (2001), F" in text


def pydoc_text(thing):
    import pydoc

    return pydoc.plain(pydoc.render_doc(thing))
