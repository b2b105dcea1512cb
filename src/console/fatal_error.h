#pragma once

#include <exception>
#include <string_view>

namespace skyreckon {

/// The run-time errors of the program, with their fixed numbers.
enum class ErrorCode : int {
  IllegalFunctionCall = 5,
  Overflow = 6,
  DivisionByZero = 11,
  TypeMismatch = 13,
};

/// The message shown for an error, for example "Overflow".
std::string_view error_message(ErrorCode code);

/// Thrown by fatal_runtime_error; the program's top level catches it and performs the stop.
class FatalError : public std::exception {
 public:
  explicit FatalError(ErrorCode code) : code_(code) {}
  ErrorCode code() const noexcept { return code_; }
  const char* what() const noexcept override;

 private:
  ErrorCode code_;
};

/// Ends the run with the given error. Never returns: unwinds to the program's top level.
[[noreturn]] void fatal_runtime_error(ErrorCode code);

}  // namespace skyreckon
