#pragma once

#include <string>

#include "standards/figure.h"

namespace skyreckon::command_line {

/// A figure as a CSV field or a text line writes it: two decimals, or empty when it has none.
std::string figure_text(const standards::Figure& figure);

}  // namespace skyreckon::command_line
