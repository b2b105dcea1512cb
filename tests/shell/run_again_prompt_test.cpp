#include "shell/run_again_prompt.h"

#include <gtest/gtest.h>

#include "console/key_codes.h"
#include "support/keys.h"
#include "support/memory_terminal.h"

namespace skyreckon {
namespace {

using testing::MemoryTerminal;
using testing::ScriptExhausted;

struct Case {
  const char* keys;
  AfterRun expected;
  const char* left_queued;
};

TEST(RunAgainPromptTest, AnswersAndIgnoredKeys) {
  const Case cases[] = {
      {"Y", AfterRun::Restart, ""},
      {"y", AfterRun::Restart, ""},
      {"N", AfterRun::MainMenu, ""},
      {"n", AfterRun::MainMenu, ""},
      {"Yes", AfterRun::Restart, "es"},  // the prompt reads no further key
      {"x1 \r\x1b\x03n", AfterRun::MainMenu, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    MemoryTerminal terminal;
    Console console{terminal};
    ProgramSteps steps{console};
    console.clear_screen();
    terminal.press(Key::extended(scan::f1));
    terminal.type(c.keys);
    EXPECT_EQ(run_again_prompt(console, steps, 1), c.expected);
    EXPECT_EQ(terminal.queued_keys(), testing::typed_keys(c.left_queued));
  }
}

TEST(RunAgainPromptTest, ExtendedKeysWithTheCodesOfTheAnswersAreIgnored) {
  MemoryTerminal terminal;
  Console console{terminal};
  ProgramSteps steps{console};
  console.clear_screen();
  // Shift+F6, Alt+2, Alt+F7 and scan code 78 carry the codes of Y, y, n and N.
  for (const std::uint8_t code : {std::uint8_t{'Y'}, std::uint8_t{'y'}, std::uint8_t{'n'}, std::uint8_t{'N'}}) {
    terminal.press(Key::extended(code));
  }
  terminal.type("N");
  EXPECT_EQ(run_again_prompt(console, steps, 1), AfterRun::MainMenu);
  EXPECT_TRUE(terminal.queued_keys().empty());
}

TEST(RunAgainPromptTest, BlankLinesThenThePromptWithNothingEchoed) {
  for (const int blank_lines : {1, 2}) {
    SCOPED_TRACE(blank_lines);
    MemoryTerminal terminal;
    Console console{terminal};
    ProgramSteps steps{console};
    console.clear_screen();
    console.print_line("report");
    terminal.type("zq");
    EXPECT_THROW(run_again_prompt(console, steps, blank_lines), ScriptExhausted);
    const int prompt_row = 2 + blank_lines;
    for (int r = 2; r < prompt_row; ++r) EXPECT_EQ(terminal.trimmed_row(r), "");
    EXPECT_EQ(terminal.trimmed_row(prompt_row),
              "Press 'Y' for another run or 'N' to exit to Main Menu");
    EXPECT_EQ(terminal.trimmed_row(prompt_row + 1), "");
    EXPECT_EQ(terminal.cursor(), (CursorView{prompt_row + 1, 1, CursorShape::Hidden}));
  }
}

}  // namespace
}  // namespace skyreckon
