#include "standards/figure_text.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace skyreckon::standards {
namespace {

// A 128-bit integer: a 64-bit mantissa times 100.
__extension__ using Wide = unsigned __int128;

/// Below 2^-60 a magnitude rounds to 0.00; at 2^50 and above its hundredths no longer fit in
/// 64 bits and printf writes it.
constexpr int smallest_exponent = -60;
constexpr int largest_exponent = 50;

// The magnitude in hundredths, rounded to nearest with an exact tie to even, as printf's
// "%.2Lf" rounds, worked out on the mantissa; nothing where this route does not reach.
std::optional<std::uint64_t> hundredths_of(long double magnitude) {
  if (magnitude == 0) return 0;
  int exponent = 0;
  const long double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
  if (exponent < smallest_exponent) return 0;
  if (exponent > largest_exponent) return std::nullopt;
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const int shift = 64 - exponent;  // magnitude = mantissa / 2^shift, shift from 14 to 124
  const Wide scaled = Wide{mantissa} * 100;
  Wide whole = scaled >> shift;
  const Wide remainder = scaled - (whole << shift);
  const Wide half = Wide{1} << (shift - 1);
  if (remainder > half || (remainder == half && (whole & 1) != 0)) ++whole;
  return static_cast<std::uint64_t>(whole);
}

/// printf's "%.2Lf" of a finite value of any magnitude, into a buffer for the largest: a sign,
/// 4,933 digits before the point (LDBL_MAX_10_EXP + 1), the point and two decimals.
std::string printed(long double value) {
  char buffer[1 + LDBL_MAX_10_EXP + 1 + 3 + 1];
  const int length = std::snprintf(buffer, sizeof buffer, "%.2Lf", value);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return {};
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace

std::string figure_text(const Figure& figure) {
  if (!figure.value || !std::isfinite(*figure.value)) return {};
  const long double value = *figure.value;
  if (const std::optional<std::uint64_t> hundredths = hundredths_of(std::fabs(value))) {
    std::string text = std::to_string(*hundredths / 100);
    text += '.';
    text += static_cast<char>('0' + *hundredths / 10 % 10);
    text += static_cast<char>('0' + *hundredths % 10);
    if (std::signbit(value) && *hundredths != 0) text.insert(0, 1, '-');
    return text;
  }
  return printed(value);
}

}  // namespace skyreckon::standards
