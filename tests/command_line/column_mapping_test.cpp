// A column mapping names, for each of a calculator's input columns, the column of a log that
// holds it: a QUANTITY_UNIT=NAME pair a line, or one --column value.

#include "command_line/column_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace skyreckon::command_line {
namespace {

constexpr char form[] = "; a mapping is QUANTITY_UNIT=NAME, e.g. temperature_f=tmpf";

/// A parse in words: "quantity_unit=[name]", or "column: message".
std::string described(const ColumnPairParse& parsed) {
  if (const auto* pair = std::get_if<ColumnPair>(&parsed)) return pair->quantity_unit + "=[" + pair->name + "]";
  const auto& problem = std::get<ColumnPairProblem>(parsed);
  return std::to_string(problem.at) + ": " + problem.message;
}

TEST(ColumnMappingTest, APairSplitsAtItsFirstEqualsSign) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"temperature_f=tmpf", "temperature_f=[tmpf]"},
      {"wind_kt=sknt", "wind_kt=[sknt]"},
      {"temperature_f=Temperature (F)", "temperature_f=[Temperature (F)]"},
      {"  temperature_f  =  Temperature (F)  ", "temperature_f=[Temperature (F)]"},
      {"\ttemperature_f\t=\tTemperature\t(F)\t", "temperature_f=[Temperature\t(F)]"},
      {"humidity_pct=Relative  humidity", "humidity_pct=[Relative  humidity]"},
      {"temperature_f=a=b", "temperature_f=[a=b]"},
      {"temperature_f==", "temperature_f=[=]"},
      {"temperature_f=#2", "temperature_f=[#2]"},
      {"temperature_f=\"Temp\"", "temperature_f=[\"Temp\"]"},
      {"temperature_f=Température", "temperature_f=[Température]"},
      {"temperature-f=tmpf", "temperature-f=[tmpf]"},  // whether it is a column is the caller's
      {"tmpf", "1: no \"=\" in \"tmpf\"" + std::string(form)},
      {"  Temperature (F)  ", "3: no \"=\" in \"Temperature (F)\"" + std::string(form)},
      {"=tmpf", "1: nothing before \"=\"" + std::string(form)},
      {"  = tmpf", "3: nothing before \"=\"" + std::string(form)},
      {"temperature_f=", "15: no name after \"temperature_f=\"" + std::string(form)},
      {"temperature_f =  \t", "16: no name after \"temperature_f=\"" + std::string(form)},
      {"temperature f=tmpf", "12: \"temperature f\" holds a blank" + std::string(form)},
      {" températ\ture=x", "10: \"températ\\u{0009}ure\" holds a blank" + std::string(form)},  // columns count characters
      {"", "1: an empty mapping" + std::string(form)},
      {"  \t ", "1: an empty mapping" + std::string(form)},
      {"temperature_f=tm\x1Bpf", "17: a control character (\\u{001B}) in a mapping"},
      {"temperature_f=tmpf\n", "19: a control character (\\u{000A}) in a mapping"},
      {std::string("temperature_f\0=tmpf", 19), "14: a control character (\\u{0000}) in a mapping"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(described(parse_column_pair(row.text)), row.expected);
  }
}

/// A file's pairs in words: "line:column: quantity_unit=[name]".
std::vector<std::string> described(const std::vector<MappedColumn>& pairs) {
  std::vector<std::string> out;
  for (const MappedColumn& mapped : pairs) {
    out.push_back(std::to_string(mapped.line) + ":" + std::to_string(mapped.at) + ": " + mapped.pair.quantity_unit +
                  "=[" + mapped.pair.name + "]");
  }
  return out;
}

TEST(ColumnMappingTest, AFileIsAPairALine) {
  struct Case {
    std::string name;
    std::string text;
    std::vector<std::string> pairs;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"comments and blank lines skipped",
       "# Mesonet export\n"
       "temperature_f=tmpf\n"
       "\n"
       "  # the anemometer's\n"
       "  wind_kt = sknt\n"
       " \t \n"
       "dew_point_f=Dew Point (F)",
       {"2:1: temperature_f=[tmpf]", "5:3: wind_kt=[sknt]", "7:1: dew_point_f=[Dew Point (F)]"},
       {}},
      {"a byte order mark and CRLF line ends",
       "\xEF\xBB\xBF" "temperature_f=tmpf\r\n\r\nwind_kt=sknt\r\n",
       {"1:1: temperature_f=[tmpf]", "3:1: wind_kt=[sknt]"},
       {}},
      {"a carriage return alone ends a line", "temperature_f=tmpf\rwind_kt=sknt\r",
       {"1:1: temperature_f=[tmpf]", "2:1: wind_kt=[sknt]"}, {}},
      {"nothing but comments", "\n# none yet\n\n", {}, {}},
      {"empty", "", {}, {}},
      {"a problem on each line that is no pair",
       "temperature_f=tmpf\nsknt\n=dwpf\n  dew_point_f = \nwind kt=sknt\n",
       {"1:1: temperature_f=[tmpf]"},
       {"logs.map:2:1: no \"=\" in \"sknt\"" + std::string(form),
        "logs.map:3:1: nothing before \"=\"" + std::string(form),
        "logs.map:4:16: no name after \"dew_point_f=\"" + std::string(form),
        "logs.map:5:5: \"wind kt\" holds a blank" + std::string(form)}},
      {"columns after a byte order mark and lines after CRLF",
       "\xEF\xBB\xBF  tmpf\r\n\r\ntemperature_f=\x7F\r\n",
       {},
       {"logs.map:1:3: no \"=\" in \"tmpf\"" + std::string(form),
        "logs.map:3:15: a control character (\\u{007F}) in a mapping"}},
      {"a quantity mapped twice", "temperature_f=tmpf\nwind_kt=sknt\n  temperature_f=Temperature (F)\n",
       {"1:1: temperature_f=[tmpf]", "2:1: wind_kt=[sknt]"},
       {"logs.map:3:3: temperature_f is mapped on line 1 already"}},
      {"a name of two quantities is the caller's to judge", "temperature_f=t\ntemperature_c=t\n",
       {"1:1: temperature_f=[t]", "2:1: temperature_c=[t]"}, {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const ColumnMapping mapping = read_column_mapping("logs.map", row.text);
    EXPECT_EQ(described(mapping.pairs), row.pairs);
    EXPECT_EQ(mapping.problems, row.problems);
  }
}

TEST(ColumnMappingTest, TheFileNameShowsAsMessagesShowText) {
  const ColumnMapping mapping = read_column_mapping("odd\x1B.map", "tmpf\n");
  ASSERT_EQ(mapping.problems.size(), 1u);
  EXPECT_EQ(mapping.problems[0], "odd\\u{001B}.map:1:1: no \"=\" in \"tmpf\"" + std::string(form));
}

}  // namespace
}  // namespace skyreckon::command_line
