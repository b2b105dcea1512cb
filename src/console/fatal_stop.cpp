#include "console/fatal_stop.h"

#include <chrono>
#include <cstdio>

namespace skyreckon {
namespace {

// Long enough that a key still held down when the stop begins does not end it at once.
constexpr auto settle_time = std::chrono::milliseconds(250);

void await_any_key(Console& console) {
  console.device_write("Hit any key to return to system");
  const TerminalTime settled = console.now() + settle_time;
  while (console.now() < settled) {
    console.sleep_until(settled);
    console.take_break();  // the stop is already under way
  }
  console.discard_keys();
  while (!console.poll_key()) {
    console.wait_for_key();
    console.take_break();  // a break while the stop waits is not a key; keep waiting
  }
  console.device_write("\r\n");
  console.present();
}

}  // namespace

std::string fatal_message_line(ErrorCode code, const ProgramLocation& where) {
  char address[16];
  std::snprintf(address, sizeof address, "%04X:%04X", static_cast<unsigned>(where.module.segment),
                static_cast<unsigned>(where.line) & 0xFFFFu);
  std::string line(error_message(code));
  line += " in line " + std::to_string(where.line) + " of module ";
  line += where.module.name;
  line += " at address ";
  line += address;
  return line;
}

int fatal_stop(Console& console, ErrorCode code) {
  console.show_cursor(CursorShape::Hidden);
  console.device_write("\r\n");
  console.device_write(fatal_message_line(code, console.location()));
  console.device_write("\r\n\r\n");
  await_any_key(console);
  return 1;
}

int break_stop(Console& console) {
  console.show_cursor(CursorShape::Hidden);
  console.discard_keys();
  console.device_write(break_message);
  console.device_write("\r\n");
  await_any_key(console);
  return 0;
}

}  // namespace skyreckon
