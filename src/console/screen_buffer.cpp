#include "console/screen_buffer.h"

#include <algorithm>

namespace skyreckon {

void ScreenBuffer::blank_row(int row, std::uint8_t attribute) {
  auto first = cells_.begin() + index(row, 1);
  std::fill(first, first + columns, Cell{' ', attribute});
}

void ScreenBuffer::scroll_up(int first, int last, std::uint8_t fill_attribute) {
  std::copy(cells_.begin() + index(first + 1, 1), cells_.begin() + index(last, 1) + columns,
            cells_.begin() + index(first, 1));
  blank_row(last, fill_attribute);
}

}  // namespace skyreckon
