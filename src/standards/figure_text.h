#pragma once

#include <string>

#include "standards/figure.h"

namespace skyreckon::standards {

/// A figure as a CSV field or a text line writes it: whole at any finite magnitude, with two
/// decimals, rounded as printf's "%.2Lf" rounds (an exact tie to even), without the sign of a
/// zero; empty when it has no value.
std::string figure_text(const Figure& figure);

}  // namespace skyreckon::standards
