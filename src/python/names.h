#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/calculator.h"

// How the Python module names things, in its functions and in their messages and help.
namespace skyreckon::python {

/// A calculator's function: its command-line name with _ for - (air_properties).
inline std::string function_name(const catalogue::Calculator& calculator) {
  std::string name(calculator.name);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

/// "a, b or c"
inline std::string alternatives(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t at = 0; at < names.size(); ++at) {
    if (at > 0) text += at + 1 == names.size() ? " or " : ", ";
    text += names[at];
  }
  return text;
}

}  // namespace skyreckon::python
