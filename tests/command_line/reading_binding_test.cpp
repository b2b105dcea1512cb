#include "command_line/reading_binding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace skyreckon {
namespace {

using command_line::bind_readings;
using command_line::HeaderNames;
using command_line::OptionNames;
using command_line::ReadingBinding;

enum class Given { options, header };

// The columns a run of the calculator writes after the input's own.
std::vector<std::string_view> written_by(const catalogue::Calculator& calculator) {
  std::vector<std::string_view> written = catalogue::result_columns(calculator);
  written.push_back("error");
  return written;
}

// Binds the names as options, or as a header on line 3 of obs.csv.
ReadingBinding bound(std::string_view calculator_name, Given given, const std::vector<std::string_view>& names,
                     const command_line::ReadGiven& read = {}) {
  const catalogue::Calculator& calculator = *catalogue::find_calculator(calculator_name);
  const std::vector<std::string_view> written = written_by(calculator);
  if (given == Given::options) return bind_readings(calculator, names, OptionNames{}, read);
  return bind_readings(calculator, names, HeaderNames{"obs.csv", 3, written}, read);
}

TEST(ReadingBindingTest, EachQuantityOnceInOneUnitFromOptionsOrAHeader) {
  struct Case {
    std::string_view calculator;
    Given given;
    std::vector<std::string_view> names;
    std::string problem;  // empty: bound as below
    std::vector<std::size_t> name = {};
    std::vector<Real> choice = {};
  };
  const Case cases[] = {
      {"windchill", Given::options, {"temperature_f", "wind_kt"}, "", {0, 1}, {1, 3}},
      {"windchill", Given::header, {"station", "wind_kmh", "remarks", "temperature_c"}, "", {3, 1}, {2, 2}},
      {"air-properties", Given::header,
       {"wet_bulb_c", "pressure_mb", "wind_mph", "indoor_temperature_f", "temperature_c", "elevation_ft"}, "",
       {5, 4, 3, 2, 1, 0}, {1, 2, 1, 1, 2, 3}},

      // The same quantity twice.
      {"windchill", Given::options, {"temperature_c", "wind_mph", "wind_kt"},
       "--wind-kt: the wind speed is given twice, in two units"},
      {"windchill", Given::header, {"temperature_f", "wind_mph", "wind_kt"},
       "obs.csv:3:3: column wind_kt: the wind speed is given already, as wind_mph (column 2)"},
      {"windchill", Given::header, {"temperature_f", "temperature_f", "wind_mph"},
       "obs.csv:3:2: column temperature_f: the air temperature is given already, as temperature_f (column 1)"},

      // A quantity that none names.
      {"windchill", Given::options, {"temperature_f"},
       "windchill: no wind speed; give one of --wind-mph, --wind-kmh, --wind-kt"},
      {"windchill", Given::header, {"station", "temperature_f"},
       "obs.csv:3: no column for the wind speed; name one of: wind_mph, wind_kmh, wind_kt"},
      {"air-stability", Given::options, {},
       "air-stability: no station elevation; give one of --elevation-ft, --elevation-m"},
      {"relative-humidity", Given::header, {"temperature_c"},
       "obs.csv:3: no column for the dew point; name one of: dew_point_f, dew_point_c"},

      // A column the run writes.
      {"windchill", Given::header, {"temperature_f", "wind_mph", "windchill_c"},
       "obs.csv:3:3: column windchill_c is one that windchill writes; rename it"},
      {"windchill", Given::header, {"error", "temperature_f", "wind_mph"},
       "obs.csv:3:1: column error is one that windchill writes; rename it"},

      // Options go quantity by quantity, a header left to right and then the missing ones.
      {"windchill", Given::options, {"wind_mph", "wind_kt"},
       "windchill: no air temperature; give one of --temperature-f, --temperature-c"},
      {"windchill", Given::header, {"wind_mph", "wind_kt"},
       "obs.csv:3:2: column wind_kt: the wind speed is given already, as wind_mph (column 1)"},
      {"windchill", Given::header, {"temperature_f", "temperature_c", "windchill_f"},
       "obs.csv:3:2: column temperature_c: the air temperature is given already, as temperature_f (column 1)"},
      {"windchill", Given::header, {"windchill_f", "temperature_f", "temperature_c"},
       "obs.csv:3:1: column windchill_f is one that windchill writes; rename it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.calculator) + (c.given == Given::options ? " options" : " header") + ": " +
                 (c.problem.empty() ? "bound" : c.problem));
    const ReadingBinding binding = bound(c.calculator, c.given, c.names);
    EXPECT_EQ(binding.problem, c.problem);
    if (c.problem.empty()) {
      EXPECT_EQ(binding.name, c.name);
      EXPECT_EQ(binding.choice, c.choice);
    }
  }
}

// A bound name's value is read as soon as it is bound: before a later unit of its quantity
// is found twice, and never before an earlier quantity is found missing.
TEST(ReadingBindingTest, AValueIsReadWhenItsNameIsBound) {
  struct Case {
    Given given;
    std::vector<std::string_view> names;
    std::set<std::size_t> unreadable;  // the names whose values are no readings
    std::string problem;
    std::vector<std::size_t> read;  // the names read, in order
  };
  const Case cases[] = {
      {Given::options, {"temperature_f", "wind_mph"}, {}, "", {0, 1}},
      {Given::options, {"temperature_f", "wind_mph"}, {1}, "--wind-mph: \"x\" is not a number", {0, 1}},
      {Given::options, {"temperature_f", "temperature_c", "wind_mph"}, {0},
       "--temperature-f: \"x\" is not a number", {0}},
      {Given::options, {"temperature_f", "temperature_c", "wind_mph"}, {1},
       "--temperature-c: the air temperature is given twice, in two units", {0}},
      {Given::options, {"wind_mph"}, {0}, "windchill: no air temperature; give one of --temperature-f, --temperature-c",
       {}},
      {Given::header, {"wind_mph", "station", "temperature_f"}, {2},
       "obs.csv:3:3: temperature_f: \"x\" is not a number", {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem.empty() ? "bound" : c.problem);
    std::vector<std::size_t> read;
    const auto read_value = [&](std::size_t at) -> std::optional<std::string> {
      read.push_back(at);
      if (c.unreadable.count(at)) return "\"x\" is not a number";
      return std::nullopt;
    };
    const ReadingBinding binding = bound("windchill", c.given, c.names, read_value);
    EXPECT_EQ(binding.problem, c.problem);
    EXPECT_EQ(read, c.read);
  }
}

}  // namespace
}  // namespace skyreckon
