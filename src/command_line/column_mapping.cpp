#include "command_line/column_mapping.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

#include "command_line/reading_text.h"

namespace skyreckon::command_line {

namespace {

constexpr char form[] = "a mapping is QUANTITY_UNIT=NAME, e.g. temperature_f=tmpf";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool is_control(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

// The 1-based column, in characters, of the byte at `offset`: UTF-8 continuation bytes start none.
std::size_t column_of(std::string_view text, std::size_t offset) {
  return 1 + static_cast<std::size_t>(std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset),
                                                    [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The bounds of the text without the blanks around it, as [first, last).
std::pair<std::size_t, std::size_t> trimmed(std::string_view text, std::size_t first, std::size_t last) {
  while (first < last && is_blank(text[first])) ++first;
  while (last > first && is_blank(text[last - 1])) --last;
  return {first, last};
}

ColumnPairProblem problem(std::string_view text, std::size_t offset, std::string message) {
  return {column_of(text, offset), std::move(message)};
}

}  // namespace

ColumnPairParse parse_column_pair(std::string_view text) {
  if (const auto control = std::find_if(text.begin(), text.end(), is_control); control != text.end()) {
    const auto offset = static_cast<std::size_t>(control - text.begin());
    return problem(text, offset, "a control character (" + printable(text.substr(offset, 1)) + ") in a mapping");
  }
  const auto [first, last] = trimmed(text, 0, text.size());
  if (first == last) return problem(text, 0, std::string("an empty mapping; ") + form);
  const std::size_t equals = text.find('=', first);
  if (equals == std::string_view::npos) {
    return problem(text, first, "no \"=\" in " + quoted(text.substr(first, last - first)) + "; " + form);
  }
  const auto [left_first, left_last] = trimmed(text, first, equals);
  if (left_first == left_last) return problem(text, equals, std::string("nothing before \"=\"; ") + form);
  const std::string_view left = text.substr(left_first, left_last - left_first);
  if (const std::size_t blank = left.find_first_of(" \t"); blank != std::string_view::npos) {
    return problem(text, left_first + blank, quoted(left) + " holds a blank; " + form);
  }
  const auto [right_first, right_last] = trimmed(text, equals + 1, last);
  if (right_first == right_last) {
    return problem(text, equals + 1, "no name after \"" + printable(left) + "=\"; " + form);
  }
  return ColumnPair{std::string(left), std::string(text.substr(right_first, right_last - right_first))};
}

ColumnMapping read_column_mapping(std::string_view file_name, std::string_view text) {
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());

  ColumnMapping mapping;
  std::map<std::string, long, std::less<>> mapped_on;  // each quantity's line
  const std::string place = printable(file_name) + ":";
  long number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    std::size_t next = end;
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    text.remove_prefix(next);
    ++number;

    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == '#') continue;
    const std::string where = place + std::to_string(number) + ":";
    const ColumnPairParse parsed = parse_column_pair(line);
    if (const auto* wrong = std::get_if<ColumnPairProblem>(&parsed)) {
      mapping.problems.push_back(where + std::to_string(wrong->at) + ": " + wrong->message);
      continue;
    }
    const ColumnPair& pair = std::get<ColumnPair>(parsed);
    const std::size_t at = column_of(line, start);
    if (const auto earlier = mapped_on.find(pair.quantity_unit); earlier != mapped_on.end()) {
      mapping.problems.push_back(where + std::to_string(at) + ": " + printable(pair.quantity_unit) +
                                 " is mapped on line " + std::to_string(earlier->second) + " already");
      continue;
    }
    mapped_on.emplace(pair.quantity_unit, number);
    mapping.pairs.push_back({pair, number, at});
  }
  return mapping;
}

}  // namespace skyreckon::command_line
