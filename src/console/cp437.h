#pragma once

#include <cstdint>
#include <optional>

namespace skyreckon {

/// The Unicode character that the PC display draws for a code page 437 code (0x00 draws as a blank).
char32_t cp437_to_unicode(std::uint8_t code);

/// The code page 437 code of a typed character, or nothing when the PC keyboard cannot type it
/// (the glyphs of the control codes 0x01-0x1F and 0x7F are not typed characters).
std::optional<std::uint8_t> cp437_from_unicode(char32_t character);

/// A plain ASCII stand-in for a code, for terminals without UTF-8: box drawing as + - |,
/// blocks as #, accented letters without their accents, anything else '?'.
char cp437_ascii_fallback(std::uint8_t code);

}  // namespace skyreckon
