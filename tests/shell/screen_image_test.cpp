#include "shell/screen_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace skyreckon {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes text(std::string_view s) { return Bytes(s.begin(), s.end()); }

Bytes repeat(std::size_t n, std::uint8_t value) { return Bytes(n, value); }

// A block: method, little-endian payload length, payload.
Bytes block(std::uint8_t method, const Bytes& payload) {
  return cat({{method, static_cast<std::uint8_t>(payload.size() & 0xFF),
               static_cast<std::uint8_t>(payload.size() >> 8)},
              payload});
}

// An image without a palette, placed by default at row 2, column 3.
Bytes image(std::uint8_t width, std::uint8_t height, const Bytes& characters,
            const Bytes& attributes) {
  return cat({{2, 3, width, height, 0}, characters, attributes});
}

// Byte values as "41 CD 07", so that a mismatch shows where it is.
std::string hex(const Bytes& bytes) {
  std::string out;
  char buf[4];
  for (std::uint8_t b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", b);
    out += buf;
  }
  return out;
}

std::string characters_of(const DecodedImage& d) {
  Bytes out;
  for (const Cell& c : d.cells) out.push_back(c.character);
  return hex(out);
}

std::string attributes_of(const DecodedImage& d) {
  Bytes out;
  for (const Cell& c : d.cells) out.push_back(c.attribute);
  return hex(out);
}

// Single-row images whose attributes are beside the point.
Bytes chars_only(const Bytes& character_block, std::uint8_t width) {
  return image(width, 1, character_block,
               block(1, {static_cast<std::uint8_t>(0x80 | 0x1F), width}));
}

Bytes attrs_only(const Bytes& attribute_block, std::uint8_t width) {
  return image(width, 1, block(2, {0x00, 0x00, 0x00, width, 'x'}), attribute_block);
}

struct DecodeCase {
  const char* name;
  Bytes image;
  Bytes characters;
  Bytes attributes;
};

TEST(ScreenImageDecode, BlockMethods) {
  const std::uint8_t fill = 0x1F;  // the attribute chars_only gives every cell
  const DecodeCase cases[] = {
      {"method 1: 9Fh 34h is 52 cells of 1Fh", attrs_only(block(1, {0x9F, 0x34}), 52),
       repeat(52, 'x'), repeat(52, 0x1F)},
      {"method 2, escape 00h: 00h 32h CDh is 50 cells of CDh",
       chars_only(block(2, {0x00, 0x00, 0x00, 0x32, 0xCD}), 50), repeat(50, 0xCD),
       repeat(50, fill)},
      {"method 1: bytes below 80h are single cells, runs between them",
       attrs_only(block(1, {0x70, 0x88, 0x03, 0x1F}), 5),
       repeat(5, 'x'),
       {0x70, 0x08, 0x08, 0x08, 0x1F}},
      {"method 1: a run of count 0 is no cell and the next byte goes on",
       attrs_only(block(1, {0x85, 0x00, 0x11, 0xFF, 0x00, 0x12}), 2),
       repeat(2, 'x'),
       {0x11, 0x12}},
      {"method 2: a run of count 0 is no cell and the next byte goes on",
       chars_only(block(2, {0x00, 0x00, 0x00, 0x00, 'Z', 'a', 0x00, 0x00, 'Q', 'b'}), 2),
       text("ab"), repeat(2, fill)},
      {"method 2: an escape word below 100h escapes with its low byte only",
       chars_only(block(2, {0xFE, 0x00, 'a', 0xFE, 0x03, 0xC9, 0x00, 0xFF}), 6),
       {'a', 0xC9, 0xC9, 0xC9, 0x00, 0xFF},
       repeat(6, fill)},
      {"method 2: an escape word of 100h or above needs both its bytes, low byte first",
       chars_only(block(2, {0xFF, 0x1B, 'a', 0xFF, 0x1B, 0x03, 'b', 0xFF, 'c', 0x1B, 0x00, 0xFF,
                            0x1B, 0x00, 'z', 0xFF}),
                  9),
       {'a', 'b', 'b', 'b', 0xFF, 'c', 0x1B, 0x00, 0xFF},
       repeat(9, fill)},
      {"methods 3 and FFh are read as escape runs",
       image(4, 1, block(3, {0x00, 0x00, 0x00, 0x04, 'm'}),
             block(0xFF, {0x00, 0x00, 0x00, 0x04, 0x1F})),
       repeat(4, 'm'), repeat(4, 0x1F)},
      {"method 0: every byte is one cell, high bit or not",
       image(3, 1, block(0, {0xC9, 0x00, 0xBB}), block(0, {0x70, 0x9F, 0x00})),
       {0xC9, 0x00, 0xBB},
       {0x70, 0x9F, 0x00}},
      {"cells run row-major and a run carries over into the next row",
       image(3, 2, block(0, text("ABCDEF")), block(1, {0x01, 0x84, 0x04, 0x06})),
       text("ABCDEF"),
       {0x01, 0x04, 0x04, 0x04, 0x04, 0x06}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedImage d = decode_screen_image(c.image, 0, 0);
    EXPECT_EQ(d.width * d.height, static_cast<int>(d.cells.size()));
    EXPECT_EQ(characters_of(d), hex(c.characters));
    EXPECT_EQ(attributes_of(d), hex(c.attributes));
    EXPECT_TRUE(is_well_formed_screen_image(c.image));
  }
}

TEST(ScreenImageDecode, RowMajorCellAccess) {
  const DecodedImage d =
      decode_screen_image(image(3, 2, block(0, text("ABCDEF")), block(1, {0x86, 0x06})), 0, 0);
  ASSERT_EQ(d.width, 3);
  ASSERT_EQ(d.height, 2);
  EXPECT_EQ(d.at(0, 2).character, 'C');
  EXPECT_EQ(d.at(1, 0).character, 'D');
  EXPECT_EQ(d.at(1, 2).character, 'F');
}

// A 4 x 1 image with a palette; entry v is 40h + v except for the first and last entries.
Bytes palette_image(std::uint8_t flag, const Bytes& attribute_block) {
  Bytes palette;
  for (int v = 1; v <= 20; ++v) palette.push_back(static_cast<std::uint8_t>(0x40 + v));
  palette.front() = 0x4E;
  palette.back() = 0x2A;
  return cat({{1, 1, 4, 1, flag}, palette, block(0, text("abcd")), attribute_block});
}

TEST(ScreenImageDecode, Palette) {
  const DecodeCase cases[] = {
      {"value 1 takes the first palette byte, 20 the last, runs map each cell",
       palette_image(1, block(1, {0x01, 0x14, 0x82, 0x02})),
       text("abcd"),
       {0x4E, 0x2A, 0x42, 0x42}},
      {"any non-zero flag means a palette follows",
       palette_image(0xFF, block(0, {0x01, 0x01, 0x03, 0x14})),
       text("abcd"),
       {0x4E, 0x4E, 0x43, 0x2A}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedImage d = decode_screen_image(c.image, 0, 0);
    EXPECT_EQ(characters_of(d), hex(c.characters));
    EXPECT_EQ(attributes_of(d), hex(c.attributes));
    EXPECT_TRUE(is_well_formed_screen_image(c.image));
  }
}

TEST(ScreenImageDecode, PositionTakesTheImageDefaultForRowOrColumnZero) {
  const struct {
    int row, column, top, left;
  } cases[] = {
      {0, 0, 2, 3},      // both from the image
      {5, 0, 5, 3},      // caller's row, image's column
      {0, 9, 2, 9},      // image's row, caller's column
      {12, 40, 12, 40},  // both from the caller
  };
  const Bytes one_cell = image(1, 1, block(0, text("a")), block(0, {0x07}));
  for (const auto& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + ", column " + std::to_string(c.column));
    const DecodedImage d = decode_screen_image(one_cell, c.row, c.column);
    EXPECT_EQ(d.top, c.top);
    EXPECT_EQ(d.left, c.left);
  }
}

// Broken images: decoding keeps to the image's bytes and to its work area, stops the block
// at the fault, and leaves every cell it did not produce blank (20h, 07h).
TEST(ScreenImageDecode, MalformedImagesLeaveUnproducedCellsBlank) {
  const Bytes good_attrs = block(1, {0x83, 0x03});
  const DecodeCase cases[] = {
      {"high-bit run cut by the end of its payload",
       attrs_only(block(1, {0x11, 0x9F}), 3),
       text("xxx"),
       {0x11, 0x07, 0x07}},
      {"escape run cut by the end of its payload",
       image(3, 1, block(2, {0x00, 0x00, 'a', 0x00, 0x05}), good_attrs),
       text("a  "),
       {0x03, 0x03, 0x03}},
      {"two-byte escape run cut after its count",
       image(3, 1, block(2, {0xFF, 0x1B, 'a', 0xFF, 0x1B, 0x05}), good_attrs),
       text("a  "),
       {0x03, 0x03, 0x03}},
      {"escape block without its escape word",
       image(3, 1, block(2, {0x00}), good_attrs),
       text("   "),
       {0x03, 0x03, 0x03}},
      {"block with more cells than the image, the next block still found",
       image(2, 1, block(2, {0x00, 0x00, 0x00, 0xC8, 'x'}), block(1, {0x81, 0xC8})),
       text("xx"),
       {0x01, 0x01}},
      {"stored block shorter than the image",
       image(3, 1, block(0, text("ab")), good_attrs),
       text("ab "),
       {0x03, 0x03, 0x03}},
      {"payload length reaching past the end of the image",
       cat({{2, 3, 3, 1, 0}, {0x00, 0x0A, 0x00}, text("ab")}),
       text("ab "),
       {0x07, 0x07, 0x07}},
      {"attribute block missing",
       image(3, 1, block(0, text("abc")), {}),
       text("abc"),
       {0x07, 0x07, 0x07}},
      {"attribute block header cut",
       image(3, 1, block(0, text("abc")), {0x01, 0x02}),
       text("abc"),
       {0x07, 0x07, 0x07}},
      {"palette cut short", cat({{1, 1, 2, 1, 1}, repeat(10, 0x4E)}), text("  "), {0x07, 0x07}},
      {"palette values outside 1 to 20 stay blank",
       cat({{1, 1, 3, 1, 1},
            repeat(20, 0x4E),
            block(0, text("abc")),
            block(0, {0x00, 0x15, 0x01})}),
       text("abc"),
       {0x07, 0x07, 0x4E}},
      {"header cut after the width: no rows", {2, 3, 3}, {}, {}},
      {"empty image", {}, {}, {}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedImage d = decode_screen_image(c.image, 0, 0);
    EXPECT_EQ(d.width * d.height, static_cast<int>(d.cells.size()));
    EXPECT_EQ(characters_of(d), hex(c.characters));
    EXPECT_EQ(attributes_of(d), hex(c.attributes));
    EXPECT_FALSE(is_well_formed_screen_image(c.image));
  }
}

TEST(ScreenImageWellFormed, ImageMustFitTheScreenAndEndWithItsLastBlock) {
  const Bytes full_screen_chars = block(0, repeat(2000, ' '));
  const Bytes full_screen_attrs = block(0, repeat(2000, 0x70));
  const struct {
    const char* name;
    Bytes image;
    bool well_formed;
  } cases[] = {
      {"80 x 25 at row 1, column 1", cat({{1, 1, 80, 25, 0}, full_screen_chars, full_screen_attrs}),
       true},
      {"80 x 25 at row 2", cat({{2, 1, 80, 25, 0}, full_screen_chars, full_screen_attrs}), false},
      {"80 x 25 at column 2", cat({{1, 2, 80, 25, 0}, full_screen_chars, full_screen_attrs}),
       false},
      {"default position row 0", cat({{0, 1, 1, 1, 0}, block(0, {'a'}), block(0, {0x07})}), false},
      {"bytes after the attribute block",
       cat({image(1, 1, block(0, {'a'}), block(0, {0x07})), {0x00}}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_well_formed_screen_image(c.image), c.well_formed);
  }
}

}  // namespace
}  // namespace skyreckon
