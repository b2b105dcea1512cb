#pragma once

#include <span>
#include <string_view>

#include "core/real.h"
#include "report/report_lines.h"

namespace skyreckon::air_stability {

/// One class of an index: the values from lower to upper, each bound in or out, and its line.
struct VerdictBand {
  Real lower;            ///< -infinity for the lowest class
  bool lower_included;
  Real upper;            ///< +infinity for the highest class
  bool upper_included;
  std::string_view line;
  std::string_view category;  ///< the class in a word or few, as a data column holds it

  /// Whether the band holds the value.
  bool holds(Real value) const {
    return (lower_included ? value >= lower : value > lower) && (upper_included ? value <= upper : value < upper);
  }
};

/// The classes of the Lifted Index, from stable to very unstable.
std::span<const VerdictBand> lifted_index_bands();
/// The classes of the K-Index, by the chance of thunderstorms.
std::span<const VerdictBand> k_index_bands();

/// The band that holds the value; the bands of an index cover every number, so only a NaN,
/// which no stored index can be, has none.
const VerdictBand* band_of(std::span<const VerdictBand> bands, Real value);

/// The line of the band that holds the value.
std::string_view verdict(std::span<const VerdictBand> bands, Real value);

/// Prints the two verdicts, the Lifted Index's and then the K-Index's, one line each, from the
/// stored indices (not the values the report rounds them to).
void interpret_stability(ReportLines& out, Real LI, Real KI);

}  // namespace skyreckon::air_stability
