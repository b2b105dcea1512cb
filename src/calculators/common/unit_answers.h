#pragma once

#include <array>
#include <cstddef>

#include "core/real.h"

namespace skyreckon {

/// The most values one unit question asks for after its choice.
inline constexpr std::size_t max_unit_values = 2;

/// The answers to one asking of a unit question: the choice, then the values given in the
/// chosen unit. Each calculator's rule examines them and converts the values in place.
struct UnitAnswers {
  Real choice = 0;                             ///< the answer to the choice prompt
  std::array<Real, max_unit_values> values{};  ///< the values, in the order of their prompts

  /// The first (often the only) value.
  Real& value() { return values[0]; }
  Real value() const { return values[0]; }
};

}  // namespace skyreckon
