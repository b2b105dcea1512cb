#include "command_line/file_place.h"

namespace skyreckon::command_line {

std::string place(std::string_view file, long line, std::optional<std::size_t> field) {
  std::string text(file);
  text += ':' + std::to_string(line);
  if (field) text += ':' + std::to_string(*field + 1);
  return text;
}

}  // namespace skyreckon::command_line
