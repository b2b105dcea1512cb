// A field or option value is a plain decimal, read to the screen's digits; anything the
// screen's reader would also take (blanks inside, &H, D exponents, type marks) is refused.

#include "command_line/strict_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "command_line/reading_text.h"
#include "input/number_parser.h"

namespace skyreckon::command_line {
namespace {

using Mark = DecimalMark;

constexpr Real kMax = std::numeric_limits<Real>::max();

std::uint32_t bits(Real value) { return std::bit_cast<std::uint32_t>(value); }

/// The screen's two roundings of a decimal: to double (the literal), then to Real.
Real screen(double value) { return static_cast<Real>(value); }

struct Case {
  std::string text;
  Mark mark;
  std::optional<Real> value;
  std::string problem;
};

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(command_line::quoted(row.text) + (row.mark == Mark::Comma ? " with a decimal comma" : ""));
    const ReadingValue got = read_strict_reading(row.text, row.mark);
    ASSERT_EQ(got.value.has_value(), row.value.has_value()) << got.problem;
    if (row.value) {
      EXPECT_EQ(bits(*got.value), bits(*row.value)) << *got.value << " for " << *row.value;
    }
    EXPECT_EQ(got.problem, row.problem);
  }
}

TEST(StrictNumberTest, PlainDecimalsKeepTheScreensDigits) {
  expect_cases({
      {"80", Mark::Point, 80.0f, ""},
      {"-12.5", Mark::Point, -12.5f, ""},
      {"+12.5", Mark::Point, 12.5f, ""},
      {"1.", Mark::Point, 1.0f, ""},
      {".5", Mark::Point, 0.5f, ""},
      {"-.5", Mark::Point, -0.5f, ""},
      {"+.5", Mark::Point, 0.5f, ""},
      {"007", Mark::Point, 7.0f, ""},
      {"0.1", Mark::Point, screen(0.1), ""},
      {"-0.1", Mark::Point, screen(-0.1), ""},
      {"1e3", Mark::Point, 1000.0f, ""},
      {"1E3", Mark::Point, 1000.0f, ""},
      {"1e+3", Mark::Point, 1000.0f, ""},
      {"-1e-2", Mark::Point, screen(-0.01), ""},
      {"2.5E-1", Mark::Point, 0.25f, ""},
      {"5.e2", Mark::Point, 500.0f, ""},
      {".5e1", Mark::Point, 5.0f, ""},
      {"1e0005", Mark::Point, 100000.0f, ""},
      {" 80", Mark::Point, 80.0f, ""},
      {"80 ", Mark::Point, 80.0f, ""},
      {"\t80\t", Mark::Point, 80.0f, ""},
      {" \t-3.5e1 \t", Mark::Point, -35.0f, ""},
      // Zero is always positive zero, and what lies under the least Real is zero, as on the screen.
      {"-0", Mark::Point, 0.0f, ""},
      {"-0.000e5", Mark::Point, 0.0f, ""},
      {"0e999999999999999999999", Mark::Point, 0.0f, ""},
      {"1e-50", Mark::Point, 0.0f, ""},
      {"-1e-99999999999999999999", Mark::Point, 0.0f, ""},
      {"3.4028235e38", Mark::Point, kMax, ""},
      {"-3.4028235e38", Mark::Point, -kMax, ""},
      // 15 digits take the screen's short route, 16 and more the general one.
      {"123456789012345", Mark::Point, screen(123456789012345.0), ""},
      {"1234567890123456", Mark::Point, screen(1234567890123456.0), ""},
      {"-0.123456789012345", Mark::Point, screen(-0.123456789012345), ""},
      {"0.1234567890123456", Mark::Point, screen(0.1234567890123456), ""},
      {"98765.43210987654", Mark::Point, screen(98765.43210987654), ""},
      {"-9.876543210987654e-5", Mark::Point, screen(-9.876543210987654e-5), ""},
      {"000000000000000000000012.5", Mark::Point, 12.5f, ""},
      {"0.0000000000000000000000000000001", Mark::Point, screen(1e-31), ""},
      {"1234567890123456789012345678", Mark::Point, screen(1234567890123456789012345678.0), ""},
      // Just above a halfway point between two Reals, which the double rounds onto: the screen
      // gives the even Real below, a single rounding the one above. The screen's is kept.
      {"1.0000000596046448", Mark::Point, 1.0f, ""},
  });
}

TEST(StrictNumberTest, BeyondTheRealRangeIsTheScreensOverflow) {
  expect_cases({
      {"1E39", Mark::Point, std::nullopt, "\"1E39\" is too large for a reading (Overflow)"},
      {"-1e39", Mark::Point, std::nullopt, "\"-1e39\" is too large for a reading (Overflow)"},
      {"3.4028236e38", Mark::Point, std::nullopt, "\"3.4028236e38\" is too large for a reading (Overflow)"},
      {" 1e400 ", Mark::Point, std::nullopt, "\" 1e400 \" is too large for a reading (Overflow)"},
      {"1" + std::string(40, '0'), Mark::Point, std::nullopt,
       "\"10000000000000000000000000000000000000000\" is too large for a reading (Overflow)"},
      {"1e99999999999999999999", Mark::Point, std::nullopt,
       "\"1e99999999999999999999\" is too large for a reading (Overflow)"},
      {"1,5e99", Mark::Comma, std::nullopt, "\"1,5e99\" is too large for a reading (Overflow)"},
  });
}

TEST(StrictNumberTest, WhatTheScreenWouldReadLeniently) {
  const auto refused = [](std::string text, Mark mark = Mark::Point) {
    return Case{text, mark, std::nullopt, command_line::quoted(text) + " is not a number"};
  };
  expect_cases({
      {"8 0", Mark::Point, std::nullopt, "\"8 0\" is not a number"},
      {"&H50", Mark::Point, std::nullopt, "\"&H50\" is not a number"},
      {"1D2", Mark::Point, std::nullopt, "\"1D2\" is not a number"},
      {"e5", Mark::Point, std::nullopt, "\"e5\" is not a number"},
      {"80!", Mark::Point, std::nullopt, "\"80!\" is not a number"},
      {"80#", Mark::Point, std::nullopt, "\"80#\" is not a number"},
      {"80%", Mark::Point, std::nullopt, "\"80%\" is not a number"},
      {"80&", Mark::Point, std::nullopt, "\"80&\" is not a number"},
      {"inf", Mark::Point, std::nullopt, "\"inf\" is not a number"},
      {"-Infinity", Mark::Point, std::nullopt, "\"-Infinity\" is not a number"},
      {"nan", Mark::Point, std::nullopt, "\"nan\" is not a number"},
      {"0x10", Mark::Point, std::nullopt, "\"0x10\" is not a number"},
      {"1e", Mark::Point, std::nullopt, "\"1e\" is not a number"},
      {"1E+", Mark::Point, std::nullopt, "\"1E+\" is not a number"},
      {"+", Mark::Point, std::nullopt, "\"+\" is not a number"},
      {"-", Mark::Point, std::nullopt, "\"-\" is not a number"},
      {".", Mark::Point, std::nullopt, "\".\" is not a number"},
      {"-.e5", Mark::Point, std::nullopt, "\"-.e5\" is not a number"},
      {"1.2.3", Mark::Point, std::nullopt, "\"1.2.3\" is not a number"},
      {"1e5.3", Mark::Point, std::nullopt, "\"1e5.3\" is not a number"},
      {"1e3e3", Mark::Point, std::nullopt, "\"1e3e3\" is not a number"},
      {"+-5", Mark::Point, std::nullopt, "\"+-5\" is not a number"},
      {"- 5", Mark::Point, std::nullopt, "\"- 5\" is not a number"},
      {"1 e3", Mark::Point, std::nullopt, "\"1 e3\" is not a number"},
      {"1e 3", Mark::Point, std::nullopt, "\"1e 3\" is not a number"},
      {"1_000", Mark::Point, std::nullopt, "\"1_000\" is not a number"},
      {"12,5", Mark::Point, std::nullopt, "\"12,5\" is not a number"},
      {"\xEF\xBB\xBF" "80", Mark::Point, std::nullopt, "\"\\u{FEFF}80\" is not a number"},
      {"\xC2\xA0" "80", Mark::Point, std::nullopt, "\"\\u{00A0}80\" is not a number"},
      {"\xEF\xBC\x98\xEF\xBC\x90", Mark::Point, std::nullopt, "\"\xEF\xBC\x98\xEF\xBC\x90\" is not a number"},
      // Line ends and other control characters are no blanks here, and show escaped.
      {"\n80", Mark::Point, std::nullopt, "\"\\u{000A}80\" is not a number"},
      {"80\r", Mark::Point, std::nullopt, "\"80\\u{000D}\" is not a number"},
      {std::string("80\0", 3), Mark::Point, std::nullopt, "\"80\\u{0000}\" is not a number"},
      refused("12.5", Mark::Comma),
      refused("1,2,3", Mark::Comma),
      refused("1.000,5", Mark::Comma),
      refused(",", Mark::Comma),
  });
}

TEST(StrictNumberTest, ADecimalCommaStandsForThePoint) {
  expect_cases({
      {"12,5", Mark::Comma, 12.5f, ""},
      {"-0,5e1", Mark::Comma, -5.0f, ""},
      {",5", Mark::Comma, 0.5f, ""},
      {"1,", Mark::Comma, 1.0f, ""},
      {"80", Mark::Comma, 80.0f, ""},
      {" 0,1 ", Mark::Comma, screen(0.1), ""},
      {"1,0000000596046448", Mark::Comma, 1.0f, ""},
  });
}

TEST(StrictNumberTest, AMissingReadingInTheLenientReadersWords) {
  for (const std::string text : {"", " ", "\t", " \t  \t"}) {
    SCOPED_TRACE(command_line::quoted(text));
    for (const Mark mark : {Mark::Point, Mark::Comma}) {
      const ReadingValue got = read_strict_reading(text, mark);
      EXPECT_FALSE(got.value);
      EXPECT_EQ(got.problem, read_reading(text).problem);
    }
  }
  EXPECT_EQ(read_strict_reading("").problem, "missing reading (empty field)");
  EXPECT_EQ(read_strict_reading("  ").problem, "missing reading (blank field)");
}

TEST(StrictNumberTest, TheOverflowInTheLenientReadersWords) {
  for (const std::string text : {"1E39", "-1e39", " 1e400\t"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(read_strict_reading(text).problem, read_reading(text).problem);
  }
}

/// A plain decimal made at random, in its parts.
struct Decimal {
  std::string before, sign, whole, fraction, exponent, after;
  bool point = false;

  std::string core(char mark) const { return sign + whole + (point ? std::string(1, mark) : "") + fraction + exponent; }
  std::string text(char mark = '.') const { return before + core(mark) + after; }
};

Decimal random_decimal(std::mt19937& random) {
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto digits = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + below(10));
    return text;
  };
  const auto blanks = [&] {
    std::string text;
    for (int i = below(4) - 1; i > 0; --i) text += below(2) ? ' ' : '\t';
    return text;
  };
  const char* const signs[] = {"", "+", "-"};
  Decimal d;
  d.before = blanks();
  d.sign = signs[below(3)];
  d.whole = digits(below(3) == 0 ? below(24) : below(8));
  d.point = below(3) != 0;
  d.fraction = d.point ? digits(below(3) == 0 ? below(24) : below(8)) : "";
  if (d.whole.empty() && d.fraction.empty()) d.whole = digits(1 + below(3));
  if (below(3) == 0) d.exponent = std::string(1, "eE"[below(2)]) + signs[below(3)] + digits(1 + below(3));
  d.after = blanks();
  return d;
}

TEST(StrictNumberTest, EveryPlainDecimalGetsTheScreensRealBitForBit) {
  std::mt19937 random(20240611);
  for (int run = 0; run < 200'000; ++run) {
    const Decimal decimal = random_decimal(random);
    const std::string text = decimal.text();
    SCOPED_TRACE(command_line::quoted(text));
    ASSERT_TRUE(is_plain_decimal(text));
    const NumberParse screen_parse = parse_number(text);
    const ReadingValue strict = read_strict_reading(text);
    const ReadingValue comma = read_strict_reading(decimal.text(','), Mark::Comma);
    if (const Real* value = std::get_if<Real>(&screen_parse)) {
      ASSERT_TRUE(strict.value) << strict.problem;
      ASSERT_EQ(bits(*strict.value), bits(*value));
      ASSERT_TRUE(comma.value) << comma.problem;
      ASSERT_EQ(bits(*comma.value), bits(*value));
    } else {
      ASSERT_EQ(std::get<NumberRefusal>(screen_parse), NumberRefusal::Overflow);
      ASSERT_EQ(strict.problem, command_line::quoted(text) + " is too large for a reading (Overflow)");
      ASSERT_FALSE(comma.value);
    }
  }
}

TEST(StrictNumberTest, TheScreensLenientFormsOfAPlainDecimalAreRefused) {
  std::mt19937 random(7);
  for (int run = 0; run < 50'000; ++run) {
    const Decimal decimal = random_decimal(random);
    const std::string core = decimal.core('.');
    std::vector<std::string> lenient;
    if (core.size() >= 2) {
      const std::size_t inside = 1 + random() % (core.size() - 1);
      lenient.push_back(decimal.before + core.substr(0, inside) + ' ' + core.substr(inside) + decimal.after);
    }
    lenient.push_back(decimal.before + core + "!#%&"[random() % 4] + decimal.after);
    if (decimal.exponent.empty()) {
      lenient.push_back(decimal.before + core + "E" + decimal.after);
    } else {
      std::string d_exponent = core;
      d_exponent[d_exponent.find_first_of("eE")] = 'D';
      lenient.push_back(decimal.before + d_exponent + decimal.after);
    }
    for (const std::string& text : lenient) {
      SCOPED_TRACE(command_line::quoted(text));
      ASSERT_FALSE(is_plain_decimal(text));
      ASSERT_EQ(read_strict_reading(text).problem, command_line::quoted(text) + " is not a number");
    }
  }
}

}  // namespace
}  // namespace skyreckon::command_line
