#include "console/cp437.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace skyreckon {
namespace {

std::string hex(unsigned value) {
  constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), digits[value % 16]);
    value /= 16;
  } while (value != 0);
  return "0x" + text;
}

TEST(Cp437, DrawsTheKnownGlyphs) {
  struct Case {
    std::uint8_t code;
    char32_t unicode;
  };
  const Case cases[] = {
      {0x00, 0x0020},  // drawn as a blank
      {0x01, 0x263A},  // ☺
      {0x02, 0x263B},  // ☻
      {0x07, 0x2022},  // •
      {0x0D, 0x266A},  // ♪
      {0x10, 0x25BA},  // ►
      {0x1B, 0x2190},  // ←
      {0x1C, 0x221F},  // ∟
      {0x1F, 0x25BC},  // ▼
      {0x20, 0x0020},
      {0x41, 0x0041},
      {0x7E, 0x007E},
      {0x7F, 0x2302},  // ⌂
      {0x80, 0x00C7},  // Ç
      {0x82, 0x00E9},  // é
      {0x9B, 0x00A2},  // ¢
      {0x9E, 0x20A7},  // ₧
      {0x9F, 0x0192},  // ƒ
      {0xA9, 0x2310},  // ⌐
      {0xB0, 0x2591},  // ░
      {0xB3, 0x2502},  // │
      {0xBA, 0x2551},  // ║
      {0xBB, 0x2557},  // ╗
      {0xBC, 0x255D},  // ╝
      {0xC4, 0x2500},  // ─
      {0xC8, 0x255A},  // ╚
      {0xC9, 0x2554},  // ╔
      {0xCD, 0x2550},  // ═
      {0xDB, 0x2588},  // █
      {0xDF, 0x2580},  // ▀
      {0xE0, 0x03B1},  // α
      {0xE1, 0x00DF},  // ß
      {0xE6, 0x00B5},  // µ
      {0xEA, 0x03A9},  // Ω
      {0xF8, 0x00B0},  // °
      {0xF9, 0x2219},  // ∙
      {0xFA, 0x00B7},  // ·
      {0xFD, 0x00B2},  // ²
      {0xFE, 0x25A0},  // ■
      {0xFF, 0x00A0},  // no-break space
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(hex(c.code));
    EXPECT_EQ(static_cast<std::uint32_t>(cp437_to_unicode(c.code)), static_cast<std::uint32_t>(c.unicode));
  }
}

// Every typable code comes back from its own glyph, which also shows that no two codes
// share a glyph; the control-code glyphs never come back.
TEST(Cp437, TypedGlyphsRoundTrip) {
  for (unsigned code = 0; code <= 0xFF; ++code) {
    SCOPED_TRACE(hex(code));
    const auto back = cp437_from_unicode(cp437_to_unicode(static_cast<std::uint8_t>(code)));
    if (code == 0x00) {
      EXPECT_EQ(back, std::optional<std::uint8_t>(0x20));  // NUL draws as a blank
    } else if (code < 0x20 || code == 0x7F) {
      EXPECT_EQ(back, std::nullopt);
    } else {
      EXPECT_EQ(back, std::optional<std::uint8_t>(code));
    }
  }
}

TEST(Cp437, TypedCharacters) {
  struct Case {
    char32_t typed;
    std::optional<std::uint8_t> code;
  };
  const Case cases[] = {
      {U'A', 0x41},
      {U' ', 0x20},
      {U'~', 0x7E},
      {0x00E9, 0x82},      // é
      {0x00A0, 0xFF},      // no-break space
      {0x00DF, 0xE1},      // ß
      {0x03B2, 0xE1},      // β shares the glyph of ß
      {0x03BC, 0xE6},      // Greek μ shares the glyph of the micro sign
      {0x2126, 0xEA},      // the ohm sign shares the glyph of Ω
      {0x263A, std::nullopt},  // ☺ must not type Ctrl+A
      {0x2302, std::nullopt},  // ⌂ must not type DEL
      {0x0000, std::nullopt},
      {0x000D, std::nullopt},
      {0x007F, std::nullopt},
      {0x0085, std::nullopt},  // a C1 control
      {0x20AC, std::nullopt},  // €
      {0x1F600, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(hex(static_cast<unsigned>(c.typed)));
    EXPECT_EQ(cp437_from_unicode(c.typed), c.code);
  }
}

TEST(Cp437, AsciiFallback) {
  struct Case {
    std::uint8_t code;
    char ascii;
  };
  const Case cases[] = {
      {'A', 'A'}, {'~', '~'}, {' ', ' '}, {'|', '|'},
      {0x00, ' '}, {0xFF, ' '},                                        // blanks
      {0xC9, '+'}, {0xBB, '+'}, {0xC8, '+'}, {0xBC, '+'}, {0xC5, '+'},  // corners and crossings
      {0xC1, '+'}, {0xCA, '+'}, {0xCE, '+'},                           // tees and crossings are not lines
      {0xC4, '-'}, {0xCD, '-'}, {0xB3, '|'}, {0xBA, '|'},              // lines
      {0xB0, '#'}, {0xB2, '#'}, {0xDB, '#'}, {0xDC, '#'}, {0xDF, '#'},  // shades and blocks
      {0x80, 'C'}, {0x82, 'e'}, {0x8E, 'A'}, {0x90, 'E'}, {0x98, 'y'}, {0x9A, 'U'},
      {0xA0, 'a'}, {0xA4, 'n'}, {0xA5, 'N'},
      {0x01, '?'}, {0x7F, '?'}, {0x9B, '?'}, {0xE0, '?'}, {0xF8, '?'}, {0xFB, '?'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(hex(c.code));
    EXPECT_EQ(cp437_ascii_fallback(c.code), c.ascii);
  }
}

// The fallback must agree with the glyph: every box-drawing glyph becomes + - or |, every
// block a #, and nothing becomes a control character.
TEST(Cp437, AsciiFallbackFollowsTheGlyph) {
  for (unsigned code = 0; code <= 0xFF; ++code) {
    SCOPED_TRACE(hex(code));
    const char ascii = cp437_ascii_fallback(static_cast<std::uint8_t>(code));
    const char32_t glyph = cp437_to_unicode(static_cast<std::uint8_t>(code));
    EXPECT_GE(ascii, 0x20);
    EXPECT_LE(ascii, 0x7E);
    if (code >= 0x20 && code <= 0x7E) {
      EXPECT_EQ(ascii, static_cast<char>(code));
    }
    if (glyph >= 0x2500 && glyph <= 0x257F) {
      EXPECT_NE(std::string("+-|").find(ascii), std::string::npos);
    }
    if (glyph >= 0x2580 && glyph <= 0x259F) {
      EXPECT_EQ(ascii, '#');
    }
  }
}

}  // namespace
}  // namespace skyreckon
