#include "console/key.h"

#include <cstdio>
#include <ostream>

namespace skyreckon {

std::ostream& operator<<(std::ostream& out, Key key) {
  if (key.is_extended()) return out << "scan " << static_cast<int>(key.scan_code());
  const auto byte = static_cast<unsigned char>(key.character());
  // Control codes and bytes beyond ASCII as hex, so that a message never carries them raw.
  if (byte >= 0x20 && byte < 0x7F) return out << '\'' << key.character() << '\'';
  char hex[8];
  std::snprintf(hex, sizeof hex, "'\\x%02X'", byte);
  return out << hex;
}

}  // namespace skyreckon
