#include "command_line/modern_figures.h"

#include <stdexcept>
#include <string_view>

#include "standards/calculator_figures.h"
#include "standards/units.h"

// The readings reach today's formulas straight from their units, in extended precision, with
// today's exact conversions. Choice 1 is the first unit of each quantity (Fahrenheit, miles
// per hour, feet, inches of mercury), as in calculator_inputs.cpp.
namespace skyreckon::command_line {
namespace {

using standards::celsius_from_fahrenheit;
using standards::fahrenheit_from_celsius;
using standards::hectopascals_per_inch;
using standards::kmh_per_knot;
using standards::kmh_per_mph;
using standards::metres_per_foot;

long double celsius(const Reading& reading) {
  return reading.choice == 1.0f ? celsius_from_fahrenheit(reading.value) : reading.value;
}
long double fahrenheit(const Reading& reading) {
  return reading.choice == 1.0f ? reading.value : fahrenheit_from_celsius(reading.value);
}
long double mph(const Reading& reading) {
  const long double value = reading.value;
  if (reading.choice == 2.0f) return value / kmh_per_mph;
  if (reading.choice == 3.0f) return value * kmh_per_knot / kmh_per_mph;
  return value;
}
long double metres(const Reading& reading) {
  return reading.choice == 1.0f ? reading.value * metres_per_foot : reading.value;
}
long double millibars(const Reading& reading) {
  return reading.choice == 1.0f ? reading.value * hectopascals_per_inch : reading.value;
}

template <std::size_t N>
std::vector<standards::NamedFigure> listed(const standards::Figures<N>& figures) {
  return {figures.begin(), figures.end()};
}

// The quantities in the order of calculator_inputs.cpp.
std::vector<standards::NamedFigure> windchill(std::span<const Reading> r) {
  return listed(standards::windchill_figures({fahrenheit(r[0]), mph(r[1])}));
}
std::vector<standards::NamedFigure> temperature_humidity(std::span<const Reading> r) {
  return listed(standards::temperature_humidity_figures({fahrenheit(r[0]), r[1].value}));
}
std::vector<standards::NamedFigure> relative_humidity(std::span<const Reading> r) {
  return listed(standards::relative_humidity_figures({celsius(r[0]), celsius(r[1])}));
}
std::vector<standards::NamedFigure> air_properties(std::span<const Reading> r) {
  standards::AirPropertiesReadings readings{metres(r[0]), celsius(r[1]), mph(r[3]), millibars(r[4])};
  if (r[5].choice == 1.0f) {
    readings.humidity_reading = standards::HumidityReading::relative_humidity;
    readings.humidity = r[5].value;
  } else {
    readings.humidity_reading = standards::HumidityReading::wet_bulb;
    // Choice 2 is a wet bulb in Fahrenheit, 3 one in Celsius.
    readings.humidity = r[5].choice == 2.0f ? celsius_from_fahrenheit(r[5].value) : r[5].value;
  }
  return listed(standards::air_properties_figures(readings));
}
std::vector<standards::NamedFigure> air_stability(std::span<const Reading> r) {
  return listed(standards::air_stability_figures(
      {metres(r[0]), celsius(r[1]), celsius(r[2]), celsius(r[3]), celsius(r[4]), celsius(r[7]), millibars(r[8])}));
}

struct NamedModernFigures {
  std::string_view calculator;
  ModernFigures figures;
};

const NamedModernFigures table[] = {
    {"air-properties", {standards::air_properties_columns, air_properties}},
    {"air-stability", {standards::air_stability_columns, air_stability}},
    {"relative-humidity", {standards::relative_humidity_columns, relative_humidity}},
    {"windchill", {standards::windchill_columns, windchill}},
    {"temperature-humidity", {standards::temperature_humidity_columns, temperature_humidity}},
};

}  // namespace

const ModernFigures& modern_figures(const CalculatorInputs& calculator) {
  for (const NamedModernFigures& entry : table) {
    if (entry.calculator == calculator.name) return entry.figures;
  }
  throw std::logic_error("a calculator without its modern figures");
}

}  // namespace skyreckon::command_line
