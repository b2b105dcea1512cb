#include "shell/paint_screen_image.h"

#include "shell/screen_image.h"

namespace skyreckon {

void paint_screen_image(Console& console, std::span<const std::uint8_t> image, int row,
                        int column) {
  const DecodedImage decoded = decode_screen_image(image, row, column);
  for (int y = 0; y < decoded.height; ++y) {
    for (int x = 0; x < decoded.width; ++x) {
      const Cell& cell = decoded.cells[static_cast<std::size_t>(y * decoded.width + x)];
      console.put_cell(decoded.top + y, decoded.left + x, cell.character, cell.attribute);
    }
  }
}

}  // namespace skyreckon
