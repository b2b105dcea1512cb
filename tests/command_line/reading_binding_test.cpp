#include "command_line/reading_binding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/column_mapping.h"

namespace skyreckon {
namespace {

using command_line::bind_header;
using command_line::bind_options;
using command_line::GivenOption;
using command_line::HeaderBinding;
using command_line::HeaderRequest;
using command_line::MappedColumn;
using command_line::OptionBinding;

// The columns a run of the calculator writes after the input's own.
std::vector<std::string_view> written_by(const catalogue::Calculator& calculator) {
  std::vector<std::string_view> written = catalogue::result_columns(calculator);
  written.push_back(calculator.error_column);
  return written;
}

// The options given, by column name, as the command line hands them on: per quantity, per unit.
OptionBinding bound_options(const catalogue::Calculator& calculator, const std::vector<std::string_view>& columns) {
  std::vector<std::vector<std::optional<std::string>>> values;
  for (const catalogue::Quantity& quantity : calculator.quantities) {
    values.emplace_back(quantity.units.size());
    for (std::size_t u = 0; u < quantity.units.size(); ++u) {
      for (const std::string_view column : columns) {
        if (quantity.units[u].column == column) values.back()[u] = "1";
      }
    }
  }
  return bind_options(calculator, values);
}

TEST(ReadingBindingTest, OptionsGiveEachQuantityAtMostOnceInOneUnit) {
  struct Case {
    std::string_view calculator;
    std::vector<std::string_view> options;
    std::string problem;                          // empty: bound as below
    std::vector<std::string_view> bound = {};     // per quantity, its option's column; empty for none
    std::vector<Real> choice = {};
  };
  const Case cases[] = {
      {"windchill", {"temperature_f", "wind_kt"}, "", {"temperature_f", "wind_kt"}, {1, 3}},
      // A reading left out is read from the records.
      {"windchill", {"wind_kmh"}, "", {"", "wind_kmh"}, {0, 2}},
      {"air-stability", {}, "", {"", "", "", "", "", "", "", "", ""}},
      {"air-properties", {"station_pressure_hpa", "elevation_m"}, "", {"elevation_m", "", "", "", "station_pressure_hpa", ""},
       {2, 0, 0, 0, 2, 0}},
      {"windchill", {"temperature_c", "wind_mph", "wind_kt"}, "--wind-kt: the wind speed is given twice, in two units"},
      {"air-properties", {"station_pressure_mb", "station_pressure_hpa"},
       "--station-pressure-hpa: the station pressure is given twice, in two units"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.calculator) + ": " + (c.problem.empty() ? "bound" : c.problem));
    const catalogue::Calculator& calculator = *catalogue::find_calculator(c.calculator);
    const OptionBinding binding = bound_options(calculator, c.options);
    EXPECT_EQ(binding.problem, c.problem);
    if (!c.problem.empty()) continue;
    ASSERT_EQ(binding.given.size(), c.bound.size());
    for (std::size_t q = 0; q < c.bound.size(); ++q) {
      SCOPED_TRACE(q);
      EXPECT_EQ(binding.given[q].has_value(), !c.bound[q].empty());
      if (!binding.given[q]) continue;
      EXPECT_EQ(binding.given[q]->column, c.bound[q]);
      EXPECT_EQ(binding.given[q]->choice, c.choice[q]);
      EXPECT_EQ(binding.given[q]->text, "1");
    }
  }
}

// A header on line 3 of obs.csv, with a mapping and constants as the options give them.
struct HeaderCase {
  std::string_view calculator;
  std::vector<std::string_view> header;
  std::vector<std::pair<std::string, std::string>> mapping = {};  // QUANTITY_UNIT, NAME
  std::vector<std::string_view> constants = {};                   // the option's columns
  bool named = true;
  std::string prefix = "";  // before each written name
};

HeaderBinding bound_header(const HeaderCase& c) {
  const catalogue::Calculator& calculator = *catalogue::find_calculator(c.calculator);
  std::vector<std::string> prefixed;
  for (const std::string_view column : written_by(calculator)) prefixed.push_back(c.prefix + std::string(column));
  const std::vector<std::string_view> written(prefixed.begin(), prefixed.end());
  std::vector<MappedColumn> mapping;
  for (const auto& [quantity_unit, name] : c.mapping) mapping.push_back({{quantity_unit, name}, 1, 1});
  std::vector<std::optional<GivenOption>> constants(calculator.quantities.size());
  for (std::size_t q = 0; q < calculator.quantities.size(); ++q) {
    for (const catalogue::Unit& unit : calculator.quantities[q].units) {
      for (const std::string_view column : c.constants) {
        if (unit.column == column) constants[q] = GivenOption{unit.choice, unit.column, "1"};
      }
    }
  }
  return bind_header(calculator, c.header, HeaderRequest{"obs.csv", 3, c.named, mapping, constants, written, c.prefix});
}

TEST(ReadingBindingTest, AHeaderGivesEachQuantityOnceInOneUnit) {
  struct Case {
    HeaderCase given;
    std::vector<std::optional<std::size_t>> column;  // per quantity
    std::vector<Real> choice;
  };
  const Case cases[] = {
      {{"windchill", {"station", "wind_kmh", "remarks", "temperature_c"}}, {3, 1}, {2, 2}},
      {{"air-properties",
        {"wet_bulb_c", "station_pressure_mb", "wind_mph", "indoor_temperature_f", "temperature_c", "elevation_ft"}},
       {5, 4, 3, 2, 1, 0},
       {1, 2, 1, 1, 2, 3}},
      // hPa are millibars by another name.
      {{"air-properties",
        {"elevation_m", "temperature_f", "indoor_temperature_f", "wind_kt", "station_pressure_hpa", "relative_humidity_pct"}},
       {0, 1, 2, 3, 4, 5},
       {2, 1, 1, 3, 2, 1}},
      // The old error column, and a column of another calculator's, pass through.
      {{"windchill", {"error", "temperature_f", "wind_mph", "relative_humidity_error"}}, {1, 2}, {1, 1}},
      // Blanks and tabs around a name, as loggers write them after the delimiter.
      {{"windchill", {"station", " temperature_c", "\twind_kt "}}, {1, 2}, {2, 3}},
      {{"windchill", {" tmpc ", "wind_kt"}, {{"temperature_c", "tmpc"}}}, {0, 1}, {2, 3}},
      // With a prefix, the unprefixed names pass through.
      {{"windchill", {"temperature_f", "wind_mph", "windchill_f", "windchill_error"}, {}, {}, true, "new_"}, {0, 1}, {1, 1}},
      // A mapping reads the log's own name in the pair's unit; a column named after the
      // calculator's own then passes through.
      {{"windchill", {"tmpc", "temperature_f", "sknt"}, {{"temperature_c", "tmpc"}, {"wind_kt", "sknt"}}}, {0, 2}, {2, 3}},
      // A constant is read from no column.
      {{"windchill", {"station", "temperature_f"}, {}, {"wind_kmh"}}, {1, std::nullopt}, {1, 0}},
      // Without a header, positions from 1.
      {{"windchill", {"a", "b", "c"}, {{"wind_mph", "3"}, {"temperature_f", "1"}}, {}, false}, {0, 2}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.given.calculator) + ": " + std::string(c.given.header.front()));
    const HeaderBinding binding = bound_header(c.given);
    EXPECT_EQ(binding.problems, std::vector<std::string>{});
    EXPECT_EQ(binding.column, c.column);
    for (std::size_t q = 0; q < c.choice.size(); ++q) {
      if (c.column[q]) {
        EXPECT_EQ(binding.choice[q], c.choice[q]) << q;
      }
    }
  }
}

// Every problem at once, each its own whole message: the quantities in their order, then the
// columns the run writes.
TEST(ReadingBindingTest, AHeaderNamesEveryProblemAtOnce) {
  struct Case {
    HeaderCase given;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      // The same quantity twice.
      {{"windchill", {"temperature_f", "wind_mph", "wind_kt"}},
       {"obs.csv:3:3: column wind_kt: the wind speed is given already, as wind_mph (column 2); pick one with "
        "--column wind_mph=wind_mph"}},
      {{"windchill", {"temperature_f", "temperature_f", "wind_mph"}},
       {"obs.csv:3:2: column temperature_f: the air temperature is given already, as temperature_f (column 1); pick "
        "one with --column temperature_f=temperature_f"}},
      {{"air-properties",
        {"elevation_m", "temperature_f", "indoor_temperature_f", "wind_kt", "station_pressure_hpa",
         "station_pressure_mb", "relative_humidity_pct"}},
       {"obs.csv:3:6: column station_pressure_mb: the station pressure is given already, as station_pressure_hpa "
        "(column 5); pick one with --column station_pressure_hpa=station_pressure_hpa"}},

      {{"windchill", {"temperature_f", " wind_mph", "wind_kt\t"}},
       {"obs.csv:3:3: column wind_kt: the wind speed is given already, as wind_mph (column 2); pick one with "
        "--column wind_mph=wind_mph"}},

      // A quantity that none names: its names, and a near one of the header's.
      {{"windchill", {"station", "temperature_f"}},
       {"obs.csv:3: no column for the wind speed; name one of: wind_mph, wind_kmh, wind_kt"}},
      {{"relative-humidity", {"temperature_c"}},
       {"obs.csv:3: no column for the dew point; name one of: dew_point_f, dew_point_c"}},
      {{"windchill", {"temperature_f", "wnd_mph"}},
       {"obs.csv:3: no column for the wind speed; name one of: wind_mph, wind_kmh, wind_kt; is \"wnd_mph\" the "
        "wind_mph? map it with --column wind_mph=wnd_mph"}},
      {{"air-properties", {"station", "pressure_mb", "humidity_pct", "temperature_f"}},
       {"obs.csv:3: no column for the station elevation; name one of: elevation_ft, elevation_m",
        "obs.csv:3: no column for the indoor temperature; name one of: indoor_temperature_f, indoor_temperature_c",
        "obs.csv:3: no column for the wind speed; name one of: wind_mph, wind_kmh, wind_kt",
        "obs.csv:3: no column for the station pressure; name one of: station_pressure_in, station_pressure_mb, "
        "station_pressure_hpa",
        "obs.csv:3: no column for the humidity reading; name one of: relative_humidity_pct, wet_bulb_f, wet_bulb_c"}},

      // A column the run writes: the whole list, after the quantities' problems.
      {{"windchill", {"temperature_f", "wind_mph", " windchill_c"}},
       {"obs.csv:3:3: column windchill_c of the input has the name of a column that windchill writes; give --prefix "
        "PREFIX to write the results as PREFIXwindchill_c and the like"}},
      {{"windchill", {"windchill_f", "temperature_f", "temperature_c", "windchill_error"}},
       {"obs.csv:3:3: column temperature_c: the air temperature is given already, as temperature_f (column 2); pick "
        "one with --column temperature_f=temperature_f",
        "obs.csv:3: no column for the wind speed; name one of: wind_mph, wind_kmh, wind_kt",
        "obs.csv:3:1: column windchill_f of the input has the name of a column that windchill writes; give --prefix "
        "PREFIX to write the results as PREFIXwindchill_f and the like",
        "obs.csv:3:4: column windchill_error of the input has the name of a column that windchill writes; give "
        "--prefix PREFIX to write the results as PREFIXwindchill_error and the like"}},

      {{"windchill", {"temperature_f", "wind_mph", "new_windchill_c"}, {}, {}, true, "new_"},
       {"obs.csv:3:3: column new_windchill_c of the input has the name of a column that windchill writes with --prefix "
        "new_; give another prefix"}},

      // The mapping: a pair for no column of the calculator, a quantity mapped twice, a name
      // the header lacks.
      {{"windchill", {"tmpf", "sknt"}, {{"temprature_f", "tmpf"}, {"wind_kt", "sknt"}}},
       {"--column temprature_f=tmpf: windchill reads no column temprature_f; did you mean temperature_f?",
        "obs.csv:3: no column for the air temperature; name one of: temperature_f, temperature_c"}},
      {{"windchill", {"tmpf", "tmpc", "sknt"}, {{"temperature_f", "tmpf"}, {"temperature_c", "tmpc"}, {"wind_kt", "sknt"}}},
       {"--column temperature_c=tmpc: the air temperature is mapped already, by --column temperature_f=tmpf"}},
      {{"windchill", {"tmpf", "sknt"}, {{"temperature_f", "tmpF"}, {"wind_kt", "knots"}}},
       {"obs.csv:3: --column temperature_f=tmpF: the header has no column \"tmpF\"; did you mean \"tmpf\"?",
        "obs.csv:3: --column wind_kt=knots: the header has no column \"knots\""}},
      {{"windchill", {"t", "t", "sknt"}, {{"temperature_f", "t"}, {"wind_kt", "sknt"}}},
       {"obs.csv:3:2: --column temperature_f=t: the header has two columns \"t\" (columns 1 and 2)"}},

      // A constant that the header or the mapping gives too.
      {{"windchill", {"temperature_f", "wind_kt"}, {}, {"wind_mph"}},
       {"obs.csv:3:2: column wind_kt: the wind speed is given as the option --wind-mph too; give it once, as the "
        "option or as the column"}},
      {{"windchill", {"temperature_f", "sknt"}, {{"wind_kt", "sknt"}}, {"wind_mph"}},
       {"--wind-mph: the wind speed is given as an option and mapped by --column wind_kt=sknt; give one of them"}},

      // Without a header, positions: each quantity needs one, within the record's width.
      {{"windchill", {"50", "10"}, {{"temperature_f", "1"}}, {}, false},
       {"obs.csv:3: no column for the wind speed; the records have no header, so map one by its position, e.g. "
        "--column wind_mph=1"}},
      {{"windchill", {"50", "10"}, {{"temperature_f", "1"}, {"wind_mph", "3"}}, {}, false},
       {"obs.csv:3: --column wind_mph=3: the records have no column \"3\" (they have 2)"}},
      {{"windchill", {"50", "10"}, {{"temperature_f", "0"}, {"wind_mph", "x"}}, {}, false},
       {"obs.csv:3: --column temperature_f=0: the records have no column \"0\" (they have 2)",
        "obs.csv:3: --column wind_mph=x: the records have no column \"x\" (they have 2)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problems.front());
    EXPECT_EQ(bound_header(c.given).problems, c.problems);
  }
}

}  // namespace
}  // namespace skyreckon
