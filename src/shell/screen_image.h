#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "console/cell.h"

namespace skyreckon {

// A screen image is a run-length coded rectangle of cells:
//   header     top row, left column (1-based defaults), width, height, palette flag
//   palette    20 attribute bytes, present only when the flag is not 0; value v means entry v
//   two blocks characters, then attributes; each is method (1 byte), payload
//              length (2 bytes, little-endian) and payload
// Methods: 0 stored, 1 high-bit runs, 2 escape runs; any value above 2 means 2. Cells an
// image leaves undescribed decode as blanks: a space in light grey on black (20h, 07h).

/// The cells of a decoded image and where they go on the screen (1-based).
struct DecodedImage {
  /// Screen row of the image's first row.
  int top = 0;
  /// Screen column of the image's first column.
  int left = 0;
  /// Cells per image row.
  int width = 0;
  /// Image rows.
  int height = 0;
  /// Row-major, width * height.
  std::vector<Cell> cells;

  /// The cell at a 0-based image row and column.
  const Cell& at(int row, int column) const { return cells[row * width + column]; }
};

/// Decodes an image into a work area; a row or column of 0 takes the image's own default.
DecodedImage decode_screen_image(std::span<const std::uint8_t> image, int row, int column);

/// True when the image keeps every rule of the format and fits the 80 x 25 screen where it sits.
bool is_well_formed_screen_image(std::span<const std::uint8_t> image);

}  // namespace skyreckon
