// Arbitrary bytes as a stored screen image, decoded and painted. Whatever the bytes, decoding
// must not crash or read outside them; the decoded rectangle has the size its header gives,
// the same cells wherever it is placed, and, when the image keeps every rule of the format
// and has a palette, only palette colours. Painting changes the cells inside the rectangle
// (as far as the screen reaches) to the decoded ones and nothing else: no other cell, not the
// cursor, not the current colours.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "console/console.h"
#include "shell/paint_screen_image.h"
#include "shell/screen_image.h"
#include "support/memory_terminal.h"

namespace {

using skyreckon::Console;

void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "screen image fuzz: %s\n", what);
  std::abort();
}

// A cell no image paints by chance: what the screen holds before the painting.
constexpr std::uint8_t sentinel_character = 0x01;
constexpr std::uint8_t sentinel_attribute = 0x5A;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes place the image, 0 for its own place, beyond the screen at times.
  const int row = data[0] % 32;
  const int column = data[1] % 96;
  const std::span<const std::uint8_t> image(data + 2, size - 2);
  const auto header = [&](std::size_t i) -> int { return i < image.size() ? image[i] : 0; };

  const skyreckon::DecodedImage own = skyreckon::decode_screen_image(image, 0, 0);
  check(own.top == header(0) && own.left == header(1), "position differs from the header");
  check(own.width == header(2) && own.height == header(3), "size differs from the header");
  check(own.cells.size() == static_cast<std::size_t>(own.width) * static_cast<std::size_t>(own.height),
        "cell count differs from the size");

  const skyreckon::DecodedImage placed = skyreckon::decode_screen_image(image, row, column);
  check(placed.top == (row != 0 ? row : own.top) && placed.left == (column != 0 ? column : own.left),
        "placed at the wrong position");
  check(placed.width == own.width && placed.height == own.height && placed.cells == own.cells,
        "the place changed the cells");

  if (skyreckon::is_well_formed_screen_image(image)) {
    check(own.top >= 1 && own.left >= 1 && own.top + own.height - 1 <= Console::rows &&
              own.left + own.width - 1 <= Console::columns,
          "a well-formed image off the screen");
    if (header(4) != 0) {
      const std::span<const std::uint8_t> palette = image.subspan(5, 20);
      for (const skyreckon::Cell& cell : own.cells) {
        bool found = false;
        for (const std::uint8_t colour : palette) found = found || colour == cell.attribute;
        check(found, "a well-formed image with a colour outside its palette");
      }
    }
  }

  skyreckon::testing::MemoryTerminal terminal;
  Console console(terminal);
  for (int y = 1; y <= Console::rows; ++y) {
    for (int x = 1; x <= Console::columns; ++x) console.put_cell(y, x, sentinel_character, sentinel_attribute);
  }
  console.set_cursor(19, 40);
  const std::uint8_t attribute_before = console.current_attribute();
  skyreckon::paint_screen_image(console, image, row, column);
  check(console.cursor_row() == 19 && console.cursor_column() == 40, "painting moved the cursor");
  check(console.current_attribute() == attribute_before, "painting changed the current colours");
  for (int y = 1; y <= Console::rows; ++y) {
    for (int x = 1; x <= Console::columns; ++x) {
      const skyreckon::Cell& shown = console.screen().at(y, x);
      const int image_row = y - placed.top;
      const int image_column = x - placed.left;
      if (image_row >= 0 && image_row < placed.height && image_column >= 0 && image_column < placed.width) {
        check(shown == placed.at(image_row, image_column), "a painted cell differs from the image");
      } else {
        check(shown.character == sentinel_character && shown.attribute == sentinel_attribute,
              "painting changed a cell outside the image");
      }
    }
  }
  return 0;
}
