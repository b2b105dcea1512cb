// What the command line refuses before it reads a record, with status 2, the usage on standard
// error and nothing on standard output; and the name each misspelt one most likely means.

#include <gtest/gtest.h>

#include <string>

#include "support/command_line_cases.h"

namespace skyreckon {
namespace {

using testing::CommandLineCase;
using testing::expect_runs;
using testing::usage_error;

const std::string calculators =
    "; the calculators are: air-properties air-stability relative-humidity windchill temperature-humidity";

TEST(UsageErrorsTest, AMisspeltNameGetsTheOneItMostLikelyMeans) {
  const CommandLineCase cases[] = {
      {"a calculator, one letter out", {"windchil"}, "", 2, "",
       usage_error("no calculator is named \"windchil\"" + calculators + "; did you mean windchill?")},
      {"a calculator, in capitals", {"Windchill"}, "", 2, "",
       usage_error("no calculator is named \"Windchill\"" + calculators + "; did you mean windchill?")},
      {"a calculator, the beginnings of its words", {"temp-hum"}, "", 2, "",
       usage_error("no calculator is named \"temp-hum\"" + calculators + "; did you mean temperature-humidity?")},
      {"a calculator, a word two share", {"humidity"}, "", 2, "",
       usage_error("no calculator is named \"humidity\"" + calculators)},
      {"the program's option", {"--verison"}, "", 2, "", usage_error("no option \"--verison\"; did you mean --version?")},
      {"the program's option, none near", {"--nope"}, "", 2, "", usage_error("no option \"--nope\"")},
      {"a reading's option", {"windchill", "--temprature-f", "5"}, "", 2, "",
       usage_error("windchill: no option \"--temprature-f\"; did you mean --temperature-f?")},
      {"a reading's option, the beginnings of its words", {"windchill", "--temp-f", "5"}, "", 2, "",
       usage_error("windchill: no option \"--temp-f\"; did you mean --temperature-f?")},
      {"a reading's option, a beginning three share", {"windchill", "--wind", "5"}, "", 2, "",
       usage_error("windchill: no option \"--wind\"")},
      {"an option with its value after =", {"windchill", "--prefx=x"}, "", 2, "",
       usage_error("windchill: no option \"--prefx=x\"; did you mean --prefix?")},
      {"an option of the records", {"windchill", "--result-only"}, "", 2, "",
       usage_error("windchill: no option \"--result-only\"; did you mean --results-only?")},
      {"an option in capitals", {"windchill", "--Wind-MPH", "5"}, "", 2, "",
       usage_error("windchill: no option \"--Wind-MPH\"; did you mean --wind-mph?")},
      {"a header's name near a reading's", {"windchill"}, "temperature_f,wnd_mph\n50,10\n", 2, "",
       "skyreckon: standard input:1: no column for the wind speed; name one of: wind_mph, wind_kmh, wind_kt; is "
       "\"wnd_mph\" the wind_mph? map it with --column wind_mph=wnd_mph\n"},
  };
  expect_runs(cases);
}

TEST(UsageErrorsTest, TheReadingsGivenAsOptions) {
  const CommandLineCase cases[] = {
      {"no value", {"windchill", "--wind-kt"}, "", 2, "", usage_error("--wind-kt: 1 required VALUE missing")},
      {"a quantity in two units", {"windchill", "--temperature-f", "5", "--temperature-c", "5", "--wind-kt", "1"}, "", 2,
       "", usage_error("--temperature-c: the air temperature is given twice, in two units")},
      {"millibars and hectopascals",
       {"air-properties", "--station-pressure-mb", "1000", "--station-pressure-hpa", "1000"}, "", 2, "",
       usage_error("--station-pressure-hpa: the station pressure is given twice, in two units")},
      {"no number", {"windchill", "--temperature-f", "5", "--wind-mph", "&H5"}, "", 2, "",
       usage_error("--wind-mph: \"&H5\" is not a number")},
      {"an empty value", {"windchill", "--temperature-f", "", "--wind-mph", "5"}, "", 2, "",
       usage_error("--temperature-f: no reading in \"\"; give one, or leave the option out to read it from the records")},
      {"a blank value", {"windchill", "--wind-mph", " "}, "temperature_f\n50\n", 2, "",
       usage_error("--wind-mph: no reading in \" \"; give one, or leave the option out to read it from the records")},
      {"too large", {"windchill", "--temperature-f", "1E39", "--wind-mph", "5"}, "", 2, "",
       usage_error("--temperature-f: \"1E39\" is too large for a reading (Overflow)")},
  };
  expect_runs(cases);
}

}  // namespace
}  // namespace skyreckon
