#include "command_line/record_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "command_line/csv_reader.h"
#include "command_line/evaluation.h"
#include "command_line/file_place.h"
#include "command_line/reading_binding.h"
#include "command_line/reading_text.h"
#include "command_line/stop_signals.h"
#include "command_line/suggestion.h"
#include "report/result_fields.h"
#include "standards/figure_text.h"

namespace skyreckon::command_line {
namespace {

/// The input cannot be used at all: the message names the file, line and column.
struct Unusable {
  std::string message;
};

// The size of a regular file, or -1.
long long size_of(std::FILE* stream) {
  struct stat status {};
  if (fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  return static_cast<long long>(status.st_size);
}

// What a record's fields made of its readings.
enum class Outcome { results, missing, error };

class Run {
 public:
  Run(const catalogue::Calculator& calculator, const Dialect& dialect, const RecordRunOptions& options, RecordWriter& out,
      std::FILE* err)
      : calculator_(calculator),
        modern_(calculator.modern),
        dialect_(dialect),
        options_(options),
        writer_(out),
        err_(err),
        results_(catalogue::result_columns(calculator), FieldDigits{options.full_digits, decimal_char()}) {
    for (const std::string_view column : results_.columns()) written_names_.push_back(options_.prefix + std::string(column));
    if (options_.modern) {
      for (const standards::Column& column : modern_.columns) written_names_.push_back(options_.prefix + std::string(column.name));
      written_names_.push_back(options_.prefix + std::string(calculator.modern_note_column));
    }
    written_names_.push_back(options_.prefix + std::string(calculator.error_column));
    written_.assign(written_names_.begin(), written_names_.end());
    readings_.resize(calculator.quantities.size());
  }

  void file(const std::string& path) {
    const bool standard_input = path == "-";
    const std::string name = standard_input ? "standard input" : printable(path);
    std::FILE* stream = standard_input ? stdin : std::fopen(path.c_str(), "rb");
    if (stream == nullptr) throw Unusable{name + ": cannot open: " + std::strerror(errno)};
    struct Closer {
      std::FILE* stream;
      bool owned;
      ~Closer() {
        if (owned) std::fclose(stream);
      }
    } closer{stream, !standard_input};
    if (standard_input && isatty(fileno(stream)) == 1) {
      std::fprintf(err_, "skyreckon: %s reads its records from the terminal: %s; end with Ctrl+D\n",
                   std::string(calculator_.name).c_str(),
                   options_.header ? "a header row first, then a record a line" : "a record a line");
    }
    stream_of(stream, name);
  }

  void stream_of(std::FILE* stream, const std::string& name) {  // `name` printable already
    try {
      records(stream, name);
    } catch (const RecordSyntaxError& syntax) {
      if (syntax.endless) {
        throw Unusable{place(name, syntax.line) + ": a record longer than " + std::to_string(options_.max_record_size) +
                       " bytes, and no line end after it within " + std::to_string(skip_limit()) +
                       " bytes more; give --max-record-size for longer records"};
      }
      throw Unusable{place(name, syntax.line, syntax.field - 1) +
                     ": a quoted field that is not closed before the end of the input"};
    } catch (const RecordReadFailure& failure) {
      throw Unusable{name + ": cannot read: " + std::strerror(failure.error)};
    } catch (const RecordMemoryFailure& failure) {
      throw Unusable{place(name, failure.line) + ": not enough memory for a record this long (up to " +
                     std::to_string(options_.max_record_size) + " bytes); give a smaller --max-record-size"};
    }
  }

  void finish() { writer_.flush(); }

  long records_with_errors() const { return errors_; }
  long records_with_missing_readings() const { return missing_; }
  long records_written() const { return written_count_; }
  /// The error column's name as written, with the prefix.
  const std::string& error_column() const { return written_names_.back(); }

 private:
  char decimal_char() const { return options_.decimal_mark == DecimalMark::Comma ? ',' : '.'; }

  // Where a message is about, and ": "; nothing for the record of the options, which has no
  // file or line of its own.
  std::string place_of(const std::string& name, long line) const {
    return options_.constants_in_records ? std::string() : place(name, line) + ": ";
  }

  // How far past a record too long the reader looks for its line end.
  std::size_t skip_limit() const { return std::max<std::size_t>(options_.max_record_size, std::size_t{64} << 20); }

  // Why a header that could not be read as written makes the input unusable.
  std::string header_problem(const Record& record, const std::string& name) const {
    if (record.problem == RecordProblem::too_long) {
      return place(name, record.line) + ": a header longer than " + std::to_string(options_.max_record_size) +
             " bytes; give --max-record-size for longer records";
    }
    return place(name, record.line, record.problem_field) +
           ": a quote inside an unquoted field of the header; quote the whole field, doubling its quotes";
  }

  // Why a record that could not be read as written has no results.
  std::string record_problem(const Record& record, const std::string& name) const {
    if (record.problem == RecordProblem::too_long) {
      return place(name, record.line) + ": a record longer than " + std::to_string(options_.max_record_size) +
             " bytes, skipped to its line end; give --max-record-size for longer records";
    }
    return place(name, record.line, record.problem_field) +
           ": a quote inside an unquoted field; the fields are read with the quote as a plain character";
  }

  void records(std::FILE* stream, const std::string& name) {
    // Whatever has been worked out goes out before the run waits for more input.
    CsvReader reader(stream, dialect_, [this] { writer_.flush(); },
                     RecordLimits{options_.max_record_size, skip_limit()});
    const long long size = options_.progress ? size_of(stream) : -1;
    Record record;
    if (!reader.next(record)) {
      if (options_.header) throw Unusable{name + ": no header row"};
      return;
    }
    bool first_is_data = !options_.header;
    if (options_.header && record.problem != RecordProblem::none) throw Unusable{header_problem(record, name)};
    if (!header_) {
      begin(record, name);
    } else if (options_.header && record.fields != *header_) {
      throw Unusable{place(name, record.line) + ": the header differs from that of the first file"};
    }
    const auto started = std::chrono::steady_clock::now();
    auto last_shown = started;
    const long before = written_count_;
    for (;;) {
      if (first_is_data) {
        first_is_data = false;
      } else if (stop_signal() != 0 || !reader.next(record)) {
        break;
      }
      write(record, name);
      if (options_.progress) {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_shown >= std::chrono::milliseconds(200)) {
          last_shown = now;
          show_progress(name, written_count_ - before, now - started, size > 0 ? reader.bytes_read() * 100 / size : -1);
        }
      }
    }
    if (options_.progress) {
      show_progress(name, written_count_ - before, std::chrono::steady_clock::now() - started, size >= 0 ? 100 : -1);
      std::fputc('\n', err_);
    }
  }

  // Records a second and, for a file of known size, how far and how long to go.
  void show_progress(const std::string& name, long records, std::chrono::steady_clock::duration spent, long long percent) {
    const double seconds = std::chrono::duration<double>(spent).count();
    const double rate = seconds > 0 ? static_cast<double>(records) / seconds : 0;
    if (percent >= 0) {
      const double left = percent > 0 ? seconds * static_cast<double>(100 - percent) / static_cast<double>(percent) : 0;
      std::fprintf(err_, "\rskyreckon: %s: %3lld%%, %.0f records/s, %.0f s left ", name.c_str(), percent, rate, left);
    } else {
      std::fprintf(err_, "\rskyreckon: %s: %ld records, %.0f records/s ", name.c_str(), records, rate);
    }
    std::fflush(err_);
  }

  // The first header (or, without one, the first record's width): where the readings stand,
  // and the output's header row.
  void begin(const Record& record, const std::string& name) {
    std::vector<std::string_view> names(record.fields.begin(), record.fields.end());
    header_ = record.fields;
    if (!options_.header) {
      // Without a header the columns have no names: messages call them by position.
      for (std::size_t at = 0; at < header_->size(); ++at) (*header_)[at] = "column " + std::to_string(at + 1);
    }
    const HeaderBinding binding = bind_header(
        calculator_, names,
        HeaderRequest{name, record.line, options_.header, options_.mapping,
                      options_.constants_in_records ? std::span<const std::optional<GivenOption>>{} : constants_view(),
                      written_, options_.prefix});
    std::vector<std::string> problems = binding.problems;
    kept_ = kept_columns(names, name, record.line, problems);
    if (!problems.empty()) {
      std::string all;
      for (const std::string& problem : problems) all += (all.empty() ? "" : "\nskyreckon: ") + problem;
      throw Unusable{all};
    }
    binding_ = binding;
    // The switches of today's figures, by their columns, unless an option answers them.
    switch_columns_.assign(modern_.switches.size(), std::nullopt);
    for (std::size_t s = 0; s < modern_.switches.size() && options_.header; ++s) {
      if (s < options_.switches.size() && options_.switches[s]) continue;
      const auto found = std::find(names.begin(), names.end(), modern_.switches[s]);
      if (found != names.end()) switch_columns_[s] = static_cast<std::size_t>(found - names.begin());
    }
    if (options_.header) {
      for (const std::size_t at : kept_) writer_.field(record.fields[at]);
      for (const std::string_view column : written_) writer_.field(column);
      writer_.end_record();
    }
  }

  std::span<const std::optional<GivenOption>> constants_view() {
    given_constants_.clear();
    for (const std::optional<Constant>& constant : options_.constants) {
      given_constants_.push_back(constant ? std::optional<GivenOption>(constant->given) : std::nullopt);
    }
    return given_constants_;
  }

  // The input columns that go out: all, or only those kept; a kept column the input lacks is a
  // problem.
  std::vector<std::size_t> kept_columns(std::span<const std::string_view> names, const std::string& file, long line,
                                        std::vector<std::string>& problems) {
    std::vector<std::size_t> kept;
    if (!options_.results_only) {
      for (std::size_t at = 0; at < names.size(); ++at) kept.push_back(at);
      return kept;
    }
    for (const std::string& wanted : options_.keep) {
      std::optional<std::size_t> found;
      if (options_.header) {
        // Names compare without the blanks around them, as the header binds them.
        const auto it = std::find_if(names.begin(), names.end(),
                                     [&](std::string_view name) { return without_blanks(name) == without_blanks(wanted); });
        if (it != names.end()) found = static_cast<std::size_t>(it - names.begin());
      } else {
        std::size_t position = 0;
        const auto [end, error] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), position);
        if (error == std::errc{} && end == wanted.data() + wanted.size() && position >= 1 && position <= names.size()) {
          found = position - 1;
        }
      }
      if (!found) {
        std::string text = place_of(file, line) + "--keep " + quoted(wanted) + ": the input has no such column";
        if (options_.header) {
          if (const auto close = suggestion(wanted, names)) text += "; did you mean " + quoted(*close) + "?";
        }
        problems.push_back(std::move(text));
        continue;
      }
      kept.push_back(*found);
    }
    return kept;
  }

  void write(const Record& record, const std::string& name) {
    const std::size_t width = header_->size();
    results_.clear();
    std::string note;
    Outcome outcome = Outcome::results;
    if (record.problem != RecordProblem::none) {
      note = record_problem(record, name);
      outcome = Outcome::error;
    } else if (record.fields.size() != width) {
      const std::size_t count = record.fields.size();
      // Without a header, the first record sets the width.
      note = place(name, record.line) + ": " + std::to_string(count) + (count == 1 ? " field" : " fields") +
             (options_.header ? " where the header has " : " where the first record has ") + std::to_string(width);
      if (record.fields.size() > width) {
        note += "; the fields beyond:";
        for (std::size_t at = width; at < record.fields.size(); ++at) {
          note += ' ';
          note += quoted(record.fields[at]);
        }
      }
      outcome = Outcome::error;
    } else {
      outcome = evaluate_record(record, name, note);
    }
    if (outcome != Outcome::results) results_.clear();  // a fault may come after some rows of the report
    if (outcome == Outcome::error) ++errors_;
    if (outcome == Outcome::missing) ++missing_;
    for (const std::size_t at : kept_) writer_.field(at < record.fields.size() ? record.fields[at] : "");
    for (const std::string& field : results_.fields()) writer_.field(field);
    if (options_.modern) write_modern(outcome == Outcome::results);
    writer_.field(note);
    writer_.end_record();
    ++written_count_;
  }

  // Today's figures and their note; all empty beside an error or a missing reading.
  void write_modern(bool computed) {
    if (!computed) {
      for (std::size_t at = 0; at <= modern_.columns.size(); ++at) writer_.field("");
      return;
    }
    const std::vector<standards::NamedFigure> figures = modern_.of(readings_, switches_);
    for (const standards::NamedFigure& figure : figures) {
      std::string text = standards::figure_text(figure.figure);
      if (decimal_char() != '.') std::replace(text.begin(), text.end(), '.', decimal_char());
      writer_.field(text);
    }
    writer_.field(standards::notes_of(figures));
  }

  bool is_missing(std::string_view field) const {
    const std::string_view text = without_blanks(field);
    if (text.empty()) return true;
    return std::find(options_.missing_marks.begin(), options_.missing_marks.end(), text) != options_.missing_marks.end();
  }

  Outcome evaluate_record(const Record& record, const std::string& name, std::string& note) {
    std::string missing;
    for (std::size_t q = 0; q < readings_.size(); ++q) {
      if (q < options_.constants.size() && options_.constants[q]) {
        readings_[q] = options_.constants[q]->reading;
        continue;
      }
      const std::size_t at = *binding_.column[q];
      const std::string& field = record.fields[at];
      if (is_missing(field)) {
        missing += (missing.empty() ? "" : ", ") + printable((*header_)[at]);
        continue;
      }
      const ReadingValue value =
          options_.typed_syntax ? read_typed_reading(field, options_.decimal_mark)
                                : read_strict_reading(field, options_.decimal_mark);
      if (!value.value) {
        note = place(name, record.line, at) + ": " + printable((*header_)[at]) + ": " + value.problem;
        return Outcome::error;
      }
      readings_[q] = Reading{binding_.choice[q], *value.value};
    }
    if (options_.modern && !modern_.switches.empty()) {
      switches_.assign(modern_.switches.size(), std::nullopt);
      for (std::size_t s = 0; s < modern_.switches.size(); ++s) {
        if (s < options_.switches.size() && options_.switches[s]) {
          switches_[s] = options_.switches[s];
        } else if (switch_columns_[s]) {
          const std::size_t at = *switch_columns_[s];
          const std::optional<std::optional<bool>> answer = switch_answer(record.fields[at]);
          if (!answer) {
            note = place(name, record.line, at) + ": " + printable((*header_)[at]) + ": " + quoted(record.fields[at]) +
                   " is neither yes nor no";
            return Outcome::error;
          }
          switches_[s] = *answer;
        }
      }
    }
    if (!missing.empty()) {
      note = "missing reading: " + missing;
      return Outcome::missing;
    }
    const std::optional<EvaluationError> failed = evaluate(calculator_, readings_, results_);
    if (!failed) return Outcome::results;
    if (!failed->refused_quantity) {
      note = place_of(name, record.line) + failed->message;
    } else if (const std::size_t q = *failed->refused_quantity; q < options_.constants.size() && options_.constants[q]) {
      const GivenOption& given = options_.constants[q]->given;
      note = option_name(given.column) + " " + quoted(given.text) + ": " + failed->message;
    } else {
      const std::size_t at = *binding_.column[q];
      note = place(name, record.line, at) + ": " + printable((*header_)[at]) + " " + quoted(record.fields[at]) + ": " +
             failed->message;
    }
    return Outcome::error;
  }

  const catalogue::Calculator& calculator_;
  const catalogue::ModernFigures& modern_;
  Dialect dialect_;
  const RecordRunOptions& options_;
  RecordWriter& writer_;
  std::FILE* err_;
  ResultFields results_;
  std::vector<std::string> written_names_;
  std::vector<std::string_view> written_;  // the columns the run adds, after the input's
  std::vector<std::optional<GivenOption>> given_constants_;
  std::optional<std::vector<std::string>> header_;
  HeaderBinding binding_;  // where each quantity's readings stand in the records
  std::vector<std::size_t> kept_;
  std::vector<std::optional<std::size_t>> switch_columns_;  // per switch of today's figures
  std::vector<std::optional<bool>> switches_;               // their answers for the record
  std::vector<Reading> readings_;
  long errors_ = 0;
  long missing_ = 0;
  long written_count_ = 0;
};

// The summary on standard error: how many records miss a reading and how many have an error.
void summarise(const Run& run, std::FILE* err) {
  const long errors = run.records_with_errors();
  const long missing = run.records_with_missing_readings();
  if (errors == 0 && missing == 0) return;
  std::string text = std::to_string(missing > 0 ? missing : errors) + " of " + std::to_string(run.records_written()) +
                     " records ";
  if (missing > 0) {
    text += missing == 1 ? "has a missing reading" : "have a missing reading";
    if (errors > 0) text += "; " + std::to_string(errors) + (errors == 1 ? " has an error" : " have an error");
  } else {
    text += errors == 1 ? "has an error" : "have an error";
  }
  if (errors > 0) text += "; see the " + run.error_column() + " column";
  std::fprintf(err, "skyreckon: %s\n", text.c_str());
}

template <typename Feed>
int run_with(const catalogue::Calculator& calculator, const Dialect& dialect, const RecordRunOptions& options,
             RecordWriter& out, std::FILE* err, Feed&& feed) {
  Run run(calculator, dialect, options, out, err);
  try {
    feed(run);
    run.finish();
  } catch (const Unusable& unusable) {
    try {
      run.finish();  // what was written stays written
    } catch (const RecordWriteFailure&) {
    }
    std::fprintf(err, "skyreckon: %s\n", unusable.message.c_str());
    return 2;
  } catch (const RecordWriteFailure& failure) {
    if (failure.error == EPIPE) return run.records_with_errors() > 0 ? 1 : 0;  // | head
    std::fprintf(err, "skyreckon: cannot write the output: %s\n", std::strerror(failure.error));
    return 2;
  }
  summarise(run, err);
  return run.records_with_errors() > 0 ? 1 : 0;
}

}  // namespace

std::optional<std::optional<bool>> switch_answer(std::string_view text) {
  const std::string_view answer = without_blanks(text);
  const auto is = [&](std::string_view word) {
    return answer.size() == word.size() &&
           std::equal(answer.begin(), answer.end(), word.begin(), [](char a, char b) { return (a | 0x20) == b; });
  };
  std::optional<std::optional<bool>> result;
  if (answer.empty()) {
    result.emplace();
  } else if (is("yes") || is("no")) {
    result.emplace(is("yes"));
  }
  return result;
}

int run_records(const catalogue::Calculator& calculator, std::span<const std::string> files, const Dialect& dialect,
                const RecordRunOptions& options, RecordWriter& out, std::FILE* err) {
  return run_with(calculator, dialect, options, out, err, [&](Run& run) {
    for (const std::string& file : files) run.file(file);
  });
}

int run_record_stream(const catalogue::Calculator& calculator, std::FILE* in, const std::string& name,
                      const Dialect& dialect, const RecordRunOptions& options, RecordWriter& out, std::FILE* err) {
  return run_with(calculator, dialect, options, out, err, [&](Run& run) { run.stream_of(in, name); });
}

}  // namespace skyreckon::command_line
