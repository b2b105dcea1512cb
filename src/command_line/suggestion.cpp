#include "command_line/suggestion.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace skyreckon::command_line {

std::size_t edit_distance(std::string_view a, std::string_view b) {
  // Three rows of the table: the row of a's character before the previous one, the previous
  // one's, and this one's; row[j] is the distance from the prefix of a to b's first j bytes.
  std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), row(b.size() + 1);
  std::iota(previous.begin(), previous.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, substitution});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    std::swap(before, previous);
    std::swap(previous, row);
  }
  return previous[b.size()];
}

namespace {

std::string folded(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool is_separator(char c) { return c == '-' || c == '_' || c == ' '; }

// Whether each of the word's pieces begins the candidate's piece at the same place.
bool abbreviates(std::string_view word, std::string_view candidate) {
  if (std::all_of(word.begin(), word.end(), is_separator)) return false;  // "--" begins everything
  std::size_t at = 0;
  for (const char c : word) {
    if (is_separator(c)) {
      while (at < candidate.size() && !is_separator(candidate[at])) ++at;
      if (at == candidate.size()) return false;
    } else if (at == candidate.size() || candidate[at] != c) {
      return false;
    }
    ++at;
  }
  return true;
}

template <class Text>
std::optional<std::string_view> closest(std::string_view word, std::span<const Text> candidates) {
  const std::string key = folded(word);
  // The leading dashes of an option are in every candidate: they make no word longer.
  const std::size_t length = word.size() - std::min(word.find_first_not_of('-'), word.size());
  const std::size_t allowed = std::min(std::max<std::size_t>(length, 3) / 3, length == 0 ? 0 : length - 1);

  std::optional<std::string_view> best;
  std::size_t best_distance = allowed + 1;
  bool tied = false;
  std::optional<std::string_view> abbreviated;
  bool abbreviation_tied = false;
  for (const Text& text : candidates) {
    const std::string_view candidate = text;
    const std::string name = folded(candidate);
    // The distance is at least the difference in length: no need to work it out beyond.
    const std::size_t apart = name.size() > key.size() ? name.size() - key.size() : key.size() - name.size();
    if (apart <= best_distance) {
      const std::size_t distance = edit_distance(key, name);
      if (distance < best_distance) {
        best = candidate;
        best_distance = distance;
        tied = false;
      } else if (distance == best_distance && best && *best != candidate) {
        tied = true;
      }
    }
    if (abbreviates(key, name)) {
      if (abbreviated && *abbreviated != candidate) abbreviation_tied = true;
      abbreviated = candidate;
    }
  }
  if (best && best_distance == 0 && !tied) return best;
  // A beginning of two names means either: a guess by distance would be a coin toss.
  if (abbreviation_tied) return std::nullopt;
  if (best && !tied) return best;
  return abbreviated;
}

}  // namespace

std::optional<std::string_view> suggestion(std::string_view word, std::span<const std::string_view> candidates) {
  return closest(word, candidates);
}

std::optional<std::string_view> suggestion(std::string_view word, std::span<const std::string> candidates) {
  return closest(word, candidates);
}

}  // namespace skyreckon::command_line
