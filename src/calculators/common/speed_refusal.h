#pragma once

#include <string_view>

namespace skyreckon {

/// Why the wind questions of the windchill and air properties calculators refuse a speed
/// given in one of their units.
inline constexpr std::string_view negative_speed_refusal = "a wind speed must not be negative";

}  // namespace skyreckon
