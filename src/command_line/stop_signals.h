#pragma once

#include <signal.h>

namespace skyreckon::command_line {

/// Catches SIGINT, SIGTERM and SIGHUP so that a run ends between two records, not in the middle
/// of one: the handler only notes the signal, and a wait for input returns at once.
void catch_stop_signals();

/// The signal that asked the run to stop, or 0.
int stop_signal();

/// Holds the stop signals back while it lasts, so that a write in flight goes out whole.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t saved_;  // the signal mask before
};

/// Ends the process by the signal with its default action, as a filter that did not catch it
/// would have ended: the shell sees the signal, not an exit status.
[[noreturn]] void end_by_signal(int signal);

}  // namespace skyreckon::command_line
