// Feeds arbitrary bytes to the column mapping reader, as a file and as one --column value.
// Every pair it takes must be whole and clean, every problem must name its place, and the
// pairs written back as a file must read as the same pairs.
#include "command_line/column_mapping.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

namespace cl = skyreckon::command_line;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "column mapping: %s\n", what);
  std::abort();
}

bool has_control(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) return true;
  }
  return false;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

void check_pair(const cl::ColumnPair& pair) {
  const std::string_view left = pair.quantity_unit;
  const std::string_view name = pair.name;
  if (left.empty() || name.empty()) fail("a pair with an empty side");
  if (left.find_first_of(" \t=") != std::string_view::npos) fail("a left side with a blank or \"=\"");
  if (is_blank(name.front()) || is_blank(name.back())) fail("a name with blanks around it");
  if (has_control(left) || has_control(name)) fail("a pair with a control character");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const cl::ColumnPairParse value = cl::parse_column_pair(text);
  if (const auto* pair = std::get_if<cl::ColumnPair>(&value)) check_pair(*pair);

  const cl::ColumnMapping mapping = cl::read_column_mapping("fuzz.map", text);
  for (const std::string& problem : mapping.problems) {
    if (!problem.starts_with("fuzz.map:")) fail("a problem that does not name the file");
    std::size_t at = 9;
    for (int number = 0; number < 2; ++number) {
      const std::size_t digits = problem.find_first_not_of("0123456789", at);
      if (digits == at || digits == std::string::npos || problem[digits] != ':') fail("a problem without its place");
      at = digits + 1;
    }
  }
  std::string written = "\xEF\xBB\xBF";
  long line = 0;
  for (const cl::MappedColumn& mapped : mapping.pairs) {
    check_pair(mapped.pair);
    if (mapped.line <= line || mapped.at < 1) fail("a pair out of place");
    line = mapped.line;
    written += mapped.pair.quantity_unit + "=" + mapped.pair.name + "\n";
  }

  const cl::ColumnMapping again = cl::read_column_mapping("again.map", written);
  if (!again.problems.empty() || again.pairs.size() != mapping.pairs.size()) fail("the pairs written back differ");
  for (std::size_t at = 0; at < again.pairs.size(); ++at) {
    if (again.pairs[at].pair.quantity_unit != mapping.pairs[at].pair.quantity_unit ||
        again.pairs[at].pair.name != mapping.pairs[at].pair.name) {
      fail("a pair written back reads otherwise");
    }
  }
  return 0;
}
