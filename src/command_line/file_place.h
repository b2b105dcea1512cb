#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skyreckon::command_line {

/// Where in a file a message points: "file:line", or "file:line:column" for a field (fields
/// count from 0, columns from 1).
std::string place(std::string_view file, long line, std::optional<std::size_t> field = std::nullopt);

}  // namespace skyreckon::command_line
