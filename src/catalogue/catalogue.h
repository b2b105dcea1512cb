#pragma once

#include <span>
#include <string_view>

#include "catalogue/calculator.h"

namespace skyreckon::catalogue {

/// Every calculator, in the main menu's order.
std::span<const Calculator* const> calculators();

/// The calculator of a command-line name, or nothing.
const Calculator* find_calculator(std::string_view name);

/// The calculator behind a main-menu key from 1 to 5, or nothing (6 ends the program).
const Calculator* calculator_of_menu(int menu_number);

}  // namespace skyreckon::catalogue
