// One reading from the options: the text report, or with --csv a header and one record; and
// how numbers are read (strict or as typed on the screen) and written (the report's digits or
// all of them), through the whole command line.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/command_line_cases.h"
#include "support/csv_run_output.h"

namespace skyreckon {
namespace {

using testing::CommandLineCase;
using testing::expect_runs;
using testing::usage_error;

TEST(OneReadingTest, TheReportOrOneRecord) {
  const std::vector<std::string> reading = {"windchill", "--temperature-f", "50", "--wind-mph", "10"};
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> arguments = reading;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  const CommandLineCase cases[] = {
      {"the report", reading, "", 0, "Windchill            40.52 F          4.73 C\n", ""},
      {"a header and one record", with({"--csv"}), "", 0,
       "temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\n50,10,40.52,4.73,\n", ""},
      {"the options' texts as given", {"windchill", "--wind-mph", " 10 ", "--temperature-f=+5e1", "--csv"}, "", 0,
       "temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\n+5e1, 10 ,40.52,4.73,\n", ""},
      {"with today's figures", with({"--csv", "--modern"}), "", 0,
       "temperature_f,wind_mph,windchill_f,windchill_c,modern_windchill_f,modern_windchill_c,windchill_modern_note,"
       "windchill_error\n50,10,40.52,4.73,46.04,7.78,,\n",
       ""},
      {"the record alone with --no-header", with({"--csv", "--no-header"}), "", 0, "50,10,40.52,4.73,\n", ""},
      {"the results and one option kept", with({"--csv", "--results-only", "--keep", "wind_mph"}), "", 0,
       "wind_mph,windchill_f,windchill_c,windchill_error\n10,40.52,4.73,\n", ""},
      {"a kept column no option gives", with({"--csv", "--results-only", "--keep", "station"}), "", 2, "",
       "skyreckon: --keep \"station\": the input has no such column\n"},
      {"a prefix, a delimiter and a decimal comma",
       {"windchill", "--temperature-f", "50,5", "--wind-mph", "10", "--csv", "--prefix", "wc_", "-d", ";",
        "--decimal-comma"},
       "", 0, "temperature_f;wind_mph;wc_windchill_f;wc_windchill_c;wc_windchill_error\n50,5;10;41,14;5,08;\n", ""},
      {"a mark of --na is no missing reading in an option", with({"--csv", "--na", "50"}), "", 0,
       "temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\n50,10,40.52,4.73,\n", ""},
      {"a reading the rules refuse, in the report", {"windchill", "--temperature-f", "50", "--wind-mph", "-3"}, "", 1,
       "", "skyreckon: --wind-mph \"-3\": a wind speed must not be negative\n"},
      {"a reading the rules refuse, in the record: named as the option",
       {"windchill", "--temperature-f", "50", "--wind-mph", "-3", "--csv"}, "", 1,
       "temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\n"
       "50,-3,,,\"--wind-mph \"\"-3\"\": a wind speed must not be negative\"\n",
       "skyreckon: 1 of 1 records has an error; see the windchill_error column\n"},
      {"a fault, in the record", {"windchill", "--temperature-f", "1E20", "--wind-mph", "1E30", "--csv"}, "", 1,
       "temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\n1E20,1E30,,,Overflow in line 80 of module "
       "WINDCHIL\n",
       "skyreckon: 1 of 1 records has an error; see the windchill_error column\n"},
      {"--csv with a reading left to the records", {"windchill", "--temperature-f", "50", "--csv"}, "", 2, "",
       usage_error("--csv writes one reading from options; give every reading as an option")},
  };
  expect_runs(cases);
}

// The temperature-humidity index at 100 % humidity is the temperature itself: with full digits
// it shows what a text was read as; or the record's error, or the usage error's first line.
std::string read_as(const std::string& text, bool typed, bool as_option) {
  std::vector<std::string> arguments = {"temperature-humidity", "--relative-humidity-pct", "100", "--full-digits"};
  if (typed) arguments.push_back("--typed-syntax");
  std::string in;
  if (as_option) {
    arguments.insert(arguments.end(), {"--temperature-f", text, "--csv", "--results-only"});
  } else {
    arguments.push_back("--results-only");
    in = "temperature_f\n\"" + text + "\"\n";
  }
  const testing::CommandLineOutput output = testing::run_command_line(arguments, in);
  if (output.status == 2) return "usage: " + output.err.substr(0, output.err.find('\n'));
  const std::vector<std::string> lines = testing::text_lines(output.out);
  if (lines.size() != 2) return "no record: " + output.err;
  // The index, or the error.
  const std::vector<std::string> fields = testing::csv_fields(lines[1]);
  return fields.front().empty() ? fields.back() : fields.front();
}

TEST(OneReadingTest, StrictNumbersOrTheScreensTypedSyntax) {
  struct Case {
    std::string text;
    std::string strict;  // empty: not a number
    std::string typed;   // empty: not a number
  };
  const Case cases[] = {
      {"50", "50", "50"},
      {" 50\t", "50", "50"},
      {"+.5", "0.5", "0.5"},
      {"5.", "5", "5"},
      {"-1.5e1", "-15", "-15"},
      {"1E+1", "10", "10"},
      {"1D2", "", "100"},
      {"&H50", "", "80"},
      {"8 0", "", "80"},
      {"80%", "", "80"},
      {"80!", "", "80"},
      {"e5", "", "0"},
      {"1e", "", "1"},
      {"0x10", "", ""},
      {"1,5", "", ""},
      {"inf", "", ""},
      {"-", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    const std::string no_number = "\"" + c.text + "\" is not a number";
    // In a field the refusal is the record's error; in an option a usage error.
    const std::string strict_field = read_as(c.text, false, false);
    const std::string typed_field = read_as(c.text, true, false);
    if (c.strict.empty()) {
      EXPECT_NE(strict_field.find(no_number), std::string::npos) << strict_field;
      EXPECT_EQ(read_as(c.text, false, true), "usage: skyreckon: --temperature-f: " + no_number);
    } else {
      EXPECT_EQ(strict_field, c.strict);
      EXPECT_EQ(read_as(c.text, false, true), c.strict);
    }
    if (c.typed.empty()) {
      EXPECT_NE(typed_field.find("is not a number"), std::string::npos) << typed_field;
    } else {
      EXPECT_EQ(typed_field, c.typed);
      EXPECT_EQ(read_as(c.text, true, true), c.typed);
    }
  }
}

// --full-digits writes each result as the Real it is held as, in the fewest digits that read
// back as it: the text reads back to a float that the report's two decimals round to the field
// written without the option, and no shorter text reads back to that float.
TEST(OneReadingTest, FullDigitsAreTheShortestTextThatReadsBackTheSame) {
  const std::vector<std::vector<std::string>> readings = {
      {"windchill", "--temperature-f", "12.5", "--wind-mph", "10"},
      {"windchill", "--temperature-c", "-10", "--wind-kt", "20"},
      {"relative-humidity", "--temperature-c", "20", "--dew-point-c", "10"},
      {"temperature-humidity", "--temperature-f", "87.3", "--relative-humidity-pct", "71"},
      {"air-properties", "--elevation-m", "0", "--temperature-c", "20", "--indoor-temperature-c", "20", "--wind-mph",
       "10", "--station-pressure-mb", "1013.25", "--relative-humidity-pct", "50"},
      {"air-stability", "--elevation-m", "0", "--temperature-c", "25", "--dew-point-c", "15", "--temperature-850-c",
       "15", "--dew-point-850-c", "10", "--temperature-700-c", "5", "--dew-point-700-c", "-5", "--temperature-500-c",
       "-15", "--sea-level-pressure-mb", "1013.25"},
  };
  for (std::vector<std::string> arguments : readings) {
    SCOPED_TRACE(arguments.front());
    arguments.insert(arguments.end(), {"--csv", "--results-only"});
    const testing::CommandLineOutput rounded = testing::run_command_line(arguments);
    arguments.push_back("--full-digits");
    const testing::CommandLineOutput full = testing::run_command_line(arguments);
    ASSERT_EQ(full.status, 0) << full.err;
    const std::vector<std::string> names = testing::csv_fields(testing::text_lines(full.out).at(0));
    const std::vector<std::string> digits = testing::csv_fields(testing::text_lines(full.out).at(1));
    const std::vector<std::string> fields = testing::csv_fields(testing::text_lines(rounded.out).at(1));
    ASSERT_EQ(digits.size(), fields.size());
    std::size_t numbers = 0;
    std::size_t finer = 0;  // numbers held to more than the report's two decimals
    for (std::size_t at = 0; at < digits.size(); ++at) {
      SCOPED_TRACE(names[at] + " = " + digits[at]);
      char* end = nullptr;
      const float value = std::strtof(digits[at].c_str(), &end);
      if (digits[at].empty() || *end != '\0') {
        EXPECT_EQ(digits[at], fields[at]);  // a verdict, a flag or the empty error
        continue;
      }
      ++numbers;
      if (digits[at] != fields[at]) ++finer;
      char two_decimals[64];
      std::snprintf(two_decimals, sizeof two_decimals, "%.2f", static_cast<double>(value));
      if (std::fabs(value) < 1000) {
        EXPECT_EQ(std::string(two_decimals), fields[at]);
      }
      for (int precision = 1; precision < 9; ++precision) {
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(shorter, nullptr) == value) {
          // The text written has no more significant digits than the shortest that reads back.
          std::string significant;
          for (const char c : digits[at].substr(0, digits[at].find_first_of("eE"))) {
            if (c >= '0' && c <= '9' && !(significant.empty() && c == '0')) significant += c;
          }
          while (!significant.empty() && significant.back() == '0') significant.pop_back();
          EXPECT_LE(significant.size(), static_cast<std::size_t>(precision)) << shorter;
          break;
        }
      }
    }
    EXPECT_GT(numbers, 0u);
    EXPECT_GT(finer, 0u);
  }
}

}  // namespace
}  // namespace skyreckon
