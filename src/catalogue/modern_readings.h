#pragma once

#include <vector>

#include "calculators/common/answers.h"
#include "standards/figure.h"

// The readings reach today's formulas straight from their units, in extended precision, with
// today's exact conversions. Choice 1 is the first unit of each quantity (shared_units.h).
namespace skyreckon::catalogue {

/// A temperature reading in degrees Celsius.
long double celsius(const Reading& reading);
/// A temperature reading in degrees Fahrenheit.
long double fahrenheit(const Reading& reading);
/// A wind reading in miles per hour.
long double mph(const Reading& reading);
/// An elevation reading in metres.
long double metres(const Reading& reading);
/// A pressure reading in millibars (hectopascals).
long double millibars(const Reading& reading);

/// A calculator's figures as a list.
template <typename Figures>
std::vector<standards::NamedFigure> listed(const Figures& figures) {
  return {figures.begin(), figures.end()};
}

}  // namespace skyreckon::catalogue
