// Written by tools/encode_screen_image.py, which draws both screens and codes them; do not
// edit by hand. Change a screen in the tool, then regenerate this file with
//   python3 tools/encode_screen_image.py src/shell/stored_images.cpp
// The CTest test tools.stored_images_match_tool fails while this file differs from that.

#include "shell/stored_images.h"

#include <array>
#include <cstddef>

namespace skyreckon {
namespace {

// Both screens fill the whole 80 x 25 display from row 1, column 1, without a palette: the
// attribute values are the attributes themselves.
constexpr std::uint8_t kTopRow = 1;
constexpr std::uint8_t kLeftColumn = 1;
constexpr std::uint8_t kWidth = 80;
constexpr std::uint8_t kHeight = 25;
constexpr std::uint8_t kNoPalette = 0;

// Characters are coded as escape runs (they include box drawing, so they need all eight bits);
// attributes, all below 80h, as high-bit runs.
constexpr std::uint8_t kEscapeRuns = 2;
constexpr std::uint8_t kHighBitRuns = 1;

// In the character blocks kEscape, count, character stands for count cells of that character.
constexpr std::uint8_t kEscape = 0x00;
// In the attribute blocks kRun + attribute, count stands for count cells of that attribute.
constexpr std::uint8_t kRun = 0x80;

// Code page 437 double-line box drawing.
constexpr std::uint8_t kTopLeft = 0xC9;
constexpr std::uint8_t kTopRight = 0xBB;
constexpr std::uint8_t kBottomLeft = 0xC8;
constexpr std::uint8_t kBottomRight = 0xBC;
constexpr std::uint8_t kHorizontal = 0xCD;
constexpr std::uint8_t kVertical = 0xBA;

// Attributes: background colour in the high nibble, foreground in the low.
constexpr std::uint8_t kScreen = 0x70;   // black on light grey: the screen around the box
constexpr std::uint8_t kBoxText = 0x1F;  // bright white on blue: frame and text
constexpr std::uint8_t kBoxFill = 0x17;  // light grey on blue: blank parts of the box
constexpr std::uint8_t kShadow = 0x08;   // dark grey on black: the box's drop shadow

// The comment above each screen row gives, 1-based, the columns of its characters and of its
// attribute spans.

// Title characters: escape runs (kEscape, count, character) after the escape word.
constexpr std::uint8_t kTitleCharacters[] = {
    kEscape, 0x00,  // escape word 0000h
    // 1: blank
    kEscape, 80, ' ',
    // 2: blank
    kEscape, 80, ' ',
    // 3: blank
    kEscape, 80, ' ',
    // 4: blank
    kEscape, 80, ' ',
    // 5: blank
    kEscape, 80, ' ',
    // 6: C9h 25; CDh 26-51; BBh 52
    kEscape, 24, ' ', kTopLeft, kEscape, 26, kHorizontal, kTopRight, kEscape, 28, ' ',
    // 7: BAh 25; "Skyreckon" 34-42; BAh 52
    kEscape, 24, ' ', kVertical, kEscape, 8, ' ', 'S', 'k', 'y', 'r', 'e', 'c', 'k', 'o', 'n',
    kEscape, 9, ' ', kVertical, kEscape, 28, ' ',
    // 8: BAh 25; "Program Package" 31-45; BAh 52
    kEscape, 24, ' ', kVertical, kEscape, 5, ' ', 'P', 'r', 'o', 'g', 'r', 'a', 'm', ' ', 'P', 'a',
    'c', 'k', 'a', 'g', 'e', kEscape, 6, ' ', kVertical, kEscape, 28, ' ',
    // 9: BAh 25; "Version 2.03" 33-44; BAh 52
    kEscape, 24, ' ', kVertical, kEscape, 7, ' ', 'V', 'e', 'r', 's', 'i', 'o', 'n', ' ', '2', '.',
    '0', '3', kEscape, 7, ' ', kVertical, kEscape, 28, ' ',
    // 10: BAh 25; BAh 52
    kEscape, 24, ' ', kVertical, kEscape, 26, ' ', kVertical, kEscape, 28, ' ',
    // 11: BAh 25; BAh 52
    kEscape, 24, ' ', kVertical, kEscape, 26, ' ', kVertical, kEscape, 28, ' ',
    // 12: BAh 25; BAh 52
    kEscape, 24, ' ', kVertical, kEscape, 26, ' ', kVertical, kEscape, 28, ' ',
    // 13: BAh 25; BAh 52
    kEscape, 24, ' ', kVertical, kEscape, 26, ' ', kVertical, kEscape, 28, ' ',
    // 14: BAh 25; BAh 52
    kEscape, 24, ' ', kVertical, kEscape, 26, ' ', kVertical, kEscape, 28, ' ',
    // 15: C8h 25; CDh 26-51; BCh 52
    kEscape, 24, ' ', kBottomLeft, kEscape, 26, kHorizontal, kBottomRight, kEscape, 28, ' ',
    // 16: blank
    kEscape, 80, ' ',
    // 17: blank
    kEscape, 80, ' ',
    // 18: blank
    kEscape, 80, ' ',
    // 19: blank
    kEscape, 80, ' ',
    // 20: blank
    kEscape, 80, ' ',
    // 21: blank
    kEscape, 80, ' ',
    // 22: blank
    kEscape, 80, ' ',
    // 23: blank
    kEscape, 80, ' ',
    // 24: blank
    kEscape, 80, ' ',
    // 25: blank
    kEscape, 80, ' ',
};

// Title attributes: high-bit runs (kRun + attribute, count).
constexpr std::uint8_t kTitleAttributes[] = {
    // 1: 1-80 70h
    kRun + kScreen, 80,
    // 2: 1-80 70h
    kRun + kScreen, 80,
    // 3: 1-80 70h
    kRun + kScreen, 80,
    // 4: 1-80 70h
    kRun + kScreen, 80,
    // 5: 1-80 70h
    kRun + kScreen, 80,
    // 6: 1-24 70h, 25-52 1Fh, 53-80 70h
    kRun + kScreen, 24, kRun + kBoxText, 28, kRun + kScreen, 28,
    // 7: 1-24 70h, 25-52 1Fh, 53-54 08h, 55-80 70h
    kRun + kScreen, 24, kRun + kBoxText, 28, kShadow, kShadow, kRun + kScreen, 26,
    // 8: 1-24 70h, 25-52 1Fh, 53-54 08h, 55-80 70h
    kRun + kScreen, 24, kRun + kBoxText, 28, kShadow, kShadow, kRun + kScreen, 26,
    // 9: 1-24 70h, 25-52 1Fh, 53-54 08h, 55-80 70h
    kRun + kScreen, 24, kRun + kBoxText, 28, kShadow, kShadow, kRun + kScreen, 26,
    // 10: 1-24 70h, 25-52 1Fh, 53-54 08h, 55-80 70h
    kRun + kScreen, 24, kRun + kBoxText, 28, kShadow, kShadow, kRun + kScreen, 26,
    // 11: 1-24 70h, 25-52 1Fh, 53-54 08h, 55-80 70h
    kRun + kScreen, 24, kRun + kBoxText, 28, kShadow, kShadow, kRun + kScreen, 26,
    // 12: 1-24 70h, 25-52 1Fh, 53-54 08h, 55-80 70h
    kRun + kScreen, 24, kRun + kBoxText, 28, kShadow, kShadow, kRun + kScreen, 26,
    // 13: 1-24 70h, 25-52 1Fh, 53-54 08h, 55-80 70h
    kRun + kScreen, 24, kRun + kBoxText, 28, kShadow, kShadow, kRun + kScreen, 26,
    // 14: 1-24 70h, 25-52 1Fh, 53-54 08h, 55-80 70h
    kRun + kScreen, 24, kRun + kBoxText, 28, kShadow, kShadow, kRun + kScreen, 26,
    // 15: 1-24 70h, 25-52 1Fh, 53-54 08h, 55-80 70h
    kRun + kScreen, 24, kRun + kBoxText, 28, kShadow, kShadow, kRun + kScreen, 26,
    // 16: 1-26 70h, 27-54 08h, 55-80 70h
    kRun + kScreen, 26, kRun + kShadow, 28, kRun + kScreen, 26,
    // 17: 1-80 70h
    kRun + kScreen, 80,
    // 18: 1-80 70h
    kRun + kScreen, 80,
    // 19: 1-80 70h
    kRun + kScreen, 80,
    // 20: 1-80 70h
    kRun + kScreen, 80,
    // 21: 1-80 70h
    kRun + kScreen, 80,
    // 22: 1-80 70h
    kRun + kScreen, 80,
    // 23: 1-80 70h
    kRun + kScreen, 80,
    // 24: 1-80 70h
    kRun + kScreen, 80,
    // 25: 1-80 70h
    kRun + kScreen, 80,
};

// Menu characters: escape runs (kEscape, count, character) after the escape word.
constexpr std::uint8_t kMenuCharacters[] = {
    kEscape, 0x00,  // escape word 0000h
    // 1: blank
    kEscape, 80, ' ',
    // 2: blank
    kEscape, 80, ' ',
    // 3: blank
    kEscape, 80, ' ',
    // 4: C9h 13; CDh 14-63; BBh 64
    kEscape, 12, ' ', kTopLeft, kEscape, 50, kHorizontal, kTopRight, kEscape, 16, ' ',
    // 5: BAh 13; "MAIN MENU" 34-42; BAh 64
    kEscape, 12, ' ', kVertical, kEscape, 20, ' ', 'M', 'A', 'I', 'N', ' ', 'M', 'E', 'N', 'U',
    kEscape, 21, ' ', kVertical, kEscape, 16, ' ',
    // 6: BAh 13; BAh 64
    kEscape, 12, ' ', kVertical, kEscape, 50, ' ', kVertical, kEscape, 16, ' ',
    // 7: BAh 13; "1." 17-18; "Air Properties Calculation Program" 21-54; BAh 64
    kEscape, 12, ' ', kVertical, ' ', ' ', ' ', '1', '.', ' ', ' ', 'A', 'i', 'r', ' ', 'P', 'r',
    'o', 'p', 'e', 'r', 't', 'i', 'e', 's', ' ', 'C', 'a', 'l', 'c', 'u', 'l', 'a', 't', 'i', 'o',
    'n', ' ', 'P', 'r', 'o', 'g', 'r', 'a', 'm', kEscape, 9, ' ', kVertical, kEscape, 16, ' ',
    // 8: BAh 13; BAh 64
    kEscape, 12, ' ', kVertical, kEscape, 50, ' ', kVertical, kEscape, 16, ' ',
    // 9: BAh 13; "2." 17-18; "Air Stability Calculation Program" 21-53; BAh 64
    kEscape, 12, ' ', kVertical, ' ', ' ', ' ', '2', '.', ' ', ' ', 'A', 'i', 'r', ' ', 'S', 't',
    'a', 'b', 'i', 'l', 'i', 't', 'y', ' ', 'C', 'a', 'l', 'c', 'u', 'l', 'a', 't', 'i', 'o', 'n',
    ' ', 'P', 'r', 'o', 'g', 'r', 'a', 'm', kEscape, 10, ' ', kVertical, kEscape, 16, ' ',
    // 10: BAh 13; BAh 64
    kEscape, 12, ' ', kVertical, kEscape, 50, ' ', kVertical, kEscape, 16, ' ',
    // 11: BAh 13; "3." 17-18; "Relative Humidity Calculation Program" 21-57; BAh 64
    kEscape, 12, ' ', kVertical, ' ', ' ', ' ', '3', '.', ' ', ' ', 'R', 'e', 'l', 'a', 't', 'i',
    'v', 'e', ' ', 'H', 'u', 'm', 'i', 'd', 'i', 't', 'y', ' ', 'C', 'a', 'l', 'c', 'u', 'l', 'a',
    't', 'i', 'o', 'n', ' ', 'P', 'r', 'o', 'g', 'r', 'a', 'm', kEscape, 6, ' ', kVertical,
    kEscape, 16, ' ',
    // 12: BAh 13; BAh 64
    kEscape, 12, ' ', kVertical, kEscape, 50, ' ', kVertical, kEscape, 16, ' ',
    // 13: BAh 13; "4." 17-18; "Windchill Calculation Program" 21-49; BAh 64
    kEscape, 12, ' ', kVertical, ' ', ' ', ' ', '4', '.', ' ', ' ', 'W', 'i', 'n', 'd', 'c', 'h',
    'i', 'l', 'l', ' ', 'C', 'a', 'l', 'c', 'u', 'l', 'a', 't', 'i', 'o', 'n', ' ', 'P', 'r', 'o',
    'g', 'r', 'a', 'm', kEscape, 14, ' ', kVertical, kEscape, 16, ' ',
    // 14: BAh 13; BAh 64
    kEscape, 12, ' ', kVertical, kEscape, 50, ' ', kVertical, kEscape, 16, ' ',
    // 15: BAh 13; "5." 17-18; "Temperature Humidity Calculation Program" 21-60; BAh 64
    kEscape, 12, ' ', kVertical, ' ', ' ', ' ', '5', '.', ' ', ' ', 'T', 'e', 'm', 'p', 'e', 'r',
    'a', 't', 'u', 'r', 'e', ' ', 'H', 'u', 'm', 'i', 'd', 'i', 't', 'y', ' ', 'C', 'a', 'l', 'c',
    'u', 'l', 'a', 't', 'i', 'o', 'n', ' ', 'P', 'r', 'o', 'g', 'r', 'a', 'm', ' ', ' ', ' ',
    kVertical, kEscape, 16, ' ',
    // 16: BAh 13; BAh 64
    kEscape, 12, ' ', kVertical, kEscape, 50, ' ', kVertical, kEscape, 16, ' ',
    // 17: BAh 13; "6." 17-18; "Exit Program to DOS" 21-39; BAh 64
    kEscape, 12, ' ', kVertical, ' ', ' ', ' ', '6', '.', ' ', ' ', 'E', 'x', 'i', 't', ' ', 'P',
    'r', 'o', 'g', 'r', 'a', 'm', ' ', 't', 'o', ' ', 'D', 'O', 'S', kEscape, 24, ' ', kVertical,
    kEscape, 16, ' ',
    // 18: BAh 13; BAh 64
    kEscape, 12, ' ', kVertical, kEscape, 50, ' ', kVertical, kEscape, 16, ' ',
    // 19: BAh 13; "ENTER NUMBER OF CHOICE:" 17-39; BAh 64
    kEscape, 12, ' ', kVertical, ' ', ' ', ' ', 'E', 'N', 'T', 'E', 'R', ' ', 'N', 'U', 'M', 'B',
    'E', 'R', ' ', 'O', 'F', ' ', 'C', 'H', 'O', 'I', 'C', 'E', ':', kEscape, 24, ' ', kVertical,
    kEscape, 16, ' ',
    // 20: BAh 13; BAh 64
    kEscape, 12, ' ', kVertical, kEscape, 50, ' ', kVertical, kEscape, 16, ' ',
    // 21: C8h 13; CDh 14-63; BCh 64
    kEscape, 12, ' ', kBottomLeft, kEscape, 50, kHorizontal, kBottomRight, kEscape, 16, ' ',
    // 22: blank
    kEscape, 80, ' ',
    // 23: blank
    kEscape, 80, ' ',
    // 24: blank
    kEscape, 80, ' ',
    // 25: blank
    kEscape, 80, ' ',
};

// Menu attributes: high-bit runs (kRun + attribute, count).
constexpr std::uint8_t kMenuAttributes[] = {
    // 1: 1-80 70h
    kRun + kScreen, 80,
    // 2: 1-80 70h
    kRun + kScreen, 80,
    // 3: 1-80 70h
    kRun + kScreen, 80,
    // 4: 1-12 70h, 13-64 1Fh, 65-80 70h
    kRun + kScreen, 12, kRun + kBoxText, 52, kRun + kScreen, 16,
    // 5: 1-12 70h, 13-42 1Fh, 43-63 17h, 64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kRun + kBoxText, 30, kRun + kBoxFill, 21, kBoxText, kShadow, kShadow,
    kRun + kScreen, 14,
    // 6: 1-12 70h, 13 1Fh, 14-63 17h, 64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kBoxText, kRun + kBoxFill, 50, kBoxText, kShadow, kShadow,
    kRun + kScreen, 14,
    // 7: 1-12 70h, 13-54 1Fh, 55-60 17h, 61-64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kRun + kBoxText, 42, kRun + kBoxFill, 6, kRun + kBoxText, 4, kShadow,
    kShadow, kRun + kScreen, 14,
    // 8: 1-12 70h, 13 1Fh, 14-63 17h, 64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kBoxText, kRun + kBoxFill, 50, kBoxText, kShadow, kShadow,
    kRun + kScreen, 14,
    // 9: 1-12 70h, 13-53 1Fh, 54-60 17h, 61-64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kRun + kBoxText, 41, kRun + kBoxFill, 7, kRun + kBoxText, 4, kShadow,
    kShadow, kRun + kScreen, 14,
    // 10: 1-12 70h, 13 1Fh, 14-63 17h, 64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kBoxText, kRun + kBoxFill, 50, kBoxText, kShadow, kShadow,
    kRun + kScreen, 14,
    // 11: 1-12 70h, 13-57 1Fh, 58-62 17h, 63-64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kRun + kBoxText, 45, kRun + kBoxFill, 5, kBoxText, kBoxText, kShadow,
    kShadow, kRun + kScreen, 14,
    // 12: 1-12 70h, 13 1Fh, 14-63 17h, 64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kBoxText, kRun + kBoxFill, 50, kBoxText, kShadow, kShadow,
    kRun + kScreen, 14,
    // 13: 1-12 70h, 13-49 1Fh, 50-58 17h, 59-64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kRun + kBoxText, 37, kRun + kBoxFill, 9, kRun + kBoxText, 6, kShadow,
    kShadow, kRun + kScreen, 14,
    // 14: 1-12 70h, 13 1Fh, 14-63 17h, 64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kBoxText, kRun + kBoxFill, 50, kBoxText, kShadow, kShadow,
    kRun + kScreen, 14,
    // 15: 1-12 70h, 13-60 1Fh, 61-63 17h, 64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kRun + kBoxText, 48, kRun + kBoxFill, 3, kBoxText, kShadow, kShadow,
    kRun + kScreen, 14,
    // 16: 1-12 70h, 13 1Fh, 14-63 17h, 64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kBoxText, kRun + kBoxFill, 50, kBoxText, kShadow, kShadow,
    kRun + kScreen, 14,
    // 17: 1-12 70h, 13-39 1Fh, 40-53 17h, 54-64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kRun + kBoxText, 27, kRun + kBoxFill, 14, kRun + kBoxText, 11, kShadow,
    kShadow, kRun + kScreen, 14,
    // 18: 1-12 70h, 13 1Fh, 14-63 17h, 64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kBoxText, kRun + kBoxFill, 50, kBoxText, kShadow, kShadow,
    kRun + kScreen, 14,
    // 19: 1-12 70h, 13 1Fh, 14 17h, 15-39 1Fh, 40-45 17h, 46-64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kBoxText, kBoxFill, kRun + kBoxText, 25, kRun + kBoxFill, 6,
    kRun + kBoxText, 19, kShadow, kShadow, kRun + kScreen, 14,
    // 20: 1-12 70h, 13 1Fh, 14-63 17h, 64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kBoxText, kRun + kBoxFill, 50, kBoxText, kShadow, kShadow,
    kRun + kScreen, 14,
    // 21: 1-12 70h, 13-64 1Fh, 65-66 08h, 67-80 70h
    kRun + kScreen, 12, kRun + kBoxText, 52, kShadow, kShadow, kRun + kScreen, 14,
    // 22: 1-14 70h, 15-66 08h, 67-80 70h
    kRun + kScreen, 14, kRun + kShadow, 52, kRun + kScreen, 14,
    // 23: 1-80 70h
    kRun + kScreen, 80,
    // 24: 1-80 70h
    kRun + kScreen, 80,
    // 25: 1-80 70h
    kRun + kScreen, 80,
};

// Puts the header and the two block headers around the payloads; each block's length is
// taken from its array, so it cannot disagree with the bytes.
template <std::size_t C, std::size_t A>
constexpr std::array<std::uint8_t, 5 + 3 + C + 3 + A> full_screen_image(
    const std::uint8_t (&characters)[C], const std::uint8_t (&attributes)[A]) {
  static_assert(C <= 0xFFFF && A <= 0xFFFF, "a block length is a 16-bit number");
  std::array<std::uint8_t, 5 + 3 + C + 3 + A> image{};
  std::size_t at = 0;
  auto put = [&](std::size_t byte) { image[at++] = static_cast<std::uint8_t>(byte); };
  for (std::uint8_t b : {kTopRow, kLeftColumn, kWidth, kHeight, kNoPalette}) put(b);
  put(kEscapeRuns), put(C & 0xFF), put(C >> 8);
  for (std::uint8_t b : characters) put(b);
  put(kHighBitRuns), put(A & 0xFF), put(A >> 8);
  for (std::uint8_t b : attributes) put(b);
  return image;
}

constexpr auto kTitleImage = full_screen_image(kTitleCharacters, kTitleAttributes);
constexpr auto kMenuImage = full_screen_image(kMenuCharacters, kMenuAttributes);

}  // namespace

std::span<const std::uint8_t> title_image() { return kTitleImage; }

std::span<const std::uint8_t> menu_image() { return kMenuImage; }

}  // namespace skyreckon
