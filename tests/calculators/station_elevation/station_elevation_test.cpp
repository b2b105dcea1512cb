#include "calculators/station_elevation/station_elevation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calculators/common/console_dialogue.h"
#include "support/calculator_run.h"

namespace skyreckon {
namespace {

using testing::MemoryTerminal;
using testing::screen;
using testing::ScriptExhausted;

constexpr char feet_line[] = "1 - Elevation Above Mean Sea Level In Feet";
constexpr char metres_line[] = "2 - Elevation Above Mean Sea Level In Meters";

// The question typed on a cleared screen; the elevation it gives, or nothing when it waits for a key.
struct Dialogue {
  MemoryTerminal terminal;
  Console console{terminal};
  ProgramSteps steps{console};

  std::optional<Real> run(std::string_view keys) {
    console.clear_screen();
    terminal.type(keys);
    try {
      ConsoleAnswers answers(console, steps);
      const std::optional<Real> elevation = station_elevation::ask_station_elevation(answers, 0, steps);
      console.present();
      return elevation;
    } catch (const ScriptExhausted&) {
      return std::nullopt;
    }
  }
  std::vector<std::string> rows() const { return testing::shown_rows(terminal); }
};

TEST(StationElevationTest, TwoOptionsTwoQuestionsAndOneEmptyLine) {
  Dialogue dialogue;
  EXPECT_EQ(dialogue.run("1\r" "1000\r"), 304.80002f);  // 1000 times 0.3048, stored
  EXPECT_EQ(dialogue.rows(), screen({feet_line, metres_line, "Elevation Scale Choice? 1", "Elevation Value? 1000"}));
  EXPECT_EQ(dialogue.console.cursor_row(), 6);  // below the empty line that ends it
  EXPECT_EQ(dialogue.console.cursor_column(), 1);
}

TEST(StationElevationTest, ExactlyOneIsFeetAndEveryOtherScaleUpToTwoIsMetres) {
  struct Case {
    const char* keys;
    Real metres;
  };
  const Case cases[] = {
      {"1\r" "1000\r", 304.80002f},
      {"2\r" "1500\r", 1500.0f},
      {"1.5\r" "100\r", 100.0f},  // a fraction is metres
      {"2\r" "-100\r", -100.0f},  // below sea level
      {"2\r" "\r", 0.0f},         // Enter alone is sea level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Dialogue dialogue;
    EXPECT_EQ(dialogue.run(c.keys), c.metres);
  }
}

TEST(StationElevationTest, AScaleOutsideOneToTwoAsksEverythingAgainAndForgetsTheValue) {
  for (const char* scale : {"0", "3", "-1", "2.01", ""}) {
    SCOPED_TRACE(scale);
    Dialogue dialogue;
    EXPECT_EQ(dialogue.run(std::string(scale) + "\r" "999\r" "2\r" "10\r"), 10.0f);
    const std::string typed_scale = *scale ? std::string("Elevation Scale Choice? ") + scale : "Elevation Scale Choice?";
    EXPECT_EQ(dialogue.rows(), screen({feet_line, metres_line, typed_scale, "Elevation Value? 999", feet_line,
                                       metres_line, "Elevation Scale Choice? 2", "Elevation Value? 10"}));
  }
}

}  // namespace
}  // namespace skyreckon
