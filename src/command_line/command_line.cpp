#include "command_line/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "command_line/column_mapping.h"
#include "command_line/csv_writer.h"
#include "command_line/evaluation.h"
#include "command_line/reading_binding.h"
#include "command_line/output_file.h"
#include "command_line/reading_text.h"
#include "command_line/record_run.h"
#include "command_line/stop_signals.h"
#include "command_line/strict_number.h"
#include "command_line/suggestion.h"
#include "report/text_report.h"
#include "standards/figure_text.h"

#ifndef SKYRECKON_VERSION
#error "SKYRECKON_VERSION must be defined by the build"
#endif

namespace skyreckon::command_line {
namespace {

constexpr char usage_hint[] = "Try 'skyreckon --help' for more information.\n";
constexpr char usage_line[] = "Usage: skyreckon [--help] [--version] [CALCULATOR [OPTION...] [FILE...]]\n";

/// A usage error: its message, the usage and where to read more on standard error; status 2.
int usage_error(const std::string& message) {
  std::fprintf(stderr, "skyreckon: %s\n%s%s", message.c_str(), usage_line, usage_hint);
  return 2;
}

/// CLI11's help with one empty line between the groups of options, not two: a group starts
/// without the empty line of its own that CLI11 puts before it, since one comes between groups
/// already; the positionals, which come first, end with one instead.
class HelpFormatter final : public CLI::Formatter {
 public:
  std::string make_group(std::string group, bool is_positional, std::vector<const CLI::Option*> options) const override {
    std::string text = CLI::Formatter::make_group(std::move(group), is_positional, std::move(options));
    if (!text.empty() && text.front() == '\n') text.erase(0, 1);
    return is_positional ? text + "\n" : text;
  }
  std::string make_usage(const CLI::App* app, std::string name) const override {
    return CLI::Formatter::make_usage(app, std::move(name)) + "\n";
  }
};

/// The options and files given to one calculator.
struct CalculatorArguments {
  const catalogue::Calculator* calculator = nullptr;
  CLI::App* command = nullptr;
  std::vector<std::vector<std::optional<std::string>>> values;  // per quantity, per unit
  std::vector<std::string> files;
  bool progress = false;
  bool modern = false;
  std::vector<std::string> columns;  // --column QUANTITY_UNIT=NAME, in order
  std::string columns_file;          // --columns FILE
  bool no_header = false;
  std::vector<std::string> missing_marks;
  std::string delimiter;
  bool tsv = false;
  bool decimal_comma = false;
  std::string comment;
  std::string output;
  bool results_only = false;
  std::vector<std::string> keep;
  bool csv = false;
  bool typed_syntax = false;
  std::string prefix;
  bool full_digits = false;
  bool crlf = false;
  std::size_t max_record_size = std::size_t{1} << 20;
  std::vector<std::string> switches;  // per switch of today's figures, its option's text
};

// Column names after a blank each, in lines of at most 78 characters that start with a blank.
std::string wrapped(const std::vector<std::string_view>& columns) {
  std::string text = " ";
  std::size_t width = 1;
  for (const std::string_view column : columns) {
    if (width + column.size() + 1 > 78) {
      text += "\n ";
      width = 1;
    }
    text += ' ';
    text += column;
    width += column.size() + 1;
  }
  return text;
}

std::string results_footer(const catalogue::Calculator& calculator) {
  std::vector<std::string_view> modern;
  for (const standards::Column& column : calculator.modern.columns) modern.push_back(column.name);
  modern.push_back(calculator.modern_note_column);
  std::string text = "Results (CSV columns, added after the input's own, then " + std::string(calculator.error_column) + "):\n";
  text += wrapped(catalogue::result_columns(calculator));
  text += "\n\nWith --modern, today's figures too (as lines after the report, or CSV columns before " + std::string(calculator.error_column) + "):\n";
  text += wrapped(modern);
  text +=
      "\n\nReadings given as options hold for every record; the others are read as CSV from the FILEs in"
      "\norder, or from standard input, with a header row naming the input columns (the option names with"
      "\n_ for -, e.g. temperature_f) or mapped with --column. Other columns pass through unchanged. An"
      "\nempty or blank field, or one of the --na marks, is a missing reading. Exit status: 0 when every"
      "\nrecord has results or only misses readings, 1 when any has an error, 2 when the input cannot be"
      "\nused at all.\n";
  return text;
}

void add_calculator(CLI::App& app, const catalogue::Calculator& calculator, CalculatorArguments& arguments) {
  CLI::App* command = app.add_subcommand(std::string(calculator.name), std::string(calculator.summary));
  command->group("Calculators");
  arguments.calculator = &calculator;
  arguments.command = command;
  arguments.values.resize(calculator.quantities.size());
  for (std::size_t q = 0; q < calculator.quantities.size(); ++q) {
    const catalogue::Quantity& quantity = calculator.quantities[q];
    arguments.values[q].resize(quantity.units.size());
    // One option per unit, listed under the quantity.
    for (std::size_t u = 0; u < quantity.units.size(); ++u) {
      const catalogue::Unit& unit = quantity.units[u];
      CLI::Option* option = command->add_option_function<std::string>(
          option_name(unit.column), [&arguments, q, u](const std::string& text) { arguments.values[q][u] = text; },
          std::string(unit.description));
      option->type_name("VALUE")->group(std::string(quantity.description));
    }
  }
  command->add_flag("--progress", arguments.progress,
                    "Show records per second on standard error while reading, and the time left for a file");
  command->add_flag("--modern", arguments.modern,
                    "Add today's standard figures beside the historic ones (modern_ columns in CSV)");
  arguments.switches.resize(calculator.modern.switches.size());
  for (std::size_t s = 0; s < calculator.modern.switches.size(); ++s) {
    command->add_option(option_name(calculator.modern.switches[s]), arguments.switches[s],
                        "For today's figures: yes or no for every record, instead of the column " +
                            std::string(calculator.modern.switches[s]) + " (default: iced below 0 C)")
        ->type_name("yes|no");
  }
  command->add_option("FILE", arguments.files, "CSV files to read in order; - is standard input")->type_name("");
  const std::string columns = "Columns";
  command->add_option("--column", arguments.columns,
                      "Read a quantity from the log's own column: --column temperature_f=tmpf (repeatable); with "
                      "--no-header, NAME is a position from 1")
      ->type_name("QUANTITY_UNIT=NAME")
      ->expected(1)
      ->allow_extra_args(false)
      ->take_all()
      ->group(columns);
  command->add_option("--columns", arguments.columns_file, "Read such pairs from a file, one a line, # for comments; a pair for a reading that only other "
                      "calculators take is passed over, so that one file serves a log for all")
      ->type_name("FILE")
      ->group(columns);
  command->add_flag("--no-header", arguments.no_header, "The records have no header row, and the output has none")
      ->group(columns);
  command->add_option("--na", arguments.missing_marks, "Fields that mean a missing reading, e.g. --na M,NA,null,-")
      ->delimiter(',')
      ->expected(1)
      ->allow_extra_args(false)
      ->take_all()
      ->type_name("MARK,...")
      ->group(columns);
  command->add_option("--prefix", arguments.prefix, "Put PREFIX before the name of every column written")
      ->type_name("PREFIX")
      ->group(columns);
  command->add_flag("--results-only", arguments.results_only, "Write the results alone, and the --keep columns")
      ->group(columns);
  command->add_option("--keep", arguments.keep, "With --results-only, the input columns to keep")
      ->delimiter(',')
      ->expected(1)
      ->allow_extra_args(false)
      ->take_all()
      ->type_name("COLUMN,...")
      ->group(columns);
  const std::string format = "Format";
  command->add_option("-d,--delimiter", arguments.delimiter, "The character between fields, in and out (default ,)")
      ->type_name("CHAR")
      ->group(format);
  command->add_flag("-t,--tsv", arguments.tsv, "Tab-separated records, in and out")->group(format);
  command->add_flag("--decimal-comma", arguments.decimal_comma,
                    "Numbers written 12,5, in and out (with a delimiter other than the comma)")
      ->group(format);
  command->add_option("--comment", arguments.comment, "Skip the lines before the header that begin with CHAR")
      ->type_name("CHAR")
      ->group(format);
  command->add_flag("--typed-syntax", arguments.typed_syntax,
                    "Read numbers as the screen reads a typed answer (1D2, &H50, 8 0), not as plain decimals")
      ->group(format);
  command->add_flag("--full-digits", arguments.full_digits,
                    "Write each result as it is held, in the fewest digits that read back the same, not to two decimals")
      ->group(format);
  command->add_flag("--csv", arguments.csv, "For one reading from the options: a header and one record, not the report")
      ->group(format);
  command->add_flag("--crlf", arguments.crlf, "End each record written with CR LF instead of LF")->group(format);
  command->add_option("--max-record-size", arguments.max_record_size,
                      "The longest record read, in bytes (default 1048576); a longer one is an error row")
      ->type_name("BYTES")
      ->check(CLI::PositiveNumber)
      ->group(format);
  command->add_option("-o,--output", arguments.output,
                      "Write to FILE, which appears whole when the run ends with status 0 or 1")
      ->type_name("FILE")
      ->group(format);
  command->allow_extras();
  // A flag is on or off by being there: --modern=no would read as on.
  for (CLI::Option* option : command->get_options()) {
    if (option->get_expected_max() == 0) option->disable_flag_override();
  }
  command->footer(results_footer(calculator));
}

// Today's figures after the report, a line each, and the notes on them.
std::string modern_lines(const catalogue::Calculator& calculator, std::span<const Reading> readings,
                         catalogue::ModernSwitches switches) {
  const std::vector<standards::NamedFigure> figures = calculator.modern.of(readings, switches);
  std::string text = "\nBy today's standards\n";
  for (const standards::NamedFigure& figure : figures) {
    std::string line(figure.column.label);
    if (line.size() < 44) line.resize(44, ' ');
    const std::string value = figure.figure.value ? standards::figure_text(figure.figure) : "-";
    line += std::string(value.size() < 9 ? 10 - value.size() : 1, ' ') + value;
    if (figure.figure.value && !figure.column.unit.empty()) line += " " + std::string(figure.column.unit);
    text += line + "\n";
  }
  const std::string notes = standards::notes_of(figures);
  if (!notes.empty()) text += "Notes: " + notes + "\n";
  return text;
}


// What the options make of a run: the readings they give, and how the records are read.
struct Settings {
  std::vector<std::optional<Constant>> given;  // per quantity
  Dialect dialect;
  RecordRunOptions run;
};

// The delimiter of -d: one character, or "\t" or "tab" for a tab.
std::optional<char> delimiter_of(const std::string& text) {
  if (text == "\\t" || text == "tab") return '\t';
  if (text.size() == 1) return text[0];
  return std::nullopt;
}

// Reads the options into settings; a usage error's message, or nothing.
std::optional<std::string> settings_of(const CalculatorArguments& arguments, Settings& settings) {
  const catalogue::Calculator& calculator = *arguments.calculator;
  if (!arguments.delimiter.empty() && arguments.tsv) return "give -d or -t, not both";
  if (!arguments.delimiter.empty()) {
    const std::optional<char> delimiter = delimiter_of(arguments.delimiter);
    if (!delimiter || *delimiter == '"' || *delimiter == '\n' || *delimiter == '\r') {
      return "-d " + command_line::quoted(arguments.delimiter) + ": a delimiter is one character other than a quote or a line end";
    }
    settings.dialect.delimiter = *delimiter;
  }
  if (arguments.tsv) settings.dialect.delimiter = '\t';
  if (arguments.decimal_comma) {
    if (settings.dialect.delimiter == ',') {
      return "--decimal-comma: numbers written 12,5 need another delimiter than the comma; give -d ';' or -t";
    }
    settings.run.decimal_mark = DecimalMark::Comma;
  }
  if (!arguments.comment.empty()) {
    if (arguments.comment.size() != 1) return "--comment " + command_line::quoted(arguments.comment) + ": a comment mark is one character";
    settings.dialect.comment = arguments.comment[0];
  }
  settings.run.progress = arguments.progress;
  settings.run.modern = arguments.modern;
  settings.run.header = !arguments.no_header;
  settings.run.missing_marks = arguments.missing_marks;
  settings.run.typed_syntax = arguments.typed_syntax;
  settings.run.prefix = arguments.prefix;
  settings.run.results_only = arguments.results_only;
  settings.run.keep = arguments.keep;
  settings.run.full_digits = arguments.full_digits;
  settings.run.max_record_size = arguments.max_record_size;
  if (arguments.crlf) settings.dialect.line_end = "\r\n";
  if (!arguments.keep.empty() && !arguments.results_only) return "--keep names the columns kept with --results-only";

  for (std::size_t s = 0; s < arguments.switches.size(); ++s) {
    settings.run.switches.emplace_back();
    if (arguments.switches[s].empty()) continue;
    const std::optional<std::optional<bool>> answer = switch_answer(arguments.switches[s]);
    if (!answer || !*answer) {
      return option_name(calculator.modern.switches[s]) + ": " + command_line::quoted(arguments.switches[s]) +
             " is neither yes nor no";
    }
    settings.run.switches.back() = *answer;
  }

  // The mapping: the file's pairs first, then each --column.
  if (!arguments.columns_file.empty()) {
    std::FILE* file = std::fopen(arguments.columns_file.c_str(), "rb");
    if (file == nullptr) return printable(arguments.columns_file) + ": cannot open: " + std::strerror(errno);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    std::fclose(file);
    ColumnMapping mapping = read_column_mapping(printable(arguments.columns_file), text);
    if (!mapping.problems.empty()) {
      std::string all;
      for (const std::string& problem : mapping.problems) all += (all.empty() ? "" : "\nskyreckon: ") + problem;
      return all;
    }
    settings.run.mapping = std::move(mapping.pairs);
  }
  for (const std::string& text : arguments.columns) {
    const ColumnPairParse parsed = parse_column_pair(text);
    if (const auto* problem = std::get_if<ColumnPairProblem>(&parsed)) return "--column " + command_line::quoted(text) + ": " + problem->message;
    settings.run.mapping.push_back(MappedColumn{std::get<ColumnPair>(parsed), 0, 1});
  }

  // The readings given as options, each read as a field would be.
  const OptionBinding binding = bind_options(calculator, arguments.values);
  if (!binding.problem.empty()) return binding.problem;
  settings.given.resize(calculator.quantities.size());
  for (std::size_t q = 0; q < calculator.quantities.size(); ++q) {
    if (!binding.given[q]) continue;
    const GivenOption& given = *binding.given[q];
    // An option is given to hold a reading: a missing one is no station constant.
    if (given.text.find_first_not_of(" \t") == std::string::npos) {
      return option_name(given.column) + ": no reading in " + command_line::quoted(given.text) +
             "; give one, or leave the option out to read it from the records";
    }
    const ReadingValue value =
        arguments.typed_syntax ? read_typed_reading(given.text, settings.run.decimal_mark)
                               : read_strict_reading(given.text, settings.run.decimal_mark);
    if (!value.value) return option_name(given.column) + ": " + value.problem;
    settings.given[q] = Constant{given, Reading{given.choice, *value.value}};
  }
  return std::nullopt;
}

bool every_reading_given(const Settings& settings) {
  return std::all_of(settings.given.begin(), settings.given.end(), [](const auto& given) { return given.has_value(); });
}

// Writes the text: 0, or 2 with a message when the output refuses it; a closed pipe ends the
// run quietly.
int write_output(const std::string& text, std::FILE* out) {
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (written && std::fflush(out) == 0) return 0;
  if (errno == EPIPE) return 0;
  std::fprintf(stderr, "skyreckon: cannot write the output: %s\n", std::strerror(errno));
  return 2;
}

// One reading from the options: the report as text.
int run_one_reading(const catalogue::Calculator& calculator, const Settings& settings, bool modern, std::FILE* out) {
  std::vector<Reading> readings(calculator.quantities.size());
  for (std::size_t q = 0; q < readings.size(); ++q) readings[q] = settings.given[q]->reading;
  TextReport report;
  if (const std::optional<EvaluationError> failed = evaluate(calculator, readings, report)) {
    std::string where;  // the refused option and its text
    if (failed->refused_quantity) {
      const GivenOption& given = settings.given[*failed->refused_quantity]->given;
      where = option_name(given.column) + " " + command_line::quoted(given.text) + ": ";
    }
    std::fprintf(stderr, "skyreckon: %s%s\n", where.c_str(), failed->message.c_str());
    return 1;
  }
  return write_output(modern ? report.text() + modern_lines(calculator, readings, settings.run.switches) : report.text(),
                      out);
}

// Hands every record on but the first: the header a run writes, when the output is to have none.
class WithoutHeader final : public RecordWriter {
 public:
  explicit WithoutHeader(RecordWriter& out) : out_(out) {}
  void field(std::string_view text) override {
    if (!first_) out_.field(text);
  }
  void end_record() override {
    if (!first_) out_.end_record();
    first_ = false;
  }
  void flush() override { out_.flush(); }

 private:
  RecordWriter& out_;
  bool first_ = true;
};

// One reading from the options as a header and one record: the options' columns, then the
// results. The record is the options' texts under their columns, run with the options as
// constants, so that a refused reading is named as the option it came from.
int run_one_record(const catalogue::Calculator& calculator, const Settings& settings, std::FILE* out) {
  // The record is written by the writer that writes the output, in the same dialect.
  char* written = nullptr;
  std::size_t size = 0;
  std::FILE* memory = open_memstream(&written, &size);
  if (memory == nullptr) return write_output("", out);
  {
    CsvWriter input(memory, settings.dialect);
    for (const std::optional<Constant>& given : settings.given) input.field(given->given.column);
    input.end_record();
    for (const std::optional<Constant>& given : settings.given) input.field(given->given.text);
    input.end_record();
  }
  std::fclose(memory);
  std::string text(written, size);
  std::free(written);
  std::FILE* in = fmemopen(text.data(), text.size(), "r");
  if (in == nullptr) return write_output("", out);
  RecordRunOptions options = settings.run;
  options.constants = settings.given;
  options.constants_in_records = true;
  options.mapping.clear();
  options.header = true;
  CsvWriter writer(out, settings.dialect);
  WithoutHeader records(writer);
  RecordWriter& to = settings.run.header ? static_cast<RecordWriter&>(writer) : records;
  const int status = run_record_stream(calculator, in, "the options", settings.dialect, options, to, stderr);
  std::fclose(in);
  return status;
}

// The options' names of a calculator or of the program, for a suggestion.
std::vector<std::string> option_names(const CLI::App& command) {
  std::vector<std::string> names;
  for (const CLI::Option* option : command.get_options()) {
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    for (const std::string& name : option->get_snames()) names.push_back("-" + name);
  }
  return names;
}

// "no option WORD", and the option it most likely means.
std::string no_option(std::string_view word, const CLI::App& command) {
  std::string message = "no option " + command_line::quoted(word);
  const std::vector<std::string> names = option_names(command);
  if (const auto close = suggestion(word.substr(0, word.find('=')), names)) message += "; did you mean " + std::string(*close) + "?";
  return message;
}

// The status of a run that printed help or the version: 2, with a message, when the output
// could not take it (a full disk), as GNU tools report it; a closed pipe ends it quietly. The
// printing flushes at its last line, so the cause is what errno holds from it: errno is 0
// before the printing starts.
template <typename Answer>
int written_or_failed(CLI::App& app, const Answer& answer) {
  errno = 0;
  const int status = app.exit(answer);
  std::cout.flush();
  const bool printed = std::cout.good();
  if (std::fflush(stdout) == 0 && printed) return status;
  if (errno == EPIPE) return status;
  std::fprintf(stderr, "skyreckon: cannot write the output: %s\n", std::strerror(errno != 0 ? errno : EIO));
  return 2;
}

int run_calculator(const CalculatorArguments& arguments) {
  const catalogue::Calculator& calculator = *arguments.calculator;
  if (const std::vector<std::string> extras = arguments.command->remaining(); !extras.empty()) {
    return usage_error(std::string(calculator.name) + ": " + no_option(extras.front(), *arguments.command));
  }
  // An option followed by another takes that one as its value: --temperature-f --wind-mph 5.
  const std::vector<std::string> names = option_names(*arguments.command);
  for (const CLI::Option* option : arguments.command->get_options()) {
    for (const std::string& value : option->results()) {
      if (std::find(names.begin(), names.end(), value.substr(0, value.find('='))) != names.end()) {
        return usage_error(option->get_name() + ": no value (" + command_line::quoted(value) +
                           " is an option); give the value after the option");
      }
    }
  }
  Settings settings;
  if (const std::optional<std::string> problem = settings_of(arguments, settings)) return usage_error(*problem);
  Output output;
  if (!arguments.output.empty()) {
    if (const std::optional<std::string> problem = output.open(arguments.output)) {
      std::fprintf(stderr, "skyreckon: %s\n", problem->c_str());
      return 2;
    }
  }
  if (every_reading_given(settings)) {
    if (!arguments.files.empty()) {
      return usage_error(std::string(calculator.name) +
                         ": every reading is given as an option, so the FILEs would give none; leave out an option "
                         "to read it from the records");
    }
    const int status = arguments.csv ? run_one_record(calculator, settings, output.stream())
                                     : run_one_reading(calculator, settings, arguments.modern, output.stream());
    return output.finish(status);
  }
  if (arguments.csv) return usage_error("--csv writes one reading from options; give every reading as an option");
  settings.run.constants = settings.given;
  std::vector<std::string> files = arguments.files;
  if (files.empty()) files.push_back("-");
  int status = 0;
  {
    CsvWriter writer(output.stream(), settings.dialect);
    status = run_records(calculator, files, settings.dialect, settings.run, writer, stderr);
  }
  // A stop signal: what was written is whole; a file not yet named is dropped; the signal ends the process.
  if (const int signal = stop_signal(); signal != 0) {
    output.finish(2);
    end_by_signal(signal);
  }
  return output.finish(status);
}

}  // namespace

int run_command_line(int argc, char** argv) {
  // A closed pipe (| head) shows up as a failed write, which ends the run quietly.
  std::signal(SIGPIPE, SIG_IGN);
  catch_stop_signals();

  CLI::App app{"Skyreckon: calculators for weather observers.\n"
               "With no arguments, the full-screen program in a terminal of at least 80 x 25.",
               "skyreckon"};
  app.set_version_flag("--version", std::string("skyreckon ") + SKYRECKON_VERSION);
  app.require_subcommand(0, 1);
  app.footer("Run 'skyreckon CALCULATOR --help' for a calculator's inputs and results.\n");
  app.formatter(std::make_shared<HelpFormatter>());
  app.get_formatter()->label("SUBCOMMAND", "CALCULATOR");
  std::vector<std::unique_ptr<CalculatorArguments>> all;
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    all.push_back(std::make_unique<CalculatorArguments>());
    add_calculator(app, *calculator, *all.back());
  }

  // A first word that is no option must name a calculator.
  if (const std::string_view first = argv[1]; !first.empty() && first[0] != '-' && catalogue::find_calculator(first) == nullptr) {
    std::string names;
    for (const catalogue::Calculator* calculator : catalogue::calculators()) names += " " + std::string(calculator->name);
    std::vector<std::string_view> known;
    for (const catalogue::Calculator* calculator : catalogue::calculators()) known.push_back(calculator->name);
    std::string message = "no calculator is named " + command_line::quoted(first) + "; the calculators are:" + names;
    if (const auto close = suggestion(first, known)) message += "; did you mean " + std::string(*close) + "?";
    return usage_error(message);
  }
  // An option before any calculator must be one of the program's own.
  if (const std::string_view first = argv[1]; first.size() > 1 && first[0] == '-') {
    const std::vector<std::string> names = option_names(app);
    if (std::find(names.begin(), names.end(), first.substr(0, first.find('='))) == names.end()) {
      return usage_error(no_option(first, app));
    }
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return written_or_failed(app, help);
  } catch (const CLI::CallForAllHelp& help) {
    return written_or_failed(app, help);
  } catch (const CLI::CallForVersion& version) {
    return written_or_failed(app, version);
  } catch (const CLI::ParseError& error) {
    std::string message = error.what();
    // CLI11 says "modern was given a disallowed flag override" of --modern=no.
    if (const std::size_t at = message.find(" was given a disallowed flag override"); at != std::string::npos) {
      message = "--" + message.substr(0, at) + ": a flag takes no value";
    }
    return usage_error(printable(message));
  }

  for (const auto& arguments : all) {
    if (arguments->command->parsed()) return run_calculator(*arguments);
  }
  return usage_error("no calculator named");
}

}  // namespace skyreckon::command_line
