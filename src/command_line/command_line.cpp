#include "command_line/command_line.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "command_line/csv_writer.h"
#include "command_line/evaluation.h"
#include "command_line/reading_binding.h"
#include "command_line/reading_text.h"
#include "command_line/record_run.h"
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

/// The options and files given to one calculator.
struct CalculatorArguments {
  const catalogue::Calculator* calculator = nullptr;
  CLI::App* command = nullptr;
  std::vector<std::vector<std::optional<std::string>>> values;  // per quantity, per unit
  std::vector<std::string> files;
  bool progress = false;
  bool modern = false;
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
      "\n\nWith no reading options, reads CSV from the FILEs in order, or from standard input, with a header row"
      "\nnaming the input columns (the option names with _ for -, e.g. temperature_f). Other columns pass"
      "\nthrough unchanged. An empty field is a missing reading. Exit status: 0 when every row has results,"
      "\n1 when any row has an error, 2 when the input cannot be used at all.\n";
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
  command->add_flag("--progress", arguments.progress, "Show progress on standard error while reading files");
  command->add_flag("--modern", arguments.modern,
                    "Add today's standard figures beside the historic ones (modern_ columns in CSV)");
  command->add_option("FILE", arguments.files, "CSV files to read in order; - is standard input")->type_name("");
  command->footer(results_footer(calculator));
}

// Today's figures after the report, a line each, and why any is missing.
std::string modern_lines(const catalogue::Calculator& calculator, std::span<const Reading> readings) {
  const std::vector<standards::NamedFigure> figures = calculator.modern.of(readings);
  std::string text = "\nBy today's standards\n";
  for (const standards::NamedFigure& figure : figures) {
    char line[160];
    const std::string label(figure.column.label);
    if (figure.figure.value && !figure.column.unit.empty()) {
      std::snprintf(line, sizeof line, "%-44s %9s %s\n", label.c_str(),
                    standards::figure_text(figure.figure).c_str(), std::string(figure.column.unit).c_str());
    } else {
      std::snprintf(line, sizeof line, "%-44s %9s\n", label.c_str(),
                    figure.figure.value ? standards::figure_text(figure.figure).c_str() : "-");
    }
    text += line;
  }
  const std::string notes = standards::notes_of(figures);
  if (!notes.empty()) text += "Not given: " + notes + "\n";
  return text;
}

// Writes the text to standard output: 0, or 2 with a message when the output refuses it; a
// closed pipe ends the run quietly.
int write_output(const std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (written && std::fflush(stdout) == 0) return 0;
  if (errno == EPIPE) return 0;
  std::fprintf(stderr, "skyreckon: cannot write the output: %s\n", std::strerror(errno));
  return 2;
}

// One reading from the options: the report as text on standard output.
int run_options(const CalculatorArguments& arguments) {
  const catalogue::Calculator& calculator = *arguments.calculator;
  // The options given, by their columns, in the order of the quantities and their units.
  std::vector<std::string_view> names;
  std::vector<const std::string*> texts;
  for (std::size_t q = 0; q < calculator.quantities.size(); ++q) {
    for (std::size_t u = 0; u < calculator.quantities[q].units.size(); ++u) {
      if (!arguments.values[q][u]) continue;
      names.push_back(calculator.quantities[q].units[u].column);
      texts.push_back(&*arguments.values[q][u]);
    }
  }
  std::vector<Real> values(names.size());
  const ReadingBinding binding =
      bind_readings(calculator, names, OptionNames{}, [&](std::size_t at) -> std::optional<std::string> {
        const ReadingValue value = read_reading(*texts[at]);
        if (!value.value) return value.problem;
        values[at] = *value.value;
        return std::nullopt;
      });
  if (!binding.problem.empty()) return usage_error(binding.problem);
  std::vector<Reading> readings(calculator.quantities.size());
  for (std::size_t q = 0; q < calculator.quantities.size(); ++q) {
    readings[q] = Reading{binding.choice[q], values[binding.name[q]]};
  }
  TextReport report;
  if (const std::optional<EvaluationError> failed = evaluate(calculator, readings, report)) {
    std::string where;  // the refused option and its text
    if (failed->refused_quantity) {
      const std::size_t at = binding.name[*failed->refused_quantity];
      where = option_name(names[at]) + " " + command_line::quoted(*texts[at]) + ": ";
    }
    std::fprintf(stderr, "skyreckon: %s%s\n", where.c_str(), failed->message.c_str());
    return 1;
  }
  return write_output(arguments.modern ? report.text() + modern_lines(calculator, readings) : report.text());
}

bool any_reading(const CalculatorArguments& arguments) {
  for (const auto& units : arguments.values) {
    for (const auto& value : units) {
      if (value) return true;
    }
  }
  return false;
}

}  // namespace

int run_command_line(int argc, char** argv) {
  // A closed pipe (| head) shows up as a failed write, which ends the run quietly.
  std::signal(SIGPIPE, SIG_IGN);

  CLI::App app{"Skyreckon: calculators for weather observers.\n"
               "With no arguments, the full-screen program in a terminal of at least 80 x 25.",
               "skyreckon"};
  app.set_version_flag("--version", std::string("skyreckon ") + SKYRECKON_VERSION);
  app.require_subcommand(0, 1);
  app.footer("Run 'skyreckon CALCULATOR --help' for a calculator's inputs and results.\n");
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
    return usage_error("no calculator is named " + quoted(first) + "; the calculators are:" + names);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return app.exit(version);
  } catch (const CLI::ParseError& error) {
    return usage_error(printable(error.what()));
  }

  for (const auto& arguments : all) {
    if (!arguments->command->parsed()) continue;
    if (any_reading(*arguments)) {
      if (!arguments->files.empty()) {
        return usage_error(std::string(arguments->calculator->name) +
                           ": give readings as options or as CSV files, not both");
      }
      return run_options(*arguments);
    }
    std::vector<std::string> files = arguments->files;
    if (files.empty()) files.push_back("-");
    const Dialect dialect;  // comma, double quote, line feed
    CsvWriter writer(stdout, dialect);
    return run_records(*arguments->calculator, files, dialect,
                       RecordRunOptions{arguments->progress, arguments->modern}, writer, stderr);
  }
  return usage_error("no calculator named");
}

}  // namespace skyreckon::command_line
