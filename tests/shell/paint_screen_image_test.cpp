#include "shell/paint_screen_image.h"

#include <gtest/gtest.h>

#include "shell/stored_images.h"
#include "support/memory_terminal.h"

namespace skyreckon {
namespace {

using testing::MemoryTerminal;

TEST(PaintScreenImageTest, LeavesCursorAndColoursAsTheyWere) {
  MemoryTerminal terminal;
  Console console{terminal};
  console.set_colors(14, 4, 1);  // yellow on red: nothing the menu uses
  console.clear_screen();
  console.set_cursor(19, 40);
  console.present();
  const int presents = terminal.presents();
  paint_screen_image(console, menu_image(), 0, 0);
  EXPECT_EQ(terminal.presents(), presents);  // no refresh per cell: the next wait shows it all
  EXPECT_EQ(console.cursor_row(), 19);
  EXPECT_EQ(console.cursor_column(), 40);
  EXPECT_EQ(console.current_attribute(), 0x4E);
  console.present();
  EXPECT_EQ(terminal.presents(), presents + 1);
  EXPECT_EQ(terminal.attribute(19, 40), 0x17);
  console.print_line("5");
  console.present();
  EXPECT_EQ(terminal.shown().at(19, 40), (Cell{'5', 0x4E}));
}

TEST(PaintScreenImageTest, ARowOfItsOwnMovesTheImageAndDropsWhatFallsOffTheScreen) {
  MemoryTerminal terminal;
  Console console{terminal};
  console.clear_screen();
  paint_screen_image(console, menu_image(), 3, 0);  // two rows lower, the stored column
  console.present();
  EXPECT_EQ(terminal.trimmed_row(6).substr(12), "\xC9" + std::string(50, '\xCD') + "\xBB");
  EXPECT_EQ(terminal.attribute(25, 1), 0x70);  // the image's row 23; rows 24 and 25 are lost
  EXPECT_EQ(terminal.attribute(1, 1), 0x07);   // above the image: untouched
}

}  // namespace
}  // namespace skyreckon
