#include "console/key.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>

#include "console/key_codes.h"

namespace skyreckon {
namespace {

using namespace std::string_literals;

// A key is always some key: there is no empty one for the line editor to meet.
static_assert(!std::is_default_constructible_v<Key>);
// Keys serve as constants and in constant tables.
static_assert(Key::typed('a').is_char('a'));
static_assert(Key::extended(scan::f1).is_extended(scan::f1));
static_assert(Key::unknown() == Key::extended(scan::unknown));

TEST(Key, WhatEachKindCarries) {
  struct Case {
    const char* name;
    Key key;
    bool extended;
    char character;
    std::uint8_t scan_code;
    std::string text;
    const char* shown;
  };
  const Case cases[] = {
      {"a letter", Key::typed('a'), false, 'a', 0, "a", "'a'"},
      {"Enter", Key::typed(key_char::enter), false, '\r', 0, "\r", "'\\x0D'"},
      {"a code page 437 byte", Key::typed('\x82'), false, '\x82', 0, "\x82", "'\\x82'"},
      {"NUL typed as a character", Key::typed('\0'), false, '\0', 0, "\0"s, "'\\x00'"},
      {"F1", Key::extended(scan::f1), true, '\0', scan::f1, "\0\x3B"s, "scan 59"},
      {"Alt+F12", Key::extended(scan::alt_function_key(12)), true, '\0', 140, "\0\x8C"s, "scan 140"},
      {"the unknown key", Key::unknown(), true, '\0', 0xFF, "\0\xFF"s, "scan 255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.key.is_extended(), c.extended);
    EXPECT_EQ(c.key.character(), c.character);
    EXPECT_EQ(c.key.scan_code(), c.scan_code);
    EXPECT_EQ(c.key.text(), c.text);
    std::ostringstream shown;
    shown << c.key;
    EXPECT_EQ(shown.str(), c.shown);
  }
}

TEST(Key, AKindAndItsCodeMakeTheKey) {
  struct Case {
    const char* name;
    Key left;
    Key right;
    bool same;
  };
  const Case cases[] = {
      {"one character", Key::typed('y'), Key::typed('y'), true},
      {"one scan code", Key::extended(scan::up), Key::extended(scan::up), true},
      {"two characters", Key::typed('y'), Key::typed('Y'), false},
      {"two scan codes", Key::extended(scan::left), Key::extended(scan::right), false},
      // 'H' is 72, the scan code of Up; NUL is no extended key either.
      {"a character and the scan code of its value", Key::typed('H'), Key::extended(scan::up), false},
      {"NUL and scan code 0", Key::typed('\0'), Key::extended(0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.left == c.right, c.same);
    EXPECT_EQ(c.right == c.left, c.same);
  }
}

TEST(Key, QueriesAskForKindAndCode) {
  struct Case {
    const char* name;
    Key key;
    char character;
    bool is_char;
    std::uint8_t scan_code;
    bool is_extended;
  };
  const Case cases[] = {
      {"a letter is itself", Key::typed('H'), 'H', true, scan::up, false},
      {"a letter is not its other case", Key::typed('H'), 'h', false, scan::up, false},
      {"Up is its scan code", Key::extended(scan::up), 'H', false, scan::up, true},
      {"Up is no other scan code", Key::extended(scan::up), '\0', false, scan::down, false},
      {"NUL is a character, not scan code 0", Key::typed('\0'), '\0', true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.key.is_char(c.character), c.is_char);
    EXPECT_EQ(c.key.is_extended(c.scan_code), c.is_extended);
  }
}

}  // namespace
}  // namespace skyreckon
