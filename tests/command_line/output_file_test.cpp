// -o FILE: the file appears whole, under its name, only when the run ends with status 0 or 1;
// a run that ends otherwise leaves a file of that name as it was, and nothing beside it. A
// device or a pipe is written as it goes.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/command_line_cases.h"

namespace skyreckon {
namespace {

using Names = std::vector<std::string>;

TEST(OutputFileTest, TheFileAppearsOnlyForStatusZeroOrOne) {
  struct Case {
    std::string name;
    std::vector<std::string> arguments;  // after "windchill -o out.csv"
    std::string in;
    int status;
    std::string file;  // the text of out.csv after the run; "old" where it stays as it was
    std::string err;
  };
  const std::string header = "temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\n";
  const Case cases[] = {
      {"results", {}, "temperature_f,wind_mph\n50,10\n", 0, header + "50,10,40.52,4.73,\n", ""},
      {"a missing reading", {}, "temperature_f,wind_mph\n50,\n", 0, header + "50,,,,missing reading: wind_mph\n",
       "skyreckon: 1 of 1 records has a missing reading\n"},
      {"an error", {}, "temperature_f,wind_mph\n50,-1\n", 1,
       header + "50,-1,,,\"standard input:2:2: wind_mph \"\"-1\"\": a wind speed must not be negative\"\n",
       "skyreckon: 1 of 1 records has an error; see the windchill_error column\n"},
      {"one reading", {"--temperature-f", "50", "--wind-mph", "10"}, "", 0,
       "Windchill            40.52 F          4.73 C\n", ""},
      {"one reading refused", {"--temperature-f", "50", "--wind-mph", "-1"}, "", 1, "",
       "skyreckon: --wind-mph \"-1\": a wind speed must not be negative\n"},
      {"input that cannot be used, after a record was written", {},
       "temperature_f,wind_mph\n50,10\n\"50,10\n", 2, "old",
       "skyreckon: standard input:3:1: a quoted field that is not closed before the end of the input\n"},
      {"a header that binds no reading", {}, "station\nA\n", 2, "old",
       "skyreckon: standard input:1: no column for the air temperature; name one of: temperature_f, temperature_c\n"
       "skyreckon: standard input:1: no column for the wind speed; name one of: wind_mph, wind_kmh, wind_kt\n"},
      {"a usage error", {"-d", ";;"}, "temperature_f,wind_mph\n50,10\n", 2, "old",
       testing::usage_error("-d \";;\": a delimiter is one character other than a quote or a line end")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool existing : {false, true}) {
      SCOPED_TRACE(existing ? "over an existing file" : "a new file");
      const testing::TemporaryFolder folder;
      if (existing) folder.write("out.csv", "old");
      std::vector<std::string> arguments = {"windchill", "-o", "out.csv"};
      arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
      const testing::CommandLineOutput output = testing::run_command_line(arguments, c.in);
      EXPECT_EQ(output.status, c.status);
      EXPECT_EQ(output.out, "");
      EXPECT_EQ(output.err, c.err);
      if (c.file != "old") {
        EXPECT_EQ(folder.names(), Names{"out.csv"});
        EXPECT_EQ(folder.read("out.csv"), c.file);
      } else if (existing) {
        EXPECT_EQ(folder.names(), Names{"out.csv"});
        EXPECT_EQ(folder.read("out.csv"), "old");
      } else {
        EXPECT_EQ(folder.names(), Names{});
      }
    }
  }
}

TEST(OutputFileTest, ANewFileHasTheModeOfAnyNewFile) {
  const testing::TemporaryFolder folder;
  const mode_t mask = ::umask(027);
  const testing::CommandLineOutput output =
      testing::run_command_line({"windchill", "--output", "out.csv", "--temperature-f", "50", "--wind-mph", "10"});
  ::umask(mask);
  EXPECT_EQ(output.status, 0) << output.err;
  struct stat status {};
  ASSERT_EQ(::stat("out.csv", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST(OutputFileTest, AFileReplacedKeepsItsPermissionsAndALinkStaysALink) {
  const testing::TemporaryFolder folder;
  folder.write("log.csv", "old");
  ASSERT_EQ(::chmod("log.csv", 0604), 0);
  ASSERT_EQ(::symlink("log.csv", "latest.csv"), 0);
  const testing::CommandLineOutput output = testing::run_command_line(
      {"windchill", "-o", "latest.csv", "--temperature-f", "50", "--wind-mph", "10", "--csv", "--results-only"});
  EXPECT_EQ(output.status, 0) << output.err;
  EXPECT_EQ(folder.names(), (Names{"latest.csv", "log.csv"}));
  EXPECT_EQ(folder.read("log.csv"), "windchill_f,windchill_c,windchill_error\n40.52,4.73,\n");
  struct stat status {};
  ASSERT_EQ(::lstat("latest.csv", &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  ASSERT_EQ(::stat("log.csv", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0604u);
}

// A device or a pipe is written as it goes: nothing takes its place. (A link to /dev/null, so
// that a program that did put a file in its place would replace only the link.)
TEST(OutputFileTest, ADeviceOrAPipeIsWrittenAsItIs) {
  const testing::TemporaryFolder folder;
  ASSERT_EQ(::symlink("/dev/null", "null"), 0);
  const testing::CommandLineOutput to_null =
      testing::run_command_line({"windchill", "-o", "null"}, "temperature_f,wind_mph\n50,10\n");
  EXPECT_EQ(to_null.status, 0) << to_null.err;
  EXPECT_EQ(folder.names(), Names{"null"});
  struct stat status {};
  ASSERT_EQ(::stat("null", &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));

  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  // Open for reading first, without waiting, so that the run can open it for writing.
  const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const testing::CommandLineOutput to_pipe =
      testing::run_command_line({"windchill", "-o", "pipe"}, "temperature_f,wind_mph\n50,10\n");
  EXPECT_EQ(to_pipe.status, 0) << to_pipe.err;
  char buffer[4096];
  const ssize_t got = ::read(reader, buffer, sizeof buffer);
  ::close(reader);
  EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0),
            "temperature_f,wind_mph,windchill_f,windchill_c,windchill_error\n50,10,40.52,4.73,\n");
  EXPECT_EQ(folder.names(), (Names{"null", "pipe"}));
}

TEST(OutputFileTest, AFolderThatCannotBeWrittenIsRefusedBeforeAnyInputIsRead) {
  const testing::TemporaryFolder folder;
  const testing::CommandLineOutput output =
      testing::run_command_line({"windchill", "-o", "absent/out.csv"}, "temperature_f,wind_mph\n50,10\n");
  EXPECT_EQ(output.status, 2);
  EXPECT_EQ(output.out, "");
  EXPECT_EQ(output.err, "skyreckon: absent/out.csv: cannot write: No such file or directory\n");
  EXPECT_EQ(folder.names(), Names{});
}

}  // namespace
}  // namespace skyreckon
