// A misspelt option, column or calculator name gets the name it most likely means, and a word
// that is like no name, or like two alike, gets none.

#include "command_line/suggestion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyreckon::command_line {
namespace {

const std::vector<std::string_view> windchill_options = {
    "--temperature-f", "--temperature-c", "--wind-mph", "--wind-kmh", "--wind-kt", "--progress", "--modern"};
const std::vector<std::string_view> calculator_names = {
    "air-properties", "air-stability", "relative-humidity", "windchill", "temperature-humidity"};
const std::vector<std::string_view> air_properties_columns = {
    "elevation_ft", "elevation_m",  "temperature_f", "temperature_c", "indoor_temperature_f",
    "indoor_temperature_c", "wind_mph", "wind_kmh", "wind_kt", "pressure_in", "pressure_mb",
    "humidity_pct", "wet_bulb_f", "wet_bulb_c"};
const std::vector<std::string_view> log_header = {"station", "valid", "tmpf", "dwpf", "sknt", "Temperature (F)"};
const std::vector<std::string_view> daily_header = {"tmpf", "tmpf_max", "tmpf_min", "dwpf"};

struct Case {
  std::string word;
  const std::vector<std::string_view>* candidates;
  std::optional<std::string_view> expected;
};

TEST(SuggestionTest, AMisspeltNameGetsTheOneItMeans) {
  const Case cases[] = {
      // Abbreviated, piece by piece.
      {"--temp-f", &windchill_options, "--temperature-f"},
      {"--temp-c", &windchill_options, "--temperature-c"},
      {"--t-f", &windchill_options, "--temperature-f"},
      {"--prog", &windchill_options, "--progress"},
      {"air-prop", &calculator_names, "air-properties"},
      {"air-pr", &calculator_names, "air-properties"},
      {"temp-hum", &calculator_names, "temperature-humidity"},
      {"temp_f", &air_properties_columns, "temperature_f"},
      {"indoor_temp_c", &air_properties_columns, "indoor_temperature_c"},
      {"humidity", &air_properties_columns, "humidity_pct"},
      // A letter left out, added, changed or two swapped.
      {"--temperture-f", &windchill_options, "--temperature-f"},
      {"--temperaturee-f", &windchill_options, "--temperature-f"},
      {"--tempreature-c", &windchill_options, "--temperature-c"},
      {"--wind-mhp", &windchill_options, "--wind-mph"},
      {"--wind-kts", &windchill_options, "--wind-kt"},
      {"--progess", &windchill_options, "--progress"},
      {"--modren", &windchill_options, "--modern"},
      {"windchil", &calculator_names, "windchill"},
      {"relative-humidty", &calculator_names, "relative-humidity"},
      {"air-stabilty", &calculator_names, "air-stability"},
      {"presure_mb", &air_properties_columns, "pressure_mb"},
      {"tmp", &log_header, "tmpf"},
      {"dwpt", &log_header, "dwpf"},
      // Two or three edits in a long name.
      {"relativ-humidty", &calculator_names, "relative-humidity"},
      {"indor_temprature_f", &air_properties_columns, "indoor_temperature_f"},
      // The other separator, or other case.
      {"--temperature_f", &windchill_options, "--temperature-f"},
      {"wind-chill", &calculator_names, "windchill"},
      {"wet-bulb-c", &air_properties_columns, "wet_bulb_c"},
      {"--Temperature-F", &windchill_options, "--temperature-f"},
      {"TMPF", &log_header, "tmpf"},
      {"temperature (f)", &log_header, "Temperature (F)"},
      {"Temperatur (F)", &log_header, "Temperature (F)"},
      // As close to one as to another, the abbreviation decides.
      {"--wind-km", &windchill_options, "--wind-kmh"},
      // A name is its own suggestion, though it begins others too.
      {"tmpf", &daily_header, "tmpf"},
      {"TMPF", &daily_header, "tmpf"},
      {"tmpf_mx", &daily_header, "tmpf_max"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.word);
    EXPECT_EQ(suggestion(row.word, *row.candidates), row.expected);
  }
}

TEST(SuggestionTest, AWordLikeNoNameOrLikeTwoGetsNone) {
  const Case cases[] = {
      {"--verbose", &windchill_options, std::nullopt},
      {"--output", &windchill_options, std::nullopt},
      {"--help-all", &windchill_options, std::nullopt},
      {"--temprature-celsius", &windchill_options, std::nullopt},
      {"dew-point", &calculator_names, std::nullopt},
      {"--x", &windchill_options, std::nullopt},
      {"--", &windchill_options, std::nullopt},
      {"", &windchill_options, std::nullopt},
      {"rain", &calculator_names, std::nullopt},
      {"heat-index", &calculator_names, std::nullopt},
      {"station", &air_properties_columns, std::nullopt},
      {"visibility_mi", &air_properties_columns, std::nullopt},
      {"xyz", &log_header, std::nullopt},
      {"p01i", &log_header, std::nullopt},
      // A beginning, or a misspelling, that two names share.
      {"--temperature", &windchill_options, std::nullopt},
      {"--temperature-x", &windchill_options, std::nullopt},
      {"--wind", &windchill_options, std::nullopt},
      {"--wind-k", &windchill_options, std::nullopt},  // nearer --wind-kt, yet --wind-kmh begins so too
      {"--t", &windchill_options, std::nullopt},
      {"air", &calculator_names, std::nullopt},
      {"elevation", &air_properties_columns, std::nullopt},
      {"wet_bulb", &air_properties_columns, std::nullopt},
      {"wind", &air_properties_columns, std::nullopt},
      {"tmpf_m", &daily_header, std::nullopt},
      // One character is too short to be misspelt.
      {"t", &log_header, std::nullopt},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.word);
    EXPECT_EQ(suggestion(row.word, *row.candidates), row.expected);
  }
}

TEST(SuggestionTest, CandidatesHeldAsStrings) {
  const std::vector<std::string> header = {"tmpf", "dwpf", "sknt", "tmpf"};
  EXPECT_EQ(suggestion("tmfp", header), "tmpf");  // a name given twice is still one
  EXPECT_EQ(suggestion("sknt", header), "sknt");
  EXPECT_EQ(suggestion("mslp", header), std::nullopt);
  EXPECT_EQ(suggestion("tmpf", std::vector<std::string>{}), std::nullopt);
}

TEST(SuggestionTest, TheDistanceCountsEachEditOnce) {
  struct Row {
    std::string_view a, b;
    std::size_t distance;
  };
  const Row rows[] = {
      {"", "", 0},
      {"abc", "", 3},
      {"", "abc", 3},
      {"tmpf", "tmpf", 0},
      {"kitten", "sitting", 3},
      {"flaw", "lawn", 2},
      {"ca", "ac", 1},                      // a swap of neighbours is one edit
      {"temperature", "tempreature", 1},
      {"abc", "ca", 3},                     // a swapped pair is not edited again
      {"wind_kt", "wind_kmh", 2},
      {"Temp", "temp", 1},                  // bytes: case counts here
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.a) + " / " + std::string(row.b));
    EXPECT_EQ(edit_distance(row.a, row.b), row.distance);
    EXPECT_EQ(edit_distance(row.b, row.a), row.distance);
  }
}

}  // namespace
}  // namespace skyreckon::command_line
