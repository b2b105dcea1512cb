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
}

void MemoryTerminal::request_break(TerminalTime when) {
  breaks_.insert(std::upper_bound(breaks_.begin(), breaks_.end(), when), when);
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

std::optional<Key> MemoryTerminal::poll_key() {
  if (!key_ready()) return std::nullopt;
  const Key key = keys_.front().key;
  keys_.pop_front();
  return key;
}

void MemoryTerminal::wait_for_input() {
  if (key_ready() || break_ready()) return;
  TerminalTime next = TerminalTime::max();
  if (!keys_.empty()) next = keys_.front().when;
  if (!breaks_.empty()) next = std::min(next, breaks_.front());
  if (next == TerminalTime::max()) throw ScriptExhausted{};
  now_ = next;
}

void MemoryTerminal::sleep_until(TerminalTime deadline) {
  TerminalTime end = std::max(now_, deadline);
  if (!breaks_.empty()) end = std::min(end, std::max(now_, breaks_.front()));  // a break wakes it
  sleeps_.push_back(Sleep{now_, end, shown_});
  now_ = end;
}

bool MemoryTerminal::take_break() {
  if (!break_ready()) return false;
  breaks_.pop_front();
  return true;
}

void MemoryTerminal::discard_keys() {
  while (key_ready()) keys_.pop_front();
}

}  // namespace skyreckon::testing
