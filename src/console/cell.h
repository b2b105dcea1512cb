#pragma once

#include <cstdint>

namespace skyreckon {

/// One screen cell: a code page 437 character and a PC attribute byte
/// (bits 0-3 foreground, 4-6 background, 7 blink).
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace skyreckon
