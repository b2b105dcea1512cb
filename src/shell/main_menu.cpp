#include "shell/main_menu.h"

#include "shell/calculator_table.h"
#include "shell/paint_screen_image.h"
#include "shell/pause.h"
#include "shell/shell_module.h"
#include "shell/stored_images.h"

namespace skyreckon {
namespace {

constexpr int choice_row = 19;     // the cell right after "ENTER NUMBER OF CHOICE:"
constexpr int choice_column = 40;

// The numeric value of a key text: a single digit 1-9 is its value, every other key 0
// (letters, punctuation, Enter, Esc and every extended key).
int key_value(const std::string& key) {
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') return key[0] - '0';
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
    const std::string key = console.poll_key();
    if (key.empty()) {
      console.wait_for_key();
      continue;
    }
    const int value = key_value(key);
    if (!available(value)) continue;
    console.step(140);
    console.print_line(key);
    console.step(150);
    pause_seconds(console, 1);
    return static_cast<MenuChoice>(value);
  }
}

}  // namespace skyreckon
