#pragma once

#include <array>

#include "console/cell.h"

namespace skyreckon {

/// The 25 x 80 grid of cells; it knows nothing of cursors or colours in force.
class ScreenBuffer {
 public:
  static constexpr int rows = 25;     ///< rows 1-24 are the text window, 25 the bottom row
  static constexpr int columns = 80;  ///< columns of every row

  /// The cell at a 1-based row and column.
  Cell& at(int row, int column) { return cells_[index(row, column)]; }
  const Cell& at(int row, int column) const { return cells_[index(row, column)]; }

  /// Fills one row with blanks in the given attribute.
  void blank_row(int row, std::uint8_t attribute);

  /// Moves rows first+1..last up by one and blanks row last; row first is lost.
  void scroll_up(int first, int last, std::uint8_t fill_attribute);

  /// Two screens are equal when every cell is.
  friend bool operator==(const ScreenBuffer&, const ScreenBuffer&) = default;

 private:
  static int index(int row, int column) { return (row - 1) * columns + (column - 1); }
  std::array<Cell, rows * columns> cells_{};
};

}  // namespace skyreckon
