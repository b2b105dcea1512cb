// The build keeps the version in one place, the project's VERSION in CMakeLists.txt; the
// Debian package takes it from there. The title screen carries it as text in its stored
// image, so this test holds the two together.

#include <gtest/gtest.h>

#include <string>

#include "shell/screen_image.h"
#include "shell/stored_images.h"

namespace skyreckon {
namespace {

TEST(TitleVersion, IsTheBuildsVersion) {
  const DecodedImage title = decode_screen_image(title_image(), 0, 0);
  const std::string wanted = std::string("Version ") + SKYRECKON_VERSION;
  int rows_with_version = 0;
  for (int row = 0; row < title.height; ++row) {
    std::string text;
    for (int column = 0; column < title.width; ++column) text += static_cast<char>(title.at(row, column).character);
    const std::size_t at = text.find("Version ");
    if (at == std::string::npos) continue;
    ++rows_with_version;
    // The version ends at the first blank after it.
    const std::size_t end = text.find(' ', at + 8);
    EXPECT_EQ(text.substr(at, end - at), wanted) << "title row " << row + 1;
  }
  EXPECT_EQ(rows_with_version, 1);
}

}  // namespace
}  // namespace skyreckon
