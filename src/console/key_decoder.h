#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/key.h"

namespace skyreckon {

/// Turns the bytes a terminal sends in raw mode into PC keys (see console/key.h).
/// Pure: it does no I/O and learns about time only through elapse().
class KeyDecoder {
 public:
  /// How long an escape sequence may take to complete before a lone Esc is assumed.
  static constexpr int escape_timeout_ms = 25;

  /// utf8: the terminal sends UTF-8 (characters that code page 437 has become that code); otherwise bytes >= 0x80 are unknown keys.
  explicit KeyDecoder(bool utf8);

  /// Bytes as one read from the terminal delivered them.
  void feed(std::string_view bytes);

  /// Tells the decoder that this much time passed with no further byte; completes a pending lone Esc (or a broken sequence) once escape_timeout_ms is reached.
  void elapse(int milliseconds);

  /// True while a partial sequence is held back, waiting for more bytes or for the timeout.
  bool pending() const;

  /// The next decoded key, in arrival order.
  std::optional<Key> next_key();

 private:
  /// Decodes as many whole keys from the front of held_ as it can; timed_out forces the rest out.
  void decode_held(bool timed_out);

  bool utf8_;
  std::string held_;
  std::deque<Key> keys_;
  int quiet_ms_ = 0;
};

}  // namespace skyreckon
