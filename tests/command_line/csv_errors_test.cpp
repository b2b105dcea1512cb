// A bad reading gets its error and empty results, and the run goes on; input that cannot be
// used at all ends the run with status 2 and a message naming the file, line and column.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/csv_run_output.h"
#include "support/session.h"

namespace skyreckon {
namespace {

using testing::csv_fields;
using testing::run_csv_text;
using testing::text_lines;

// The message a fatal stop shows on the screen, without its address.
std::string screen_stop_message(const std::string& keys) {
  testing::Session session;
  session.terminal.type(keys);
  session.terminal.type_at(std::chrono::hours(1), " ");
  const std::optional<ProgramOutcome> outcome = session.run();
  if (!outcome) return "no stop";
  std::string message = outcome->stop_message;
  message.erase(message.find(" at address"));
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return message;
}

TEST(CsvErrorsTest, EachKindOfBadRecordGetsItsErrorAndTheRunGoesOn) {
  struct Case {
    std::string record;
    std::string error;
  };
  const Case cases[] = {
      {"a,,10", "missing reading: temperature_f"},
      {"b,\"12,5\",10", "in.csv:4:2: temperature_f: \"12,5\" is not a number"},
      {"c,abc,10", "in.csv:5:2: temperature_f: \"abc\" is not a number"},
      {"d,1E39,10", "in.csv:6:2: temperature_f: \"1E39\" is too large for a reading (Overflow)"},
      {"e,50,-3", "in.csv:7:3: wind_mph \"-3\": a wind speed must not be negative"},
      {"f,1E20,1E30", "in.csv:8: Overflow in line 80 of module WINDCHIL"},
      {"g,50", "in.csv:9: 2 fields where the header has 3"},
      {"h,50,10,x", "in.csv:10: 4 fields where the header has 3; the fields beyond: \"x\""},
      {"i,  ,10", "missing reading: temperature_f"},
      {"j,-,10", "in.csv:12:2: temperature_f: \"-\" is not a number"},
      {"k,&H,10", "in.csv:13:2: temperature_f: \"&H\" is not a number"},
  };
  std::string csv = "station,temperature_f,wind_mph\nok,50,10\n";
  for (const Case& c : cases) csv += c.record + "\n";
  csv += "last,0,20\n";
  const testing::CsvRunOutput output = run_csv_text("windchill", csv);
  EXPECT_EQ(output.status, 1);
  EXPECT_EQ(output.err,
            "skyreckon: 2 of 13 records have a missing reading; 9 have an error; see the windchill_error column\n");
  const std::vector<std::string> lines = text_lines(output.out);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "station,temperature_f,wind_mph,windchill_f,windchill_c,windchill_error");
  EXPECT_EQ(lines[1], "ok,50,10,40.52,4.73,");
  for (std::size_t at = 0; at < std::size(cases); ++at) {
    SCOPED_TRACE(cases[at].record);
    const std::vector<std::string> fields = csv_fields(lines[at + 2]);
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[3], "");
    EXPECT_EQ(fields[4], "");
    EXPECT_EQ(fields[5], cases[at].error);
  }
  EXPECT_EQ(lines[13], "last,0,20,-38.54,-39.19,");
}

TEST(CsvErrorsTest, AFaultNamesTheStepTheScreenNames) {
  struct Case {
    std::string calculator;
    std::string keys;  // from the main menu
    std::string csv;
  };
  const Case cases[] = {
      {"windchill", "41\r1E20\r1\r1E30\r", "temperature_f,wind_mph\n1E20,1E30\n"},
      {"relative-humidity", "32\r-273.15\r", "temperature_c,dew_point_c\n-273.15,0\n"},
      {"air-properties", "12\r0\r2\r30\r30\r1\r10\r2\r1013.25\r3\r10\r",
       "elevation_m,temperature_c,indoor_temperature_c,wind_mph,station_pressure_mb,wet_bulb_c\n0,30,30,10,1013.25,10\n"},
      {"air-properties", "12\r0\r2\r20\r20\r1\r10\r2\r0\r1\r50\r",
       "elevation_m,temperature_c,indoor_temperature_c,wind_mph,station_pressure_mb,relative_humidity_pct\n0,20,20,10,0,50\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    const std::string expected = screen_stop_message(c.keys);
    const testing::CsvRunOutput output = run_csv_text(c.calculator, c.csv);
    const std::vector<std::string> lines = text_lines(output.out);
    ASSERT_EQ(lines.size(), 2u);
    const std::string error = csv_fields(lines[1]).back();
    EXPECT_EQ(error, "in.csv:2: " + expected);
  }
}

TEST(CsvErrorsTest, InputThatCannotBeUsedAtAll) {
  struct Case {
    std::string calculator;
    std::string csv;
    std::string message;
    std::string written;  // what stays written
  };
  const Case cases[] = {
      {"windchill", "", "skyreckon: in.csv: no header row\n", ""},
      {"windchill", "station,temperature_f\n",
       "skyreckon: in.csv:1: no column for the wind speed; name one of: wind_mph, wind_kmh, wind_kt\n", ""},
      {"windchill", "temperature_f,wind_mph,wind_kt\n",
       "skyreckon: in.csv:1:3: column wind_kt: the wind speed is given already, as wind_mph (column 2); pick one with "
       "--column wind_mph=wind_mph\n", ""},
      {"windchill", "temperature_f,wind_mph,windchill_c\n",
       "skyreckon: in.csv:1:3: column windchill_c of the input has the name of a column that windchill writes; give "
       "--prefix PREFIX to write the results as PREFIXwindchill_c and the like\n", ""},
      {"windchill", "temperature_f,wind_mph\n50,10\n\"50,10\n60,10\n",
       "skyreckon: in.csv:3:1: a quoted field that is not closed before the end of the input\n",
       "temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\n50,10,40.52,4.73,\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    const testing::CsvRunOutput output = run_csv_text(c.calculator, c.csv);
    EXPECT_EQ(output.status, 2);
    EXPECT_EQ(output.err, c.message);
    EXPECT_EQ(output.out, c.written);
  }
}

TEST(CsvErrorsTest, OtherColumnsPassThroughAsWrittenAndQuotedFieldsStayWhole) {
  const testing::CsvRunOutput output =
      run_csv_text("windchill", "note,wind_kmh,temperature_c\r\n\" a, \"\"b\"\"\nc \",16.09, -10 \r\n\n,0,20\n");
  EXPECT_EQ(output.status, 0) << output.err;
  EXPECT_EQ(output.out,
            "note,wind_kmh,temperature_c,windchill_f,windchill_c,windchill_error\n"
            "\" a, \"\"b\"\"\nc \",16.09, -10 ,-3.72,-19.84,\n"
            ",0,20,68.00,20.00,\n");
}

// Every line end counts for the line numbers, and no record is lost at the end of a file.
TEST(CsvErrorsTest, LineNumbersWhateverTheLineEnds) {
  struct Case {
    std::string csv;
    std::string out;
    int status = 1;
  };
  const std::string header = "temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\n";
  const Case cases[] = {
      {"temperature_f,wind_mph\r50,10\r1,-6\r", header + "50,10,40.52,4.73,\n1,-6,,,\"in.csv:3:2: wind_mph \"\"-6\"\": a wind speed must not be negative\"\n"},
      {"temperature_f,wind_mph\n\r\r\n\n\n1,-2\n", header + "1,-2,,,\"in.csv:6:2: wind_mph \"\"-2\"\": a wind speed must not be negative\"\n"},
      // A last record without its line end, of two empty fields: it misses both readings.
      {"temperature_f,wind_mph\r\n50,10\r\n,", header + "50,10,40.52,4.73,\n,,,,\"missing reading: temperature_f, wind_mph\"\n", 0},
      {"temperature_f,wind_mph\n50,10\n7", header + "50,10,40.52,4.73,\n7,,,,in.csv:3: 1 field where the header has 2\n"},
      // A line end inside a quoted field is a line of the file; inside a number it is no plain
      // decimal.
      {"temperature_f,wind_mph\n\"5\n0\",10\n1,-1\n",
       header + "\"5\n0\",10,,,\"in.csv:2:1: temperature_f: \"\"5\\u{000A}0\"\" is not a number\"\n"
                "1,-1,,,\"in.csv:4:2: wind_mph \"\"-1\"\": a wind speed must not be negative\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    const testing::CsvRunOutput output = run_csv_text("windchill", c.csv);
    EXPECT_EQ(output.status, c.status);
    EXPECT_EQ(output.out, c.out);
  }
}

TEST(CsvErrorsTest, AByteOrderMarkBeforeTheHeaderIsNoPartOfItsFirstName) {
  const testing::CsvRunOutput output = run_csv_text("windchill", "\xEF\xBB\xBFtemperature_f,wind_mph\n50,10\n");
  EXPECT_EQ(output.status, 0) << output.err;
  EXPECT_EQ(output.out, "temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\n50,10,40.52,4.73,\n");
}

}  // namespace
}  // namespace skyreckon
