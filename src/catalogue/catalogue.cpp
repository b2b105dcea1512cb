#include "catalogue/catalogue.h"

#include <algorithm>

#include "catalogue/entries.h"

namespace skyreckon::catalogue {
namespace {

// The list names the entries; each entry is defined in a file of its own.
constexpr const Calculator* all_calculators[] = {
    &air_properties_entry, &air_stability_entry, &relative_humidity_entry, &windchill_entry,
    &temperature_humidity_entry,
};

}  // namespace

std::span<const Calculator* const> calculators() { return all_calculators; }

const Calculator* find_calculator(std::string_view name) {
  const auto found = std::find_if(std::begin(all_calculators), std::end(all_calculators),
                                  [&](const Calculator* calculator) { return calculator->name == name; });
  return found == std::end(all_calculators) ? nullptr : *found;
}

const Calculator* calculator_of_menu(int menu_number) {
  const auto found = std::find_if(std::begin(all_calculators), std::end(all_calculators),
                                  [&](const Calculator* calculator) { return calculator->screen.menu_number == menu_number; });
  return found == std::end(all_calculators) ? nullptr : *found;
}

}  // namespace skyreckon::catalogue
