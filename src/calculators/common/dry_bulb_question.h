#pragma once

#include <string_view>

#include "calculators/common/unit_question.h"

namespace skyreckon {

namespace detail {
inline constexpr std::string_view dry_bulb_options[] = {"1 - Dry Bulb Temperature (F)",
                                                        "2 - Dry Bulb Temperature (C)"};
inline constexpr std::string_view dry_bulb_value_prompts[] = {"Temperature Value"};
}  // namespace detail

/// The air temperature question of the windchill and temperature-humidity calculators:
/// 1 Fahrenheit or 2 Celsius, then one temperature.
inline constexpr UnitQuestion dry_bulb_question{
    .options = detail::dry_bulb_options,
    .choice_prompt = "Enter Temperature Scale Choice",
    .value_prompts = detail::dry_bulb_value_prompts,
};

}  // namespace skyreckon
