// Every kind of key at every prompt of every calculator, at the menu and at the run-again
// prompt: whatever is typed, nothing is lost or garbled and the program still answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/key.h"
#include "console/key_codes.h"
#include "support/calculator_cases.h"
#include "support/keys.h"
#include "support/session.h"

namespace skyreckon {
namespace {

using testing::answers_of;
using testing::calculator_cases;
using testing::CalculatorCase;
using testing::CalculatorRun;
using testing::report_block;

// Typed at a prompt before the real answer; each ends with Esc, which erases the line.
std::vector<std::vector<Key>> hostile_inputs() {
  std::vector<std::vector<Key>> inputs;
  // A pasted line of 1,000 characters: the editor takes 255 and refuses the rest.
  std::string paste;
  while (paste.size() < 1000) paste += "1234567890";
  inputs.push_back(testing::typed_keys(paste));
  // Every control character but Enter (and Ctrl+M, the same) and Ctrl+C, the break.
  std::vector<Key> controls;
  for (int code = 0; code < 32; ++code) {
    if (code != key_char::enter && code != ctrl_key('C')) controls.push_back(Key::typed(static_cast<char>(code)));
  }
  controls.push_back(Key::typed('\x7F'));
  inputs.push_back(controls);
  // Every byte from 128 to 255, as the code page 437 characters they stand for.
  std::vector<Key> high;
  for (int code = 128; code < 256; ++code) high.push_back(Key::typed(static_cast<char>(code)));
  inputs.push_back(high);
  // Every extended key, editing keys and refused ones alike.
  std::vector<Key> extended;
  for (int code = 0; code < 256; ++code) extended.push_back(Key::extended(static_cast<std::uint8_t>(code)));
  inputs.push_back(extended);
  for (auto& input : inputs) input.push_back(testing::kEsc);
  return inputs;
}

TEST(HostileKeysTest, AtEveryPromptOfEveryCalculatorTheAnswerStillCounts) {
  const auto inputs = hostile_inputs();
  for (const CalculatorCase& c : calculator_cases()) {
    CalculatorRun clean;
    ASSERT_FALSE(clean.enter(c.choice, c.run_keys).has_value());
    const std::vector<std::string> answers = answers_of(c.run_keys);
    for (std::size_t prompt = 0; prompt < answers.size(); ++prompt) {
      for (std::size_t input = 0; input < inputs.size(); ++input) {
        SCOPED_TRACE(::testing::Message() << c.name << ", prompt " << prompt + 1 << ", input " << input + 1);
        CalculatorRun run;
        for (std::size_t answer = 0; answer < answers.size(); ++answer) {
          if (answer == prompt) {
            for (const Key key : inputs[input]) run.terminal.press(key);
          }
          run.terminal.type(answers[answer] + "\r");
        }
        ASSERT_FALSE(run.enter(c.choice, "").has_value());  // waits at the run-again prompt
        EXPECT_TRUE(run.terminal.queued_keys().empty());
        if (c.restart_clears) {
          // A long line may have scrolled the prompts; the report reads the same.
          EXPECT_EQ(report_block(c, run.rows()), report_block(c, clean.rows()));
        } else {
          EXPECT_EQ(run.rows(), clean.rows());  // the report has a screen of its own
        }
      }
    }
  }
}

TEST(HostileKeysTest, AtTheRunAgainPromptOnlyYAndNAnswer) {
  for (const CalculatorCase& c : calculator_cases()) {
    SCOPED_TRACE(c.name);
    CalculatorRun run;
    run.terminal.type(c.run_keys);
    for (int code = 0; code < 256; ++code) {
      if (std::string("yYnN").find(static_cast<char>(code)) == std::string::npos) {
        run.terminal.press(Key::typed(static_cast<char>(code)));
      }
      run.terminal.press(Key::extended(static_cast<std::uint8_t>(code)));
    }
    run.terminal.type("n");
    EXPECT_EQ(run.enter(c.choice, ""), AfterRun::MainMenu);
    run.console.present();  // the keys were all waiting: nothing had to be shown yet
    CalculatorRun clean;
    ASSERT_FALSE(clean.enter(c.choice, c.run_keys).has_value());
    EXPECT_EQ(run.rows(), clean.rows());  // nothing echoed, nothing moved
  }
}

TEST(HostileKeysTest, AtTheMenuOnlyOneToSixAnswer) {
  testing::Session session;
  for (int code = 0; code < 256; ++code) {
    if (code < '1' || code > '6') session.terminal.press(Key::typed(static_cast<char>(code)));
    session.terminal.press(Key::extended(static_cast<std::uint8_t>(code)));
  }
  session.terminal.type_at(std::chrono::hours(1), "6");
  const std::optional<ProgramOutcome> outcome = session.run();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->exit_status, 0);
  EXPECT_EQ(session.terminal.sleeps().size(), 2u);  // the title and the echo of 6: nothing else was chosen
}

}  // namespace
}  // namespace skyreckon
