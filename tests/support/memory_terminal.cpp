#include "support/memory_terminal.h"

#include <algorithm>

namespace skyreckon::testing {

void MemoryTerminal::type(std::string_view text) { type_at(TerminalTime{0}, text); }

void MemoryTerminal::type_at(TerminalTime when, std::string_view text) {
  for (const char ch : text) press(Key::typed(ch), when);
}

void MemoryTerminal::press(Key key, TerminalTime when) {
  // Keys arrive in the order typed: a key is never available before the one typed ahead of it.
  if (!keys_.empty()) when = std::max(when, keys_.back().when);
  keys_.push_back(Scripted{when, key});
  changed();
}

void MemoryTerminal::request_break(TerminalTime when) {
  breaks_.insert(std::upper_bound(breaks_.begin(), breaks_.end(), when), when);
  changed();
}

void MemoryTerminal::stop_at(TerminalTime when, TerminalTime length) {
  const auto later = std::find_if(stops_.begin(), stops_.end(), [&](const Stop& stop) { return stop.when > when; });
  stops_.insert(later, Stop{when, length});
  changed();
}

void MemoryTerminal::advance_to(TerminalTime when) {
  when = std::max(when, now_);
  while (!stops_.empty() && stops_.front().when <= when) {
    stopped_ += stops_.front().length;
    stops_.pop_front();
  }
  now_ = when;
}

std::string MemoryTerminal::row(int row) const {
  std::string text;
  for (int column = 1; column <= ScreenBuffer::columns; ++column) {
    text.push_back(static_cast<char>(shown_.at(row, column).character));
  }
  return text;
}

std::string MemoryTerminal::trimmed_row(int row) const {
  std::string text = this->row(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::uint8_t MemoryTerminal::attribute(int row, int column) const {
  return shown_.at(row, column).attribute;
}

std::vector<Key> MemoryTerminal::queued_keys() const {
  std::vector<Key> keys;
  for (const Scripted& event : keys_) keys.push_back(event.key);
  return keys;
}

void MemoryTerminal::present(const ScreenBuffer& screen, CursorView cursor, int border_color) {
  shown_ = screen;
  cursor_ = cursor;
  border_ = border_color;
  ++presents_;
}

bool MemoryTerminal::key_ready() const { return !keys_.empty() && keys_.front().when <= now_; }

bool MemoryTerminal::break_ready() const { return !breaks_.empty() && breaks_.front() <= now_; }

void MemoryTerminal::waited_idle() {
  if (++idle_waits_ > stall_limit) throw ScriptStalled{};
}

std::optional<Key> MemoryTerminal::poll_key() {
  if (!key_ready()) return std::nullopt;
  const Key key = keys_.front().key;
  keys_.pop_front();
  changed();
  return key;
}

void MemoryTerminal::wait_for_input() {
  // Input is ready, so the wait returns at once; a caller that never takes it comes back.
  if (key_ready() || break_ready()) {
    waited_idle();
    return;
  }
  TerminalTime next = TerminalTime::max();
  if (!keys_.empty()) next = keys_.front().when;
  if (!breaks_.empty()) next = std::min(next, breaks_.front());
  if (next == TerminalTime::max()) throw ScriptExhausted{};
  waits_.push_back(Wait{now_, shown_});
  advance_to(next);  // later than now, as nothing was ready
  changed();
}

void MemoryTerminal::sleep_until(TerminalTime deadline) {
  TerminalTime end = std::max(now_, deadline);
  if (!breaks_.empty()) end = std::min(end, std::max(now_, breaks_.front()));  // a break wakes it
  const TerminalTime start = now_;
  const bool moves = end > now_;
  advance_to(end);
  sleeps_.push_back(Sleep{start, end, shown_, wall_clock()});
  if (moves) {
    changed();
  } else {
    waited_idle();
  }
}

bool MemoryTerminal::take_break() {
  if (!break_ready()) return false;
  breaks_.pop_front();
  changed();
  return true;
}

void MemoryTerminal::discard_keys() {
  if (key_ready()) changed();
  while (key_ready()) keys_.pop_front();
}

}  // namespace skyreckon::testing
