#pragma once

#include <optional>
#include <utility>

#include "console/fatal_error.h"

namespace skyreckon::testing {

/// The error an operation stops the run with, or nothing when it goes on.
template <typename F>
std::optional<ErrorCode> fault_of(F&& operation) {
  try {
    std::forward<F>(operation)();
  } catch (const FatalError& error) {
    return error.code();
  }
  return std::nullopt;
}

}  // namespace skyreckon::testing
