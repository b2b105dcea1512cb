#include "standards/figure_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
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

// printf's "%.2Lf" of a value, into a buffer sized for the largest long double (4,933 digits
// before the point), with the sign of a zero left off.
std::string printf_text(long double value) {
  static char text[LDBL_MAX_10_EXP + 16];
  std::snprintf(text, sizeof text, "%.2Lf", value);
  const std::string written(text);
  return written == "-0.00" ? std::string("0.00") : written;
}

// Whole at every magnitude: binade by binade over the whole long double range, from the
// smallest subnormal to the largest finite value, the field is printf's whole text. Each
// binade [2^e, 2^(e+1)) gives its first value and a random one, of one sign or the other by
// turns; up to 2^64, where the field is worked out on the mantissa, also its last value and
// another random one, of both signs. printf takes time that grows with the square of the
// digits, so the range is split in stretches that run side by side.
struct Binades {
  int from, to;  // exponents, to excluded
};

void PrintTo(const Binades& binades, std::ostream* out) { *out << "2^" << binades.from << " to 2^" << binades.to; }

/// The name of a stretch, as ctest lists it: from_m16445_to_4096.
std::string stretch_name(const ::testing::TestParamInfo<Binades>& info) {
  const auto exponent = [](int e) { return e < 0 ? "m" + std::to_string(-e) : std::to_string(e); };
  return "from_" + exponent(info.param.from) + "_to_" + exponent(info.param.to);
}

class FigureTextBinadeTest : public ::testing::TestWithParam<Binades> {};

TEST_P(FigureTextBinadeTest, EveryBinadeIsWrittenWhole) {
  std::mt19937_64 random(0xB1A + static_cast<unsigned>(GetParam().from));
  const auto random_in = [&](int exponent) {
    const long double fraction = 1 + static_cast<long double>(random() >> 11) / static_cast<long double>(1ULL << 53);
    return std::ldexp(fraction, exponent);
  };
  for (int exponent = GetParam().from; exponent < GetParam().to; ++exponent) {
    std::vector<long double> values = {std::ldexp(exponent % 2 == 0 ? 1.0L : -1.0L, exponent),
                                       (exponent % 2 == 0 ? -1 : 1) * random_in(exponent)};
    if (exponent < 64) {
      const long double last = std::nextafter(std::ldexp(1.0L, exponent + 1), 0.0L);
      for (const long double magnitude : {last, random_in(exponent), std::ldexp(1.0L, exponent)}) {
        values.push_back(magnitude);
        values.push_back(-magnitude);
      }
    }
    for (const long double value : values) {
      ASSERT_EQ(figure_text(Figure{value, {}}), printf_text(value)) << "2^" << exponent;
    }
  }
}

// The stretches: everything up to 2^4096 in one, then stretches of about equal time.
INSTANTIATE_TEST_SUITE_P(LongDoubleRange, FigureTextBinadeTest,
                         ::testing::Values(Binades{LDBL_MIN_EXP - LDBL_MANT_DIG, 4096}, Binades{4096, 7000},
                                           Binades{7000, 8800}, Binades{8800, 10200}, Binades{10200, 11400},
                                           Binades{11400, 12500}, Binades{12500, 13500}, Binades{13500, 14400},
                                           Binades{14400, 15200}, Binades{15200, 15900}, Binades{15900, LDBL_MAX_EXP}),
                         stretch_name);

// The largest long double is written with all its 4,933 digits.
TEST(FigureTextTest, TheLargestValueIsWrittenWhole) {
  EXPECT_EQ(figure_text(Figure{LDBL_MAX, {}}), printf_text(LDBL_MAX));
  EXPECT_EQ(figure_text(Figure{-LDBL_MAX, {}}).size(), std::size_t{1 + LDBL_MAX_10_EXP + 1 + 3});
}

// The field that a heat index of 3.4e38 F air at 0 % once came to, about -7.9e74 with its 75
// digits, is written whole.
TEST(FigureTextTest, ALongFigureIsWrittenWhole) {
  const long double index = -7.9e74L;
  EXPECT_EQ(figure_text(Figure{index, {}}), printf_text(index));
  EXPECT_EQ(figure_text(Figure{index, {}}).size(), std::size_t{1 + 75 + 3});
  // No value, no text.
  EXPECT_EQ(figure_text(Figure{std::nullopt, "a reason"}), "");
}

}  // namespace
}  // namespace skyreckon::standards
