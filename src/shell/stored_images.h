#pragma once

#include <cstdint>
#include <span>

namespace skyreckon {

/// The title screen shown at start-up: the program's name in a blue box on a grey screen.
std::span<const std::uint8_t> title_image();

/// The main menu: the six numbered choices and the choice prompt in a blue box on a grey screen.
std::span<const std::uint8_t> menu_image();

}  // namespace skyreckon
