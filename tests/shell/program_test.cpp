#include "shell/program.h"

#include <gtest/gtest.h>

#include <chrono>

#include "console/key.h"
#include "console/key_codes.h"
#include "shell/pause.h"
#include "support/session.h"

namespace skyreckon {
namespace {

using std::chrono::seconds;
using testing::Session;

constexpr char menu_prompt_row[] =
    "            \xBA   ENTER NUMBER OF CHOICE:                        \xBA";

TEST(ProgramTest, TitleForFiftyFourTicksThenTheMenu) {
  Session session;
  EXPECT_FALSE(session.run().has_value());  // waits at the menu
  const auto& sleeps = session.terminal.sleeps();
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_EQ(sleeps[0].end - sleeps[0].start, ticks_duration(54));
  // The title was on screen during the pause.
  EXPECT_EQ(sleeps[0].screen.at(7, 34).character, 'S');
  EXPECT_EQ(sleeps[0].screen.at(1, 1).attribute, 0x70);

  const auto rows = session.rows();
  EXPECT_EQ(rows[18], menu_prompt_row);
  EXPECT_EQ(session.terminal.border(), 1);
  EXPECT_EQ(session.console.current_attribute(), 0x1F);
  EXPECT_EQ(session.terminal.cursor(), (CursorView{19, 40, CursorShape::Hidden}));
}

// Stopped during the title (Ctrl+Z, then fg after a minute), the title still stays its 54 ticks
// of running time, and the menu comes only after them.
TEST(ProgramTest, TheTitleCountsOnlyTheTimeTheProgramRan) {
  Session session;
  session.terminal.stop_at(seconds(2), seconds(60));
  EXPECT_FALSE(session.run().has_value());
  const auto& sleeps = session.terminal.sleeps();
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_EQ(sleeps[0].end - sleeps[0].start, ticks_duration(54));
  EXPECT_EQ(sleeps[0].screen.at(7, 34).character, 'S');
  EXPECT_EQ(sleeps[0].wall_end, ticks_duration(54) + seconds(60));
  EXPECT_EQ(session.rows()[18], menu_prompt_row);
}

TEST(ProgramTest, KeysThatAreNoAvailableChoiceChangeNothing) {
  Session session;
  session.run();
  const ScreenBuffer menu = session.terminal.shown();

  Session with_keys;
  with_keys.terminal.type("0789a \r\x1b\x03");
  with_keys.terminal.press(Key::extended(scan::f1));
  with_keys.terminal.press(Key::extended(scan::up));
  with_keys.terminal.press(Key::extended(scan::alt_digit('1')));
  // Alt+, Alt+. and Alt+/ have the codes of the characters 3, 4 and 5: still no choice.
  for (const std::uint8_t code : {scan::alt_comma, scan::alt_period, scan::alt_slash}) {
    with_keys.terminal.press(Key::extended(code));
  }
  EXPECT_FALSE(with_keys.run().has_value());
  EXPECT_TRUE(with_keys.terminal.queued_keys().empty());  // every key was consumed
  EXPECT_EQ(with_keys.terminal.sleeps().size(), 1u);      // no echo pause
  EXPECT_TRUE(with_keys.terminal.shown() == menu);
}

TEST(ProgramTest, SixTypedDuringTheTitleIsEchoedThenTheScreenClearsToBlue) {
  Session session;
  session.terminal.type_at(seconds(1), "6");
  const auto outcome = session.run();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->exit_status, 0);
  EXPECT_EQ(outcome->stop_message, "");

  const auto& sleeps = session.terminal.sleeps();
  ASSERT_EQ(sleeps.size(), 2u);
  EXPECT_EQ(sleeps[1].end - sleeps[1].start, ticks_duration(18));
  EXPECT_EQ(sleeps[1].start, sleeps[0].end);  // echoed as soon as the menu was painted
  EXPECT_EQ(sleeps[1].screen.at(19, 40), (Cell{'6', 0x1F}));
  EXPECT_EQ(sleeps[1].screen.at(19, 41), (Cell{' ', 0x17}));

  ScreenBuffer blue;
  for (int r = 1; r <= ScreenBuffer::rows; ++r) blue.blank_row(r, 0x1F);
  EXPECT_TRUE(session.terminal.shown() == blue);
}

TEST(ProgramTest, BreakAtTheMenuStopsAtTheChoiceCell) {
  Session session;
  session.terminal.type("x");
  session.terminal.request_break(seconds(5));
  session.terminal.type_at(seconds(6), "q");  // typed after the stop has settled
  const auto outcome = session.run();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->exit_status, 0);
  EXPECT_EQ(outcome->stop_message, "*Break*");
  const auto rows = session.rows();
  EXPECT_EQ(rows[18], "            \xBA   ENTER NUMBER OF CHOICE:*Break*                 \xBA");
  EXPECT_EQ(rows[19].substr(0, 31), "Hit any key to return to system");
  EXPECT_EQ(session.terminal.attribute(19, 40), 0x17);  // the device output keeps the colours
}

TEST(ProgramTest, BreakDuringTheTitleStopsAtOnce) {
  Session session;
  session.terminal.request_break(std::chrono::milliseconds(500));
  session.terminal.type_at(seconds(5), " ");
  const auto outcome = session.run();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->stop_message, "*Break*");
  EXPECT_EQ(session.terminal.sleeps()[0].end, std::chrono::milliseconds(500));
  const auto rows = session.rows();
  EXPECT_EQ(rows[0], "*Break*");  // at the device cursor, which the clear put in row 1, column 1
  EXPECT_EQ(rows[1], "Hit any key to return to system");
  EXPECT_EQ(session.terminal.attribute(1, 1), 0x70);  // on the title's grey
}

}  // namespace
}  // namespace skyreckon
