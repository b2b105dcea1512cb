#include "python/docstrings.h"

#include <algorithm>
#include <utility>

#include "catalogue/catalogue.h"
#include "python/names.h"

namespace skyreckon::python {
namespace {

// The sources of today's figures, by column, as the README's table of them gives them; a
// column that means another thing in one calculator names it.
struct Source {
  std::string_view calculator;  ///< empty for every calculator
  std::string_view column;
  std::string_view source;
};

constexpr Source sources[] = {
    {"", "modern_windchill_f", "the 2001 wind chill index (NWS and Environment Canada), from mph"},
    {"", "modern_windchill_c", "the 2001 wind chill index in its metric form, from the same reading in C and km/h"},
    {"", "modern_heat_index_f",
     "the NWS algorithm (Weather Prediction Center): Steadman's simple formula, then the Rothfusz regression "
     "(1990, NWS SR 90-23) with its two adjustments"},
    {"", "modern_heat_index_c", "the NWS heat index in F, brought to C"},
    {"", "modern_humidex_c", "Environment Canada (Masterton and Richardson, 1979), from the dew point in kelvin"},
    {"", "modern_apparent_temperature_f",
     "the NWS \"feels like\" temperature (NWS Directive 10-201): the wind chill at or below 50 F in a wind above "
     "3 mph, the heat index at or above 80 F, else the air temperature"},
    {"", "modern_apparent_temperature_c", "the NWS \"feels like\" temperature in F, brought to C"},
    {"", "modern_dew_point_f", "the Magnus form over water inverted (WMO-No. 8), of e = rh/100 e_w(t)"},
    {"", "modern_dew_point_c", "the Magnus form over water inverted (WMO-No. 8), of e = rh/100 e_w(t)"},
    {"", "modern_frost_point_c", "the Magnus form over ice inverted (22.46, 272.62) of the air's vapour (WMO-No. 8)"},
    {"", "modern_relative_humidity_pct",
     "100 e / e_w(t) over water, e_w(t) = 6.112 exp(17.62 t / (243.12 + t)) (WMO-No. 8)"},
    {"", "modern_relative_humidity_ice_pct", "100 e_w(td) / e_i(t), e_i(t) = 6.112 exp(22.46 t / (272.62 + t)) (WMO-No. 8)"},
    {"", "modern_vapour_pressure_mb", "e = e_w(td), the pure phase (WMO-No. 8)"},
    {"", "modern_vapour_pressure_moist_mb",
     "the vapour pressure of the moist air at the station pressure, e' = f(p) e (WMO-No. 8)"},
    {"", "modern_saturation_vapour_pressure_mb", "e_w(t), the Magnus form over water (WMO-No. 8)"},
    {"", "modern_saturation_vapour_pressure_moist_mb", "f(p) e_w(t), of the moist air at the station pressure (WMO-No. 8)"},
    {"", "modern_saturation_vapour_pressure_ice_mb", "e_i(t), the Magnus form over ice (WMO-No. 8)"},
    {"", "modern_mixing_ratio_g_kg", "1000 * 0.62198 e' / (p - e') (WMO-No. 8)"},
    {"", "modern_wet_bulb_c",
     "the ventilated psychrometer of WMO-No. 8, its bulb of water or iced (wet_bulb_iced), by bisection from a humidity"},
    {"", "modern_virtual_temperature_c", "T (1 + r/0.62198) / (1 + r) (WMO-No. 8), of the air's vapour at the station pressure"},
    {"", "modern_theta_e_k", "Bolton (1980), eq. 43, with his vapour pressure (eq. 10) and condensation temperature (eq. 15)"},
    {"", "modern_condensation_level_m", "(t - TL) cp / g above the station, TL by Bolton's (1980) eq. 15"},
    {"", "modern_air_density_g_m3", "100 p / (Rd Tv) with the virtual temperature, in grams"},
    {"", "modern_sea_level_pressure_mb",
     "p exp(g z / (Rd Tm)), Tm the outdoor temperature plus half the standard lapse over the height (WMO-No. 8)"},
    {"", "modern_altimeter_mb", "the NWS altimeter setting (Smithsonian Meteorological Tables, 1951)"},
    {"", "modern_station_pressure_mb", "the hypsometric reduction from the sea-level pressure, the other way"},
    {"", "modern_lcl_temperature_c", "Bolton's (1980) eq. 15"},
    {"", "modern_lcl_pressure_mb", "Poisson's equation with Bolton's (1980) exponent (eq. 23) to his eq. 15's temperature"},
    {"", "modern_parcel_temperature_c",
     "the surface parcel at 500 mb: the dry adiabat to the condensation level, then Bolton's (1980) eq. 43, by bisection"},
    {"", "modern_lifted_index", "the 500 mb temperature less that of the parcel"},
    {"", "modern_lifted_index_virtual", "the Lifted Index with the virtual-temperature correction (Doswell and Rasmussen, 1994)"},
    {"", "modern_showalter_index", "the 850 mb parcel lifted to 500 mb (Showalter, 1953)"},
    {"", "modern_total_totals", "T850 + Td850 - 2 T500 (Miller, 1972)"},
};

std::string squeezed(std::string_view line) {
  std::string text;
  for (const char c : line) {
    if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
    text += c;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string_view modern_source(std::string_view calculator, std::string_view column) {
  for (const Source& entry : sources) {
    if (entry.column == column && (entry.calculator.empty() || entry.calculator == calculator)) return entry.source;
  }
  return {};
}

std::string module_doc() {
  std::string text =
      "Skyreckon's calculators for weather observers, on numbers, numpy arrays and pandas frames.\n\n"
      "Each function runs one calculator of the program on every element, through the same rules and the\n"
      "same arithmetic as the screen, and gives the values its report prints (or, with digits=True, the\n"
      "report's two-decimal texts, as the command line writes them). The functions:\n\n";
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    text += "    " + function_name(*calculator) + "  " + std::string(calculator->summary) + "\n";
  }
  text += "\nSee help(skyreckon.windchill) and the others for their readings and results.";
  return text;
}

std::string function_doc(const catalogue::Calculator& calculator) {
  const std::string name = function_name(calculator);
  std::string text = "The " + std::string(calculator.name) + " calculator: " + std::string(calculator.summary) +
                     " (menu " + std::to_string(calculator.screen.menu_number) + " of the screen).\n\n";
  text +=
      "Readings, each by the name of its unit, in exactly one unit per quantity: a number, a numpy\n"
      "array or anything numpy makes one of, the arrays broadcast together as numpy broadcasts them.\n"
      "A float64 is read as the screen reads its shortest decimal typed (with up to 15 significant\n"
      "digits, exactly what typing it gives). NaN, None or a pandas missing value is a missing reading.\n\n";
  for (const catalogue::Quantity& quantity : calculator.quantities) {
    std::vector<std::string> units;
    for (const catalogue::Unit& unit : quantity.units) {
      units.push_back(std::string(unit.column) + " (" + std::string(unit.description) + ")");
    }
    text += "    " + std::string(quantity.description) + ": " + alternatives(units) + "\n";
  }

  text += "\nResults: a dict of numpy arrays of the readings' shape, in this order, each number the\n"
          "Real (float32) that the screen stores and prints in that row:\n\n";
  const std::vector<std::string_view> columns = catalogue::result_columns(calculator);
  for (const ReportRow* row : calculator.report.rows) {
    std::vector<std::string> names;
    for (const std::string_view column : columns) {
      if (std::find(row->columns.begin(), row->columns.end(), column) != row->columns.end()) names.emplace_back(column);
    }
    std::string listed;
    for (const std::string& column : names) listed += (listed.empty() ? "" : ", ") + column;
    text += "    " + listed + ": float32, the report's row \"" + squeezed(row->line) + "\"\n";
  }
  for (const std::string_view column : calculator.report.other_columns) {
    text += "    " + std::string(column) + ": str, as the command line writes it (None without results)\n";
  }
  text += "    " + std::string(calculator.error_column) +
          ": str, \"\" where the element has results, else why not: \"missing reading: <name>\",\n"
          "        a reading too large or no number, a refused reading with its rule, or the fault that\n"
          "        would stop the screen (\"Overflow in line 80 of module WINDCHIL\"); its results are then NaN\n";

  text +=
      "\ndigits=True gives every result as the text of its report field, two decimals as the command\n"
      "line writes them, \"\" where there is none.\n"
      "\nmodern=True adds today's figures, as float64 (NaN where the formula does not hold), and " +
      std::string(calculator.modern_note_column) + ",\nwhich says why a figure is missing:\n\n";
  for (const standards::Column& column : calculator.modern.columns) {
    text += "    " + std::string(column.name) + ": " + std::string(column.label);
    if (!column.unit.empty()) text += ", " + std::string(column.unit);
    if (const std::string_view source = modern_source(calculator.name, column.name); !source.empty()) {
      text += "\n        source: " + std::string(source);
    }
    text += "\n";
  }

  if (!calculator.modern.switches.empty()) {
    text += "\nWith modern=True it takes besides the readings, by name or as a frame's column and broadcast\n"
            "like them, what the observer says for today's figures alone: True or False (or \"yes\", \"no\");\n"
            "None, NaN or \"\" says nothing, and the figures take their default:\n\n";
    for (const std::string_view name : calculator.modern.switches) text += "    " + std::string(name) + "\n";
  }

  text += "\nframe: a pandas DataFrame, whose columns named like the readings (or mapped with\n"
          "columns={\"" + std::string(calculator.quantities[0].units[0].column) +
          "\": \"<the frame's column>\", ...}) give them; a reading given by name is\n"
          "then the same for every row. The result is the frame's columns followed by the results, as\n"
          "the command line writes a log, or with results_only=True the results alone, on the frame's index.\n\n"
          "A wrong argument (a name that is no reading, two units for one quantity, arrays that cannot be\n"
          "broadcast) raises TypeError or ValueError; a bad element only gets its error.\n\n"
          "Example: skyreckon." + name + "(";
  for (std::size_t q = 0; q < calculator.quantities.size(); ++q) {
    text += (q == 0 ? "" : ", ") + std::string(calculator.quantities[q].units[0].column) + "=...";
  }
  text += ")";
  return text;
}

}  // namespace skyreckon::python
