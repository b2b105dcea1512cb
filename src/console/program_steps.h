#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "console/console.h"

namespace skyreckon {

/// A module of the program as the stop messages name it.
struct ProgramModule {
  std::string_view name;   ///< always eight characters, padded with blanks
  std::uint16_t segment;   ///< the segment part of the addresses reported for it
};

/// The module of the program itself: start-up, the main menu and the run-again prompt.
inline constexpr ProgramModule program_module{"SKYRECKN", 0x0000};

/// The program step that is running: its module and its line number.
struct ProgramLocation {
  ProgramModule module = program_module;  ///< the module whose step runs
  int line = 0;                           ///< the step's line number
};

/// Keeps track of the step that runs, so that a fault can say where it happened, and makes
/// each step notice a requested break.
class ProgramSteps {
 public:
  explicit ProgramSteps(Console& console) : console_(console) {}
  ProgramSteps(const ProgramSteps&) = delete;
  ProgramSteps& operator=(const ProgramSteps&) = delete;

  /// Starts a program step: records its line, then stops with a break if one was requested.
  void begin_step_or_break(int line);
  /// The same for a step named by a module's enumeration of its steps.
  template <typename Step>
    requires std::is_enum_v<Step>
  void begin_step_or_break(Step step);

  /// The step that runs now.
  const ProgramLocation& location() const { return location_; }

 private:
  friend class ModuleScope;

  Console& console_;
  ProgramLocation location_{};
};

/// The line number of a step named by a module's enumeration of its steps.
template <typename Step>
  requires std::is_enum_v<Step>
constexpr int step_line(Step step) {
  return static_cast<int>(step);
}

/// Names the module whose steps run while the scope lasts. When the scope ends normally the
/// caller's module and step come back; when a stop unwinds through it, the location stays
/// where the stop happened, for the stop message.
class ModuleScope {
 public:
  ModuleScope(ProgramSteps& steps, ProgramModule module);
  ~ModuleScope();
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;

 private:
  ProgramSteps& steps_;
  ProgramLocation callers_;
  int exceptions_on_entry_;
};

template <typename Step>
  requires std::is_enum_v<Step>
void ProgramSteps::begin_step_or_break(Step step) {
  begin_step_or_break(step_line(step));
}

}  // namespace skyreckon
