// Feeds arbitrary bytes to the strict reader of a field or option value, with a decimal point
// and with a decimal comma. A regular expression of the plain decimal decides what must be
// taken; what is taken must be the screen's reader's Real, bit for bit.
#include "command_line/strict_number.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <variant>

#include "command_line/reading_text.h"
#include "input/number_parser.h"

namespace {

namespace cl = skyreckon::command_line;
using skyreckon::Real;

/// Reports a broken promise with the text that broke it, then aborts for the fuzzer.
[[noreturn]] void fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "strict number: %s for %s\n", what, cl::quoted(text).c_str());
  std::abort();
}

const std::regex& plain_decimal() {
  static const std::regex pattern(R"(^[ \t]*[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?[ \t]*$)",
                                  std::regex::ECMAScript | std::regex::optimize);
  return pattern;
}

/// Checks one reading of `text`, whose point-form (the comma read as a point) is `screen_text`.
void check(std::string_view text, cl::DecimalMark mark, const std::string& screen_text, bool plain) {
  if (cl::is_plain_decimal(text, mark) != plain) fail("disagrees with the regular expression", text);
  const cl::ReadingValue got = cl::read_strict_reading(text, mark);
  if (got.value.has_value() == !got.problem.empty()) fail("has both a value and a problem, or neither", text);

  const bool blank = text.find_first_not_of(" \t") == std::string_view::npos;
  if (blank) {
    if (got.value || got.problem != cl::read_reading(text).problem) fail("misses a blank reading wrongly", text);
    return;
  }
  if (!plain) {
    if (got.problem != cl::quoted(text) + " is not a number") fail("took what is no plain decimal", text);
    return;
  }
  const skyreckon::NumberParse screen = skyreckon::parse_number(screen_text);
  if (const Real* value = std::get_if<Real>(&screen)) {
    if (!got.value) fail("refused a plain decimal the screen reads", text);
    if (std::isnan(*got.value)) fail("gave a NaN", text);
    if (std::bit_cast<std::uint32_t>(*got.value) != std::bit_cast<std::uint32_t>(*value)) {
      fail("gave another Real than the screen", text);
    }
  } else if (std::get<skyreckon::NumberRefusal>(screen) != skyreckon::NumberRefusal::Overflow) {
    fail("is a plain decimal the screen refuses", text);
  } else if (got.problem != cl::quoted(text) + " is too large for a reading (Overflow)") {
    fail("did not give the screen's Overflow", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool plain = std::regex_match(text, plain_decimal());
  check(text, cl::DecimalMark::Point, text, plain);

  // With a decimal comma, the same text with its commas and points swapped is the same number.
  std::string swapped = text;
  for (char& c : swapped) c = c == '.' ? ',' : c == ',' ? '.' : c;
  check(swapped, cl::DecimalMark::Comma, text, plain);
  return 0;
}
