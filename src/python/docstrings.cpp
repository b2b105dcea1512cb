#include "python/docstrings.h"

#include <algorithm>
#include <utility>

#include "catalogue/catalogue.h"

namespace skyreckon::python {
namespace {

// The sources of today's figures, by column. Some columns have a second name, which the
// command line is moving to; both are listed so that either finds its source.
constexpr std::pair<std::string_view, std::string_view> sources[] = {
    {"modern_windchill_f", "the 2001 wind chill index (NWS and Environment Canada), from mph"},
    {"modern_windchill_c", "the 2001 wind chill index in its metric form, from the same reading in C and km/h"},
    {"modern_heat_index_f",
     "the NWS heat index algorithm: Steadman's simple formula, then the Rothfusz regression with its two adjustments"},
    {"modern_humidex", "Environment Canada's humidex, from the dew point of the WMO Magnus form"},
    {"modern_humidex_c", "Environment Canada's humidex, from the dew point of the WMO Magnus form"},
    {"modern_relative_humidity_pct",
     "e/es over water, the Magnus form of the WMO guide (WMO-No. 8, Annex 4.B): 6.112 exp(17.62 t / (243.12 + t)) hPa"},
    {"modern_relative_humidity_ice_pct", "over ice at or below 0 C, the WMO guide's Magnus form (22.46, 272.62)"},
    {"modern_frost_point_c", "the WMO guide's Magnus form over ice, where the vapour lies at or below 0 C"},
    {"modern_dew_point_c", "the WMO guide's Magnus form over water"},
    {"modern_wet_bulb_c",
     "the WMO ventilated psychrometer, A = 6.53e-4 (1 + 0.000944 tw) per kelvin, at the station pressure, by bisection"},
    {"modern_sea_level_pressure_mb",
     "reduced hypsometrically with the outdoor temperature and half the standard lapse over the station's height"},
    {"modern_altimeter_mb", "the NWS altimeter setting"},
    {"modern_lcl_height_m", "Bolton (1980): his condensation-level temperature, risen to dry-adiabatically, cp / g per kelvin"},
    {"modern_condensation_level_m",
     "Bolton (1980): his condensation-level temperature, risen to dry-adiabatically, cp / g per kelvin"},
    {"modern_air_density_kg_m3", "the moist air's density with the virtual temperature, at the station pressure"},
    {"modern_air_density_g_m3", "the moist air's density with the virtual temperature, at the station pressure"},
    {"modern_station_pressure_mb",
     "the hypsometric equation under the sea-level pressure, with the surface temperature and half the standard lapse"},
    {"modern_lcl_temperature_c", "Bolton (1980)"},
    {"modern_lcl_pressure_mb", "Bolton (1980), along the dry adiabat"},
    {"modern_parcel_500_c", "the surface parcel at 500 mb along Bolton's (1980) equivalent potential temperature, by bisection"},
    {"modern_parcel_temperature_c",
     "the surface parcel at 500 mb along Bolton's (1980) equivalent potential temperature, by bisection"},
    {"modern_lifted_index", "the 500 mb temperature less that of Bolton's parcel"},
    {"modern_lifted_index_virtual", "the Lifted Index with the virtual-temperature correction"},
    {"modern_showalter_index", "the 850 mb parcel lifted to 500 mb along Bolton's equivalent potential temperature"},
    {"modern_total_totals", "the Total Totals Index, T850 + Td850 - 2 T500"},
};

// "a, b or c"
std::string alternatives(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t at = 0; at < names.size(); ++at) {
    if (at > 0) text += at + 1 == names.size() ? " or " : ", ";
    text += names[at];
  }
  return text;
}

std::string squeezed(std::string_view line) {
  std::string text;
  for (const char c : line) {
    if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
    text += c;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string function_name(const catalogue::Calculator& calculator) {
  std::string name(calculator.name);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

}  // namespace

std::string_view modern_source(std::string_view column) {
  for (const auto& [name, source] : sources) {
    if (name == column) return source;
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
    if (const std::string_view source = modern_source(column.name); !source.empty()) {
      text += "\n        source: " + std::string(source);
    }
    text += "\n";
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
