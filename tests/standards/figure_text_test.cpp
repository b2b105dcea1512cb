#include "standards/figure_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace skyreckon::standards {
namespace {

// A figure is written as printf's "%.2Lf" writes it, ties to even and all.
TEST(FigureTextTest, FiguresAreWrittenAsPrintfRoundsThem) {
  std::mt19937_64 random(0xF16);
  std::vector<long double> values = {0.0L, -0.0L, 0.005L, 0.015L, 0.125L, 2.675L, -2.675L, 0.0049999999999L,
                                     99.995L, -0.004L, 1e15L, 123456789.125L, 1e-30L, 4e17L};
  std::uniform_real_distribution<long double> around(-200.0L, 200.0L);
  for (int i = 0; i < 200'000; ++i) {
    values.push_back(around(random));
    values.push_back(static_cast<long double>(static_cast<std::int64_t>(random() % 4'000'000) - 2'000'000) / 8.0L);
  }
  for (const long double value : values) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.2Lf", value);
    std::string written(expected);
    if (written == "-0.00") written = "0.00";
    ASSERT_EQ(figure_text(Figure{value, {}}), written) << static_cast<double>(value);
  }
}

}  // namespace
}  // namespace skyreckon::standards
