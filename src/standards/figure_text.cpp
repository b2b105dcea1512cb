#include "standards/figure_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace skyreckon::standards {
namespace {

// A 128-bit integer: a 64-bit mantissa times 100.
__extension__ using Wide = unsigned __int128;

// The magnitude in hundredths, rounded to nearest with an exact tie to even, as printf's
// "%.2Lf" rounds, worked out on the mantissa; nothing where this route does not reach.
std::optional<std::uint64_t> hundredths_of(long double magnitude) {
  if (!std::isfinite(magnitude)) return std::nullopt;
  if (magnitude == 0) return 0;
  int exponent = 0;
  const long double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
  if (exponent > 50 || exponent < -60) return std::nullopt;
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const int shift = 64 - exponent;  // magnitude = mantissa / 2^shift, shift from 14 to 124
  const Wide scaled = Wide{mantissa} * 100;
  Wide whole = scaled >> shift;
  const Wide remainder = scaled - (whole << shift);
  const Wide half = Wide{1} << (shift - 1);
  if (remainder > half || (remainder == half && (whole & 1) != 0)) ++whole;
  return static_cast<std::uint64_t>(whole);
}

}  // namespace

std::string figure_text(const Figure& figure) {
  if (!figure.value) return {};
  const long double value = *figure.value;
  std::string text;
  if (const std::optional<std::uint64_t> hundredths = hundredths_of(std::fabs(value))) {
    text = std::to_string(*hundredths / 100);
    text += '.';
    text += static_cast<char>('0' + *hundredths / 10 % 10);
    text += static_cast<char>('0' + *hundredths % 10);
    if (std::signbit(value) && *hundredths != 0) text.insert(0, 1, '-');
    return text;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2Lf", value);
  text = buffer;
  return text == "-0.00" ? std::string("0.00") : text;
}

}  // namespace skyreckon::standards
