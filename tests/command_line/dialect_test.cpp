// One dialect for the reader and the writer: what the writer writes in a dialect, the reader
// reads back in it, and a run reads and writes the dialect it is given.

#include "command_line/dialect.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line/csv_reader.h"
#include "command_line/csv_writer.h"
#include "support/csv_run_output.h"

namespace skyreckon {
namespace {

using command_line::Dialect;
using Records = std::vector<std::vector<std::string>>;

std::string written(const Dialect& dialect, const Records& records) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&text, &size);
  {
    command_line::CsvWriter writer(stream, dialect);
    for (const std::vector<std::string>& record : records) {
      for (const std::string& field : record) writer.field(field);
      writer.end_record();
    }
    writer.flush();
  }
  std::fclose(stream);
  std::string result(text, size);
  std::free(text);
  return result;
}

struct Read {
  Records records;
  std::vector<long> lines;
};

Read read(const Dialect& dialect, std::string text) {
  std::FILE* stream = fmemopen(text.data(), text.size(), "r");
  Read result;
  {
    command_line::CsvReader reader(stream, dialect);
    command_line::Record record;
    while (reader.next(record)) {
      result.records.push_back(record.fields);
      result.lines.push_back(record.line);
    }
  }
  std::fclose(stream);
  return result;
}

TEST(DialectTest, TheWriterQuotesForItsDialectAndTheReaderReadsItBack) {
  struct Case {
    const char* name;
    Dialect dialect;
    Records records;
    std::string text;
    std::vector<long> lines;  // where the reader finds each record
  };
  const Case cases[] = {
      {"comma", Dialect{}, {{"a,b", "c"}, {"x\ty", "say \"hi\""}}, "\"a,b\",c\nx\ty,\"say \"\"hi\"\"\"\n", {1, 2}},
      {"tab",
       Dialect{'\t'},
       {{"station", "remarks", "t"}, {"KBOS", "gusty, iced", "a\tb"}, {"say \"hi\"", "", ""}},
       "station\tremarks\tt\nKBOS\tgusty, iced\t\"a\tb\"\n\"say \"\"hi\"\"\"\t\t\n",
       {1, 2, 3}},
      {"semicolon", Dialect{';'}, {{"a;b", "1,5", "x"}, {"", "", ""}}, "\"a;b\";1,5;x\n;;\n", {1, 2}},
      {"semicolon, single quote, CRLF",
       Dialect{';', '\'', "\r\n"},
       {{"it's", "\"plain\""}, {"line\nend", ""}, {"last", "x;y"}},
       "'it''s';\"plain\"\r\n'line\nend';\r\nlast;'x;y'\r\n",
       {1, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(written(c.dialect, c.records), c.text);
    const Read back = read(c.dialect, c.text);
    EXPECT_EQ(back.records, c.records);
    EXPECT_EQ(back.lines, c.lines);
  }
}

// The run knows no delimiter of its own: header, pass-through columns, results and errors all
// come out in the dialect they went in.
TEST(DialectTest, ARunReadsAndWritesItsDialect) {
  struct Case {
    const char* name;
    Dialect dialect;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"tab", Dialect{'\t'}, "station\ttemperature_f\twind_mph\nKBOS, roof\t50\t10\nKBOS\t50\t-4\n",
       "station\ttemperature_f\twind_mph\twindchill_f\twindchill_c\twindchill_error\n"
       "KBOS, roof\t50\t10\t40.52\t4.73\t\n"
       "KBOS\t50\t-4\t\t\t\"in.csv:3:3: wind_mph \"\"-4\"\": a wind speed must not be negative\"\n"},
      {"semicolon", Dialect{';'}, "temperature_f;wind_mph\n50;10\n12,5;10\n",
       "temperature_f;wind_mph;windchill_f;windchill_c;windchill_error\n"
       "50;10;40.52;4.73;\n"
       "12,5;10;;;\"in.csv:3:1: temperature_f: \"\"12,5\"\" is not a number\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::CsvRunOutput output = testing::run_csv_text("windchill", c.in, {}, c.dialect);
    EXPECT_EQ(output.status, 1);
    EXPECT_EQ(output.out, c.out);
  }
}

}  // namespace
}  // namespace skyreckon
