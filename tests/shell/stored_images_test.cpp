#include "shell/stored_images.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_buffer.h"
#include "shell/screen_image.h"

namespace skyreckon {
namespace {

constexpr int kRows = ScreenBuffer::rows;
constexpr int kColumns = ScreenBuffer::columns;

// An attribute no statement can give: a cell still holding it was never described.
constexpr std::uint8_t kUndescribed = 0xFF;

// Code page 437 double-line box drawing.
constexpr std::uint8_t kTopLeft = 0xC9;
constexpr std::uint8_t kTopRight = 0xBB;
constexpr std::uint8_t kBottomLeft = 0xC8;
constexpr std::uint8_t kBottomRight = 0xBC;
constexpr std::uint8_t kHorizontal = 0xCD;
constexpr std::uint8_t kVertical = 0xBA;

// The screen a stored image should paint, drawn from statements about 1-based, inclusive rows
// and columns. Every character starts as a space; every attribute must be stated.
class ExpectedScreen {
 public:
  ExpectedScreen() : cells_(kRows * kColumns, Cell{' ', kUndescribed}) {}

  void character(int row, int column, std::uint8_t c) { cell(row, column).character = c; }

  void characters(int row, int first, int last, std::uint8_t c) {
    for (int col = first; col <= last; ++col) character(row, col, c);
  }

  // Text said to fill columns first to last; a length that disagrees is a slip in the statement.
  void text(int row, int first, int last, std::string_view s) {
    ASSERT_EQ(static_cast<int>(s.size()), last - first + 1) << "\"" << s << "\" on row " << row;
    for (std::size_t i = 0; i < s.size(); ++i) {
      character(row, first + static_cast<int>(i), static_cast<std::uint8_t>(s[i]));
    }
  }

  void attributes(int first_row, int last_row, int first, int last, std::uint8_t a) {
    for (int row = first_row; row <= last_row; ++row) {
      for (int col = first; col <= last; ++col) cell(row, col).attribute = a;
    }
  }

  void attributes(int row, int first, int last, std::uint8_t a) {
    attributes(row, row, first, last, a);
  }

  const Cell& at(int row, int column) const { return cells_[(row - 1) * kColumns + (column - 1)]; }

 private:
  Cell& cell(int row, int column) { return cells_[(row - 1) * kColumns + (column - 1)]; }

  std::vector<Cell> cells_;
};

// The title: a blue box at rows 6-15, columns 25-52, on a light grey screen, its shadow to
// the right (columns 53-54, rows 7-16) and below (row 16, columns 27-54).
ExpectedScreen title_screen() {
  ExpectedScreen s;
  // Rows 1-5: spaces on 70h.
  s.attributes(1, 5, 1, 80, 0x70);
  // Row 6: the top edge.
  s.character(6, 25, kTopLeft);
  s.characters(6, 26, 51, kHorizontal);
  s.character(6, 52, kTopRight);
  s.attributes(6, 1, 24, 0x70);
  s.attributes(6, 25, 52, 0x1F);
  s.attributes(6, 53, 80, 0x70);
  // Rows 7-15 share one attribute layout: grey, box, shadow, grey.
  for (int row = 7; row <= 15; ++row) {
    s.attributes(row, 1, 24, 0x70);
    s.attributes(row, 25, 52, 0x1F);
    s.attributes(row, 53, 54, 0x08);
    s.attributes(row, 55, 80, 0x70);
  }
  // Rows 7-14: the sides, with three lines of text.
  for (int row = 7; row <= 14; ++row) {
    s.character(row, 25, kVertical);
    s.character(row, 52, kVertical);
  }
  s.text(7, 34, 42, "Skyreckon");
  s.text(8, 31, 45, "Program Package");
  s.text(9, 33, 44, "Version 2.03");
  // Row 15: the bottom edge.
  s.character(15, 25, kBottomLeft);
  s.characters(15, 26, 51, kHorizontal);
  s.character(15, 52, kBottomRight);
  // Row 16: the shadow below the box.
  s.attributes(16, 1, 26, 0x70);
  s.attributes(16, 27, 54, 0x08);
  s.attributes(16, 55, 80, 0x70);
  // Rows 17-25: spaces on 70h.
  s.attributes(17, 25, 1, 80, 0x70);
  return s;
}

// The menu: a blue box at rows 4-21, columns 13-64, on a light grey screen, its shadow to the
// right (columns 65-66, rows 5-21) and below (row 22, columns 15-66).
ExpectedScreen menu_screen() {
  ExpectedScreen s;
  // Rows 1-3: spaces on 70h.
  s.attributes(1, 3, 1, 80, 0x70);
  // Row 4: the top edge.
  s.character(4, 13, kTopLeft);
  s.characters(4, 14, 63, kHorizontal);
  s.character(4, 64, kTopRight);
  s.attributes(4, 1, 12, 0x70);
  s.attributes(4, 13, 64, 0x1F);
  s.attributes(4, 65, 80, 0x70);
  // Rows 5-20: the sides.
  for (int row = 5; row <= 20; ++row) {
    s.character(row, 13, kVertical);
    s.character(row, 64, kVertical);
  }
  // Row 5: the heading.
  s.text(5, 34, 42, "MAIN MENU");
  s.attributes(5, 1, 12, 0x70);
  s.attributes(5, 13, 42, 0x1F);
  s.attributes(5, 43, 63, 0x17);
  s.attributes(5, 64, 64, 0x1F);
  s.attributes(5, 65, 66, 0x08);
  s.attributes(5, 67, 80, 0x70);
  // Rows 6, 8, ..., 20: blank lines between the entries.
  for (int row = 6; row <= 20; row += 2) {
    s.attributes(row, 1, 12, 0x70);
    s.attributes(row, 13, 13, 0x1F);
    s.attributes(row, 14, 63, 0x17);
    s.attributes(row, 64, 64, 0x1F);
    s.attributes(row, 65, 66, 0x08);
    s.attributes(row, 67, 80, 0x70);
  }
  // Rows 7-17: the six entries. Each line is 1Fh from the frame to text_end, 17h to fill_end,
  // then 1Fh again to the right frame.
  const struct {
    int row;
    std::string_view line;
    int text_end, fill_end;
  } entries[] = {
      {7, "1.  Air Properties Calculation Program", 54, 60},
      {9, "2.  Air Stability Calculation Program", 53, 60},
      {11, "3.  Relative Humidity Calculation Program", 57, 62},
      {13, "4.  Windchill Calculation Program", 49, 58},
      {15, "5.  Temperature Humidity Calculation Program", 60, 63},
      {17, "6.  Exit Program to DOS", 39, 53},
  };
  for (const auto& e : entries) {
    s.text(e.row, 17, e.text_end, e.line);
    s.attributes(e.row, 1, 12, 0x70);
    s.attributes(e.row, 13, e.text_end, 0x1F);
    s.attributes(e.row, e.text_end + 1, e.fill_end, 0x17);
    s.attributes(e.row, e.fill_end + 1, 64, 0x1F);
    s.attributes(e.row, 65, 66, 0x08);
    s.attributes(e.row, 67, 80, 0x70);
  }
  // Row 19: the choice prompt.
  s.text(19, 17, 39, "ENTER NUMBER OF CHOICE:");
  s.attributes(19, 1, 12, 0x70);
  s.attributes(19, 13, 13, 0x1F);
  s.attributes(19, 14, 14, 0x17);
  s.attributes(19, 15, 39, 0x1F);
  s.attributes(19, 40, 45, 0x17);
  s.attributes(19, 46, 64, 0x1F);
  s.attributes(19, 65, 66, 0x08);
  s.attributes(19, 67, 80, 0x70);
  // Row 21: the bottom edge.
  s.character(21, 13, kBottomLeft);
  s.characters(21, 14, 63, kHorizontal);
  s.character(21, 64, kBottomRight);
  s.attributes(21, 1, 12, 0x70);
  s.attributes(21, 13, 64, 0x1F);
  s.attributes(21, 65, 66, 0x08);
  s.attributes(21, 67, 80, 0x70);
  // Row 22: the shadow below the box.
  s.attributes(22, 1, 14, 0x70);
  s.attributes(22, 15, 66, 0x08);
  s.attributes(22, 67, 80, 0x70);
  // Rows 23-25: spaces on 70h.
  s.attributes(23, 25, 1, 80, 0x70);
  return s;
}

std::string cell_text(const Cell& c) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02Xh on %02Xh", c.character, c.attribute);
  return buf;
}

// Describes the first cell where the decoded image differs from the expected screen, and how
// many cells differ in all; empty when they agree everywhere.
std::string first_difference(const DecodedImage& image, const ExpectedScreen& expected) {
  std::string first;
  int differing = 0;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      const Cell& want = expected.at(row, col);
      if (want.attribute == kUndescribed) {
        return "the expected screen leaves row " + std::to_string(row) + " column " +
               std::to_string(col) + " undescribed";
      }
      const Cell& got = image.at(row - 1, col - 1);
      if (got == want) continue;
      if (differing++ == 0) {
        first = "row " + std::to_string(row) + " column " + std::to_string(col) + ": expected " +
                cell_text(want) + ", decoded " + cell_text(got);
      }
    }
  }
  if (differing == 0) return "";
  return first + " (" + std::to_string(differing) + " cells differ)";
}

struct StoredImage {
  const char* name;
  std::span<const std::uint8_t> bytes;
  ExpectedScreen screen;
};

std::vector<StoredImage> stored_images() {
  return {{"title", title_image(), title_screen()}, {"menu", menu_image(), menu_screen()}};
}

TEST(StoredImages, PaintExactlyTheirScreens) {
  for (const StoredImage& image : stored_images()) {
    SCOPED_TRACE(image.name);
    const DecodedImage d = decode_screen_image(image.bytes, 0, 0);
    EXPECT_EQ(d.top, 1);
    EXPECT_EQ(d.left, 1);
    ASSERT_EQ(d.width, kColumns);
    ASSERT_EQ(d.height, kRows);
    EXPECT_EQ(first_difference(d, image.screen), "");
  }
}

// The layout every stored image keeps: no palette, characters as escape runs with escape word
// 0000h, attributes as high-bit runs, no stray bytes, and far smaller than the 4,000 bytes of
// raw cells.
TEST(StoredImages, KeepTheirCoding) {
  for (const StoredImage& image : stored_images()) {
    SCOPED_TRACE(image.name);
    const std::span<const std::uint8_t> b = image.bytes;
    EXPECT_TRUE(is_well_formed_screen_image(b));
    ASSERT_GT(b.size(), 10u);
    EXPECT_EQ(b[4], 0) << "palette flag";
    EXPECT_EQ(b[5], 2) << "character block method";
    EXPECT_EQ(b[8], 0x00) << "escape word, low byte";
    EXPECT_EQ(b[9], 0x00) << "escape word, high byte";
    const std::size_t attributes_at = 5 + 3 + (b[6] | (b[7] << 8));
    ASSERT_LT(attributes_at, b.size());
    EXPECT_EQ(b[attributes_at], 1) << "attribute block method";
    EXPECT_LT(b.size(), 1000u);
  }
}

}  // namespace
}  // namespace skyreckon
