#include "shell/main_menu.h"

#include <optional>

#include "shell/calculator_table.h"
#include "shell/paint_screen_image.h"
#include "shell/pause.h"
#include "shell/shell_module.h"
#include "shell/stored_images.h"

namespace skyreckon {
namespace {

constexpr int choice_row = 19;     // the cell right after "ENTER NUMBER OF CHOICE:"
constexpr int choice_column = 40;

// The numeric value of a key: a digit 1-9 is its value, every other key 0 (letters,
// punctuation, Enter, Esc and every extended key).
int key_value(Key key) {
  const char character = key.character();
  if (!key.is_extended() && character >= '1' && character <= '9') return character - '0';
  return 0;
}

bool available(int value) {
  if (value < 1 || value > 6) return false;
  const auto choice = static_cast<MenuChoice>(value);
  return choice == MenuChoice::Exit || calculator_for(choice) != nullptr;
}

}  // namespace

MenuChoice main_menu(Console& console) {
  console.enter_module(shell_module);
  console.step(100);
  console.clear_screen();
  console.step(110);
  console.set_colors(15, 1, 1);
  console.step(120);
  paint_screen_image(console, menu_image(), 0, 0);
  for (;;) {
    console.step(130);
    console.set_cursor(choice_row, choice_column);
    const std::optional<Key> key = console.poll_key();
    if (!key) {
      console.wait_for_key();
      continue;
    }
    const int value = key_value(*key);
    if (!available(value)) continue;
    console.step(140);
    console.print_line(key->text());
    console.step(150);
    pause_seconds(console, 1);
    return static_cast<MenuChoice>(value);
  }
}

}  // namespace skyreckon
