#include "shell/paint_screen_image.h"

#include "shell/screen_image.h"

namespace skyreckon {

void paint_screen_image(Console& console, std::span<const std::uint8_t> image, int row,
                        int column) {
  const DecodedImage decoded = decode_screen_image(image, row, column);
  for (int y = 0; y < decoded.height; ++y) {
    const int row_on_screen = decoded.top + y;
    if (row_on_screen < 1 || row_on_screen > Console::rows) continue;  // off the screen: lost
    for (int x = 0; x < decoded.width; ++x) {
      const int column_on_screen = decoded.left + x;
      if (column_on_screen < 1 || column_on_screen > Console::columns) continue;
      const Cell& cell = decoded.at(y, x);
      console.put_cell(row_on_screen, column_on_screen, cell.character, cell.attribute);
    }
  }
}

}  // namespace skyreckon
