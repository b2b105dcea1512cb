#include "report/result_fields.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace skyreckon {
namespace {

constexpr ReportRow pair_row{"Pair   ###.## F   ###.## C", {"pair_f", "pair_c", ""}};
constexpr ReportRow single_row{"Single  ##.## and ##.##", {"single", "", ""}};

// A field keeps the report field's digits: no padding, and no "%" where the value is too wide.
TEST(ResultFieldsTest, AFieldHasTheReportDigitsWithoutPaddingOrWidthMark) {
  struct Case {
    Real value;
    std::string field;
  };
  const Case cases[] = {
      {40.516f, "40.52"}, {-3.5f, "-3.50"}, {0.004f, "0.00"}, {12345.678f, "12345.68"}, {-1234.5f, "-1234.50"},
  };
  ResultFields results({"pair_f", "pair_c"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    results.clear();
    results.row(pair_row, {c.value, 1.0f});
    EXPECT_EQ(results.fields(), (std::vector<std::string>{c.field, "1.00"}));
  }
}

TEST(ResultFieldsTest, FlagsVerdictsAndColumnsInAnyOrder) {
  ResultFields results({"single", "raised", "verdict", "class", "pair_f", "pair_c"});
  results.verdict("verdict", "LOW, air is STABLE", "class", "stable");
  results.row(pair_row, {1.0f, 2.0f});
  results.flag("raised", "State is supersaturated", true);
  results.row(single_row, {3.0f, 4.0f});  // the second field has no column
  EXPECT_EQ(results.fields(), (std::vector<std::string>{"3.00", "yes", "LOW, air is STABLE", "stable", "1.00", "2.00"}));
  results.clear();
  results.flag("raised", "State is supersaturated", false);
  EXPECT_EQ(results.fields(), (std::vector<std::string>{"", "no", "", "", "", ""}));
}

TEST(ResultFieldsTest, AColumnOutsideTheTableIsAMistakeOfTheProgram) {
  ResultFields results({"pair_f"});
  EXPECT_THROW(results.row(pair_row, {1.0f, 2.0f}), std::logic_error);
}

}  // namespace
}  // namespace skyreckon
