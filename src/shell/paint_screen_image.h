#pragma once

#include <cstdint>
#include <span>

#include "console/console.h"

namespace skyreckon {

/// Paints a stored image with its top-left cell at (row, column); 0 takes the image's own
/// position. The whole image is decoded first and then written cell by cell, so the screen
/// changes in one refresh. Cursor and current colours stay as they were; cells that would
/// fall outside the screen are dropped.
void paint_screen_image(Console& console, std::span<const std::uint8_t> image, int row, int column);

}  // namespace skyreckon
