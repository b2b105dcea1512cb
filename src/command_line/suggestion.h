#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace skyreckon::command_line {

/// The optimal string alignment distance: the fewest insertions, deletions, substitutions and
/// swaps of two neighbouring bytes that turn `a` into `b`, no byte edited twice.
std::size_t edit_distance(std::string_view a, std::string_view b);

/// The candidate that `word` (a misspelt option, column or calculator name) most likely means,
/// for a "did you mean" message, or nothing when none is close enough or two are as close.
/// Letters compare without case. The word abbreviates a candidate when each of its pieces
/// between '-', '_' or ' ' begins the candidate's piece at the same place (--temp-f,
/// --temperature-f). The one candidate equal to the word is its own suggestion; else none when
/// the word abbreviates two; else the one nearest by edit distance, when that is at most a
/// third of the word's length without its leading dashes (at least 1, and less than that
/// length); else the one candidate the word abbreviates.
std::optional<std::string_view> suggestion(std::string_view word, std::span<const std::string_view> candidates);

/// The same for candidates held as strings.
std::optional<std::string_view> suggestion(std::string_view word, std::span<const std::string> candidates);

}  // namespace skyreckon::command_line
