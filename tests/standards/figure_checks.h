#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "standards/figure.h"

namespace skyreckon::standards::testing {

/// A figure's value rounded to a whole number, as the published charts print it; fails the
/// test when the figure has none.
inline long whole(const Figure& figure) {
  EXPECT_TRUE(figure.value) << "no value: " << figure.note;
  return figure.value ? std::lround(*figure.value) : 0;
}

/// A figure's value with two decimals, as the program prints it; fails when it has none.
inline std::string two_decimals(const Figure& figure) {
  EXPECT_TRUE(figure.value) << "no value: " << figure.note;
  if (!figure.value) return "(none)";
  char text[64];
  std::snprintf(text, sizeof text, "%.2Lf", *figure.value);
  return text;
}

/// A figure's value; fails the test when it has none.
inline long double value_of(const Figure& figure) {
  EXPECT_TRUE(figure.value) << "no value: " << figure.note;
  return figure.value.value_or(0);
}

/// The figure of a calculator's list under the column named; fails the test when there is no
/// such column.
inline Figure named_figure(std::span<const NamedFigure> figures, std::string_view name) {
  for (const NamedFigure& named : figures) {
    if (named.column.name == name) return named.figure;
  }
  ADD_FAILURE() << "no column " << name;
  return unknown("no such column");
}

}  // namespace skyreckon::standards::testing
