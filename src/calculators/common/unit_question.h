#pragma once

#include <span>
#include <string_view>

namespace skyreckon {

/// A unit question as the calculators ask it: the numbered option lines, the choice prompt,
/// then the prompts of the values given in the chosen unit. Every part is asked on every
/// asking, whatever the answers; what is accepted is each calculator's own rule.
struct UnitQuestion {
  std::span<const std::string_view> options;        ///< the option lines, "1 - ..." and so on
  std::string_view choice_prompt;                   ///< the prompt of the choice
  std::span<const std::string_view> value_prompts;  ///< asked after the choice; at most max_unit_values
  bool blank_line_before = false;  ///< an empty line before the option lines
  bool blank_line_after = false;   ///< an empty line after the last prompt, before the answers are examined
};

}  // namespace skyreckon
