// The options that shape a run over records, through the whole command line: a log's own
// column names, no header, missing-value marks, station constants, a prefix, the results
// alone, other delimiters, a decimal comma and comments before the header.

#include <gtest/gtest.h>

#include <string>

#include "support/command_line_cases.h"

namespace skyreckon {
namespace {

using testing::CommandLineCase;
using testing::expect_runs;
using testing::usage_error;

const std::string written = "windchill_f,windchill_c,windchill_error";

// A log that names its columns its own way, with the temperature in both units.
const std::string log_names = "station,tmpf,tmpc,sknt\nA,50,-10,20\n";

TEST(RecordOptionsTest, ColumnReadsALogsOwnNames) {
  const CommandLineCase cases[] = {
      {"one of two units: Celsius",
       {"windchill", "--column", "temperature_c=tmpc", "--column", "wind_kt=sknt"},
       log_names, 0, "station,tmpf,tmpc,sknt," + written + "\nA,50,-10,20,-21.51,-29.73,\n", ""},
      {"one of two units: Fahrenheit",
       {"windchill", "--column", "temperature_f=tmpf", "--column", "wind_kt=sknt"},
       log_names, 0, "station,tmpf,tmpc,sknt," + written + "\nA,50,-10,20,31.01,-0.55,\n", ""},
      {"a name with blanks inside, the pair's blanks around it trimmed",
       {"windchill", "--column", " temperature_f = Temp (F) ", "--column=wind_mph=Wind, mph"},
       "\"Wind, mph\",Temp (F)\n10,50\n", 0, "\"Wind, mph\",Temp (F)," + written + "\n10,50,40.52,4.73,\n", ""},
      {"names with blanks after the delimiter, as many loggers write them, mapped, kept and bound",
       {"windchill", "--column", "temperature_f=tmpf", "--results-only", "--keep", "station,note"},
       "station, tmpf, wind_mph , note\nA,50,10,calm\n", 0, "station, note," + written + "\nA,calm,40.52,4.73,\n", ""},
      {"a quantity in two units, unmapped: pick one with --column",
       {"windchill"},
       "temperature_f,temperature_c,wind_mph\n50,10,10\n", 2, "",
       "skyreckon: standard input:1:2: column temperature_c: the air temperature is given already, as temperature_f "
       "(column 1); pick one with --column temperature_f=temperature_f\n"},
      {"the pick the message gives: the other unit passes through",
       {"windchill", "--column", "temperature_f=temperature_f"},
       "temperature_f,temperature_c,wind_mph\n50,10,10\n", 0,
       "temperature_f,temperature_c,wind_mph," + written + "\n50,10,10,40.52,4.73,\n", ""},
      {"a quantity mapped twice",
       {"windchill", "--column", "temperature_f=tmpf", "--column", "temperature_c=tmpc", "--column", "wind_kt=sknt"},
       log_names, 2, "",
       "skyreckon: --column temperature_c=tmpc: the air temperature is mapped already, by --column "
       "temperature_f=tmpf\n"},
      {"a pair for no column of the calculator, with its suggestion",
       {"windchill", "--column", "temprature_f=tmpf", "--column", "wind_kt=sknt"},
       log_names, 2, "",
       "skyreckon: --column temprature_f=tmpf: windchill reads no column temprature_f; did you mean temperature_f?\n"
       "skyreckon: standard input:1: no column for the air temperature; name one of: temperature_f, temperature_c\n"},
      {"a mapped name the header lacks, with the one it most likely means",
       {"windchill", "--column", "temperature_f=TMPF", "--column", "wind_kt=knots"},
       log_names, 2, "",
       "skyreckon: standard input:1: --column temperature_f=TMPF: the header has no column \"TMPF\"; did you mean "
       "\"tmpf\"?\n"
       "skyreckon: standard input:1: --column wind_kt=knots: the header has no column \"knots\"\n"},
      {"a mapped name twice in the header",
       {"windchill", "--column", "temperature_f=t", "--column", "wind_kt=sknt"},
       "t,t,sknt\n1,2,3\n", 2, "",
       "skyreckon: standard input:1:2: --column temperature_f=t: the header has two columns \"t\" (columns 1 and 2)\n"},
      {"no pair", {"windchill", "--column", "tmpf"}, log_names, 2, "",
       usage_error("--column \"tmpf\": no \"=\" in \"tmpf\"; a mapping is QUANTITY_UNIT=NAME, e.g. temperature_f=tmpf")},
      {"no name", {"windchill", "--column", "temperature_f="}, log_names, 2, "",
       usage_error("--column \"temperature_f=\": no name after \"temperature_f=\"; a mapping is QUANTITY_UNIT=NAME, e.g. "
                   "temperature_f=tmpf")},
  };
  expect_runs(cases);
}

TEST(RecordOptionsTest, ColumnsReadsPairsFromAFile) {
  const testing::TemporaryFolder folder;
  folder.write("log.map", "\xEF\xBB\xBF# the station's logger\r\ntemperature_c = tmpc\r\n\r\n   # knots\nwind_kt=sknt");
  folder.write("temperature.map", "temperature_c=tmpc\n");
  folder.write("bad.map", "# none of these\ntemperature_f\nwind_kt = \nwind kt=sknt\ntemperature_c=a\ntemperature_c=b\n");
  const CommandLineCase cases[] = {
      {"a comment, a blank line, line ends of every kind, a byte order mark",
       {"windchill", "--columns", "log.map"},
       log_names, 0, "station,tmpf,tmpc,sknt," + written + "\nA,50,-10,20,-21.51,-29.73,\n", ""},
      {"the file and --column together", {"windchill", "--columns", "temperature.map", "--column", "wind_kt=sknt"},
       log_names, 0, "station,tmpf,tmpc,sknt," + written + "\nA,50,-10,20,-21.51,-29.73,\n", ""},
      {"a quantity the file maps and --column too",
       {"windchill", "--columns", "log.map", "--column", "temperature_f=tmpf"},
       log_names, 2, "",
       "skyreckon: --column temperature_f=tmpf: the air temperature is mapped already, by --column temperature_c=tmpc\n"},
      {"every line that is no pair, each with its place",
       {"windchill", "--columns", "bad.map"},
       log_names, 2, "",
       "skyreckon: bad.map:2:1: no \"=\" in \"temperature_f\"; a mapping is QUANTITY_UNIT=NAME, e.g. temperature_f=tmpf\n"
       "skyreckon: bad.map:3:10: no name after \"wind_kt=\"; a mapping is QUANTITY_UNIT=NAME, e.g. temperature_f=tmpf\n"
       "skyreckon: bad.map:4:5: \"wind kt\" holds a blank; a mapping is QUANTITY_UNIT=NAME, e.g. temperature_f=tmpf\n"
       "skyreckon: bad.map:6:1: temperature_c is mapped on line 5 already\n" +
           std::string(testing::usage_lines)},
      {"no such file", {"windchill", "--columns", "absent.map"}, log_names, 2, "",
       usage_error("absent.map: cannot open: No such file or directory")},
  };
  expect_runs(cases);
}

TEST(RecordOptionsTest, NoHeaderReadsColumnsByPosition) {
  const std::string records = "A,50,10\nB,,15\nC,50\n";
  const CommandLineCase cases[] = {
      {"positions, and no header out",
       {"windchill", "--no-header", "--column", "temperature_f=2", "--column", "wind_mph=3"},
       records, 1,
       "A,50,10,40.52,4.73,\nB,,15,,,missing reading: column 2\nC,50,,,,standard input:3: 2 fields where the first "
       "record has 3\n",
       "skyreckon: 1 of 3 records has a missing reading; 1 has an error; see the windchill_error column\n"},
      {"a position and a constant",
       {"windchill", "--no-header", "--column", "temperature_f=2", "--wind-mph", "10"},
       "A,50\n", 0, "A,50,40.52,4.73,\n", ""},
      {"the results and the columns kept by position",
       {"windchill", "--no-header", "--column", "temperature_f=2", "--column", "wind_mph=3", "--results-only", "--keep",
        "1"},
       "A,50,10\n", 0, "A,40.52,4.73,\n", ""},
      {"a position beyond the record, and one that is no number",
       {"windchill", "--no-header", "--column", "temperature_f=4", "--column", "wind_mph=x"},
       records, 2, "",
       "skyreckon: standard input:1: --column temperature_f=4: the records have no column \"4\" (they have 3)\n"
       "skyreckon: standard input:1: --column wind_mph=x: the records have no column \"x\" (they have 3)\n"},
      {"nothing mapped", {"windchill", "--no-header"}, records, 2, "",
       "skyreckon: standard input:1: no column for the air temperature; the records have no header, so map one by its "
       "position, e.g. --column temperature_f=1\n"
       "skyreckon: standard input:1: no column for the wind speed; the records have no header, so map one by its "
       "position, e.g. --column wind_mph=1\n"},
  };
  expect_runs(cases);
}

TEST(RecordOptionsTest, MissingReadingsAreNoErrors) {
  const std::string log = "station,temperature_f,wind_mph\nA,M,10\nB, NA ,\nC,m,5\nD,,-\nE,50,10\n";
  const CommandLineCase cases[] = {
      {"the marks, blanks around them, and every missing column of a record",
       {"windchill", "--na", "M,NA,-"},
       log, 1,
       "station,temperature_f,wind_mph," + written +
           "\nA,M,10,,,missing reading: temperature_f\nB, NA ,,,,\"missing reading: temperature_f, wind_mph\"\n"
           "C,m,5,,,\"standard input:4:2: temperature_f: \"\"m\"\" is not a number\"\n"
           "D,,-,,,\"missing reading: temperature_f, wind_mph\"\nE,50,10,40.52,4.73,\n",
       "skyreckon: 3 of 5 records have a missing reading; 1 has an error; see the windchill_error column\n"},
      {"--na given twice holds both lists",
       {"windchill", "--na", "M", "--na", "NA,m,-"},
       log, 0,
       "station,temperature_f,wind_mph," + written +
           "\nA,M,10,,,missing reading: temperature_f\nB, NA ,,,,\"missing reading: temperature_f, wind_mph\"\n"
           "C,m,5,,,missing reading: temperature_f\nD,,-,,,\"missing reading: temperature_f, wind_mph\"\n"
           "E,50,10,40.52,4.73,\n",
       "skyreckon: 4 of 5 records have a missing reading\n"},
      {"without --na only empty and blank fields are missing",
       {"windchill"},
       "temperature_f,wind_mph\n,10\n\t ,10\n50,10\n", 0,
       "temperature_f,wind_mph," + written +
           "\n,10,,,missing reading: temperature_f\n\t ,10,,,missing reading: temperature_f\n50,10,40.52,4.73,\n",
       "skyreckon: 2 of 3 records have a missing reading\n"},
      {"one missing reading alone", {"windchill"}, "temperature_f,wind_mph\n50,\n", 0,
       "temperature_f,wind_mph," + written + "\n50,,,,missing reading: wind_mph\n",
       "skyreckon: 1 of 1 records has a missing reading\n"},
      {"an option is no field: a mark there is no number", {"windchill", "--na", "M", "--wind-mph", "M"}, log, 2, "",
       usage_error("--wind-mph: \"M\" is not a number")},
  };
  expect_runs(cases);
}

TEST(RecordOptionsTest, OptionsAreStationConstantsForEveryRecord) {
  const CommandLineCase cases[] = {
      {"a constant wind", {"windchill", "--wind-mph", "10"}, "station,temperature_f\nA,50\nB,20\n", 0,
       "station,temperature_f," + written + "\nA,50,40.52,4.73,\nB,20,3.65,-15.75,\n", ""},
      {"a constant the header gives too", {"windchill", "--wind-mph", "10"}, "temperature_f,wind_kt\n50,5\n", 2, "",
       "skyreckon: standard input:1:2: column wind_kt: the wind speed is given as the option --wind-mph too; give it "
       "once, as the option or as the column\n"},
      {"a constant a pair maps too", {"windchill", "--wind-mph", "10", "--column", "wind_kt=sknt"},
       "temperature_f,sknt\n50,5\n", 2, "",
       "skyreckon: --wind-mph: the wind speed is given as an option and mapped by --column wind_kt=sknt; give one of "
       "them\n"},
      {"a constant the rules refuse: every record's error names the option",
       {"windchill", "--wind-mph", "-3"}, "temperature_f\n50\n20\n", 1,
       "temperature_f," + written +
           "\n50,,,\"--wind-mph \"\"-3\"\": a wind speed must not be negative\"\n"
           "20,,,\"--wind-mph \"\"-3\"\": a wind speed must not be negative\"\n",
       "skyreckon: 2 of 2 records have an error; see the windchill_error column\n"},
      {"a constant that is no number", {"windchill", "--wind-mph", "10 mph"}, "temperature_f\n50\n", 2, "",
       usage_error("--wind-mph: \"10 mph\" is not a number")},
      {"every reading a constant, and a file besides",
       {"windchill", "--wind-mph", "10", "--temperature-f", "50", "-"}, "temperature_f\n50\n", 2, "",
       usage_error("windchill: every reading is given as an option, so the FILEs would give none; leave out an option "
                   "to read it from the records")},
  };
  expect_runs(cases);
}

// Constants in other units beside a log's own names give the numbers of a log that holds every
// reading.
TEST(RecordOptionsTest, ConstantsGiveTheNumbersOfALogThatHoldsThem) {
  const testing::CommandLineOutput constants = testing::run_command_line(
      {"air-properties", "--elevation-m", "0", "--station-pressure-hpa", "1013.25", "--wind-mph", "10", "--column",
       "temperature_c=t", "--column", "indoor_temperature_c=t_in", "--column", "relative_humidity_pct=rh",
       "--results-only"},
      "t,t_in,rh\n20,20,50\n");
  const testing::CommandLineOutput whole = testing::run_command_line(
      {"air-properties", "--results-only"},
      "elevation_m,station_pressure_mb,wind_mph,temperature_c,indoor_temperature_c,relative_humidity_pct\n"
      "0,1013.25,10,20,20,50\n");
  EXPECT_EQ(constants.status, 0) << constants.err;
  EXPECT_EQ(constants.out, whole.out);
  EXPECT_NE(whole.out.find("\n68.00,20.00,68.00,20.00,"), std::string::npos) << whole.out;
}

TEST(RecordOptionsTest, PrefixRenamesEveryColumnWritten) {
  const std::string clash = "temperature_f,wind_mph,windchill_f\n50,10,41\n";
  const CommandLineCase cases[] = {
      {"an input column with a result's name needs a prefix", {"windchill"}, clash, 2, "",
       "skyreckon: standard input:1:3: column windchill_f of the input has the name of a column that windchill writes; "
       "give --prefix PREFIX to write the results as PREFIXwindchill_f and the like\n"},
      {"with one, both pass", {"windchill", "--prefix", "new_"}, clash, 0,
       "temperature_f,wind_mph,windchill_f,new_windchill_f,new_windchill_c,new_windchill_error\n50,10,41,40.52,4.73,\n",
       ""},
      {"today's figures and the note too, and the summary names the error column written",
       {"windchill", "--prefix", "x.", "--modern"}, "temperature_f,wind_mph\n60,10\n50,-1\n", 1,
       "temperature_f,wind_mph,x.windchill_f,x.windchill_c,x.modern_windchill_f,x.modern_windchill_c,"
       "x.windchill_modern_note,x.windchill_error\n"
       "60,10,52.81,11.56,,,modern_windchill_f: air above 50 F; modern_windchill_c: air above 10 C,\n"
       "50,-1,,,,,,\"standard input:3:2: wind_mph \"\"-1\"\": a wind speed must not be negative\"\n",
       "skyreckon: 1 of 2 records has an error; see the x.windchill_error column\n"},
      {"a prefix that gives a result an input's name", {"windchill", "--prefix", "new_"},
       "temperature_f,wind_mph,new_windchill_error\n50,10,x\n", 2, "",
       "skyreckon: standard input:1:3: column new_windchill_error of the input has the name of a column that windchill "
       "writes with --prefix new_; give another prefix\n"},
  };
  expect_runs(cases);
}

TEST(RecordOptionsTest, ResultsOnlyAndTheColumnsKept) {
  const std::string log = "station,temperature_f,wind_mph,note\nA,50,10,calm\n";
  const CommandLineCase cases[] = {
      {"the results alone", {"windchill", "--results-only"}, log, 0, written + "\n40.52,4.73,\n", ""},
      {"the kept columns in the order given, a reading among them",
       {"windchill", "--results-only", "--keep", "note,station", "--keep", "wind_mph"}, log, 0,
       "note,station,wind_mph," + written + "\ncalm,A,10,40.52,4.73,\n", ""},
      {"a kept column the input lacks, with the one it most likely means, beside the header's other problems",
       {"windchill", "--results-only", "--keep", "statoin,remarks"}, "station,temperature_f\nA,50\n", 2, "",
       "skyreckon: standard input:1: no column for the wind speed; name one of: wind_mph, wind_kmh, wind_kt\n"
       "skyreckon: standard input:1: --keep \"statoin\": the input has no such column; did you mean \"station\"?\n"
       "skyreckon: standard input:1: --keep \"remarks\": the input has no such column\n"},
      {"--keep without --results-only", {"windchill", "--keep", "station"}, log, 2, "",
       usage_error("--keep names the columns kept with --results-only")},
  };
  expect_runs(cases);
}

TEST(RecordOptionsTest, DelimitersAndTheDecimalComma) {
  const std::string tab_out = "station\ttemperature_f\twind_mph\t" + std::string("windchill_f\twindchill_c\twindchill_error") +
                              "\nA, B\t50\t10\t40.52\t4.73\t\n";
  const std::string tab_in = "station\ttemperature_f\twind_mph\nA, B\t50\t10\n";
  const CommandLineCase cases[] = {
      {"-d ;", {"windchill", "-d", ";"}, "station;temperature_f;wind_mph\n\"A;B\";50;10\n", 0,
       "station;temperature_f;wind_mph;windchill_f;windchill_c;windchill_error\n\"A;B\";50;10;40.52;4.73;\n", ""},
      {"-t", {"windchill", "-t"}, tab_in, 0, tab_out, ""},
      {"--tsv", {"windchill", "--tsv"}, tab_in, 0, tab_out, ""},
      {"-d tab", {"windchill", "-d", "tab"}, tab_in, 0, tab_out, ""},
      {"-d \\t", {"windchill", "--delimiter", "\\t"}, tab_in, 0, tab_out, ""},
      {"a decimal comma in and out, and a point no decimal mark",
       {"windchill", "-d", ";", "--decimal-comma"}, "temperature_f;wind_mph\n50,0;10\n50.0;10\n", 1,
       "temperature_f;wind_mph;windchill_f;windchill_c;windchill_error\n50,0;10;40,52;4,73;\n"
       "50.0;10;;;\"standard input:3:1: temperature_f: \"\"50.0\"\" is not a number\"\n",
       "skyreckon: 1 of 2 records has an error; see the windchill_error column\n"},
      {"a decimal comma in a constant, in today's figures and with full digits",
       {"windchill", "-t", "--decimal-comma", "--wind-mph", "10,0", "--modern", "--full-digits"},
       "temperature_f\n12,5\n", 0,
       "temperature_f\twindchill_f\twindchill_c\tmodern_windchill_f\tmodern_windchill_c\twindchill_modern_note\t"
       "windchill_error\n12,5\t-5,563008\t-20,868338\t-0,44\t-18,05\t\t\n",
       ""},
      {"a decimal comma in the screen's typed syntax, and a point no decimal mark there either",
       {"windchill", "-d", ";", "--decimal-comma", "--typed-syntax", "--wind-mph", "1D1"},
       "temperature_f\n5,0D1\n50.0\n", 1,
       "temperature_f;windchill_f;windchill_c;windchill_error\n5,0D1;40,52;4,73;\n"
       "50.0;;;\"standard input:3:1: temperature_f: \"\"50.0\"\" is not a number\"\n",
       "skyreckon: 1 of 2 records has an error; see the windchill_error column\n"},
      {"a decimal comma with the comma delimiter", {"windchill", "--decimal-comma"}, tab_in, 2, "",
       usage_error("--decimal-comma: numbers written 12,5 need another delimiter than the comma; give -d ';' or -t")},
      {"a decimal comma with -d ,", {"windchill", "--decimal-comma", "-d", ","}, tab_in, 2, "",
       usage_error("--decimal-comma: numbers written 12,5 need another delimiter than the comma; give -d ';' or -t")},
      {"-d and -t", {"windchill", "-d", ";", "-t"}, tab_in, 2, "", usage_error("give -d or -t, not both")},
      {"a delimiter of two characters", {"windchill", "-d", ";;"}, tab_in, 2, "",
       usage_error("-d \";;\": a delimiter is one character other than a quote or a line end")},
      {"the quote as the delimiter", {"windchill", "-d", "\""}, tab_in, 2, "",
       usage_error("-d \"\"\": a delimiter is one character other than a quote or a line end")},
      {"a line end as the delimiter", {"windchill", "-d", "\n"}, tab_in, 2, "",
       usage_error("-d \"\\u{000A}\": a delimiter is one character other than a quote or a line end")},
  };
  expect_runs(cases);
}

TEST(RecordOptionsTest, CommentLinesBeforeTheHeader) {
  const std::string log = "# logger 2.1\n#units: F, mph\ntemperature_f,wind_mph\n50,-1\n# after the header: a record\n";
  const CommandLineCase cases[] = {
      {"skipped before the header, counted in the line numbers, a record after it",
       {"windchill", "--comment", "#"}, log, 1,
       "temperature_f,wind_mph," + written +
           "\n50,-1,,,\"standard input:4:2: wind_mph \"\"-1\"\": a wind speed must not be negative\"\n"
           "# after the header: a record,,,,standard input:5: 1 field where the header has 2\n",
       "skyreckon: 2 of 2 records have an error; see the windchill_error column\n"},
      {"without --comment, the first line is the header", {"windchill"}, log, 2, "",
       "skyreckon: standard input:1: no column for the air temperature; name one of: temperature_f, temperature_c\n"
       "skyreckon: standard input:1: no column for the wind speed; name one of: wind_mph, wind_kmh, wind_kt\n"},
      {"a comment mark of two characters", {"windchill", "--comment", "//"}, log, 2, "",
       usage_error("--comment \"//\": a comment mark is one character")},
  };
  expect_runs(cases);
}

}  // namespace
}  // namespace skyreckon
