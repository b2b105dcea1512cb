// Whole screens of the shell held against the golden files in tests/golden/: any change to a
// character anywhere on them shows up here. Rewrite the files on purpose with UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include "support/calculator_run.h"
#include "support/golden.h"
#include "support/session.h"

namespace skyreckon {
namespace {

using testing::matches_golden;

TEST(GoldenScreens, Title) {
  testing::Session session;
  session.run();
  ASSERT_FALSE(session.terminal.sleeps().empty());
  // The title is on screen during the first pause.
  EXPECT_TRUE(matches_golden(testing::screen_rows(session.terminal.sleeps().front().screen), "title"));
}

TEST(GoldenScreens, MainMenu) {
  EXPECT_TRUE(matches_golden(testing::main_menu_screen(), "main_menu"));
}

}  // namespace
}  // namespace skyreckon
