#include "report/text_report.h"

#include <gtest/gtest.h>

namespace skyreckon {
namespace {

TEST(TextReportTest, LinesAsTheScreenShowsThemEachWithALineFeed) {
  constexpr ReportRow row{"Windchill  ####.## F", {"windchill_f", "", ""}};
  TextReport report;
  report.begin_page();
  report.text("Heading");
  report.row(row, {40.516f});
  report.flag("supersaturated", "State is supersaturated", false);
  report.flag("supersaturated", "State is supersaturated", true);
  report.verdict("lifted_index_verdict", "LOW, air is STABLE", "lifted_index_class", "stable");
  EXPECT_EQ(report.text(), "Heading\nWindchill    40.52 F\nState is supersaturated\nLOW, air is STABLE\n");
}

}  // namespace
}  // namespace skyreckon
