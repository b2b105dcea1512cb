#include "support/golden.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace skyreckon::testing {
namespace {

// Whether a text holds a piece, the text shown when it does not.
::testing::AssertionResult contains(const std::string& text, const std::string& piece) {
  if (text.find(piece) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no \"" << piece << "\" in:\n" << text;
}

// A 25-row screen: a box corner and a menu line near the top, the rest blank.
std::vector<std::string> sample_screen() {
  std::vector<std::string> rows(25);
  rows[0] = "\xC9\xCD\xBB";
  rows[6] = "\xBA   1.  Air Properties Calculation Program";
  rows[18] = "\xBA   ENTER NUMBER OF CHOICE:";
  return rows;
}

std::string file_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_text(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Each test writes its golden files into a folder of its own, never into tests/golden/.
class GoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "skyreckon_golden_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;  // a folder SetUp could not make is no reason to fail again
    std::filesystem::remove_all(folder_, ignored);
  }

  std::filesystem::path file(const char* name) const { return folder_ / name; }

 private:
  std::filesystem::path folder_;
};

// Sets UPDATE_GOLDEN for one test and puts back what was there before.
class UpdateGoldenVariable {
 public:
  explicit UpdateGoldenVariable(const char* value) {
    if (const char* old = getenv("UPDATE_GOLDEN")) old_ = old;
    if (value) {
      setenv("UPDATE_GOLDEN", value, 1);
    } else {
      unsetenv("UPDATE_GOLDEN");
    }
  }
  ~UpdateGoldenVariable() {
    if (old_) {
      setenv("UPDATE_GOLDEN", old_->c_str(), 1);
    } else {
      unsetenv("UPDATE_GOLDEN");
    }
  }
  UpdateGoldenVariable(const UpdateGoldenVariable&) = delete;
  UpdateGoldenVariable& operator=(const UpdateGoldenVariable&) = delete;

 private:
  std::optional<std::string> old_;
};

TEST(GoldenText, IsOneLinePerRowInUtf8) {
  const std::string text = golden_text(sample_screen());
  EXPECT_EQ(text.substr(0, 10), "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97\n");  // ╔═╗
  EXPECT_TRUE(contains(text, "\n\xE2\x95\x91   1.  Air Properties Calculation Program\n"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  EXPECT_EQ(text.back(), '\n');
}

TEST(GoldenText, KeepsCodeZeroApartFromASpace) {
  std::vector<std::string> with_zero(25), with_space(25);
  with_zero[0] = std::string("a\0b", 3);
  with_space[0] = "a b";
  EXPECT_NE(golden_text(with_zero), golden_text(with_space));
  EXPECT_EQ(golden_text(with_zero).substr(0, 6), "a\xE2\x90\x80" "b\n");  // a␀b
}

TEST_F(GoldenTest, UpdateWritesTheFileThatCompareThenAccepts) {
  const auto golden = file("screen.txt");
  EXPECT_TRUE(matches_golden_file(sample_screen(), golden, GoldenMode::Update));
  EXPECT_EQ(file_text(golden), golden_text(sample_screen()));
  EXPECT_TRUE(matches_golden_file(sample_screen(), golden, GoldenMode::Compare));
}

TEST_F(GoldenTest, UpdateRewritesAStaleFileAndPasses) {
  const auto golden = file("screen.txt");
  write_text(golden, "an older screen\n");
  EXPECT_TRUE(matches_golden_file(sample_screen(), golden, GoldenMode::Update));
  EXPECT_EQ(file_text(golden), golden_text(sample_screen()));
}

TEST_F(GoldenTest, ADifferenceNamesTheFirstDifferingRowAndShowsBothSides) {
  const auto golden = file("screen.txt");
  ASSERT_TRUE(matches_golden_file(sample_screen(), golden, GoldenMode::Update));
  std::vector<std::string> changed = sample_screen();
  changed[6] = "\xBA   1.  Air Property Calculation Program";
  changed[20] = "extra";

  const ::testing::AssertionResult result = matches_golden_file(changed, golden, GoldenMode::Compare);
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_TRUE(contains(message, "differs from " + golden.string() + " first at row 7 (2 differing)"));
  EXPECT_TRUE(contains(message, "\n-   7 |\xE2\x95\x91   1.  Air Properties Calculation Program\n"
                                 "+   7 |\xE2\x95\x91   1.  Air Property Calculation Program\n"));
  EXPECT_TRUE(contains(message, "\n-  21 |\n+  21 |extra\n"));
  EXPECT_TRUE(contains(message, "\n   19 |\xE2\x95\x91   ENTER NUMBER OF CHOICE:\n"));  // unchanged
  EXPECT_TRUE(contains(message, "UPDATE_GOLDEN=1"));
  // Compare never writes.
  EXPECT_EQ(file_text(golden), golden_text(sample_screen()));
}

TEST_F(GoldenTest, AShortFileDiffersWhereItEnds) {
  const auto golden = file("screen.txt");
  std::string text = golden_text(sample_screen());
  text.erase(text.rfind('\n', text.size() - 2) + 1);  // drop row 25
  write_text(golden, text);
  const auto result = matches_golden_file(sample_screen(), golden, GoldenMode::Compare);
  ASSERT_FALSE(result);
  EXPECT_TRUE(contains(result.message(), "first at row 25 (1 differing)"));
  EXPECT_TRUE(contains(result.message(), "\n+  25 |\n"));
}

TEST_F(GoldenTest, ALastRowWithoutItsNewlineIsADifference) {
  const auto golden = file("screen.txt");
  std::vector<std::string> rows = sample_screen();
  rows[24] = "the bottom row";  // so that the last line of the file is not empty
  std::string text = golden_text(rows);
  text.pop_back();
  write_text(golden, text);
  const auto result = matches_golden_file(rows, golden, GoldenMode::Compare);
  ASSERT_FALSE(result);
  EXPECT_TRUE(contains(result.message(), "does not end each with a newline"));
}

TEST_F(GoldenTest, AMissingFileFailsAndSaysHowToWriteIt) {
  const auto result = matches_golden_file(sample_screen(), file("none.txt"), GoldenMode::Compare);
  ASSERT_FALSE(result);
  EXPECT_TRUE(contains(result.message(), "there is no golden file"));
  EXPECT_TRUE(contains(result.message(), "UPDATE_GOLDEN=1"));
  EXPECT_FALSE(std::filesystem::exists(file("none.txt")));
}

TEST_F(GoldenTest, OnlyAWholeScreenIsCompared) {
  const auto golden = file("screen.txt");
  std::vector<std::string> rows = sample_screen();
  rows.pop_back();
  const auto result = matches_golden_file(rows, golden, GoldenMode::Update);
  ASSERT_FALSE(result);
  EXPECT_TRUE(contains(result.message(), "a whole screen has 25 rows, this one 24"));
  EXPECT_FALSE(std::filesystem::exists(golden));
}

TEST(GoldenMode, UpdateOnlyWhenUpdateGoldenIsOne) {
  {
    const UpdateGoldenVariable set("1");
    EXPECT_EQ(golden_mode_from_environment(), GoldenMode::Update);
  }
  for (const char* value : {"0", "", "yes"}) {
    const UpdateGoldenVariable set(value);
    EXPECT_EQ(golden_mode_from_environment(), GoldenMode::Compare) << "UPDATE_GOLDEN=" << value;
  }
  const UpdateGoldenVariable unset(nullptr);
  EXPECT_EQ(golden_mode_from_environment(), GoldenMode::Compare);
}

TEST(GoldenPath, IsInTheSourceFolder) {
  EXPECT_EQ(golden_path("main_menu"),
            std::filesystem::path(SKYRECKON_SOURCE_DIR) / "tests" / "golden" / "main_menu.txt");
}

}  // namespace
}  // namespace skyreckon::testing
