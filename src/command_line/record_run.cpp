#include "command_line/record_run.h"

#include <sys/stat.h>

#include <cerrno>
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
        results_(catalogue::result_columns(calculator)) {
    added_ = results_.columns();
    if (options_.modern) {
      for (const standards::Column& column : modern_.columns) added_.push_back(column.name);
      added_.push_back(calculator.modern_note_column);
    }
    added_.push_back(calculator.error_column);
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
    stream_of(stream, name);
  }

  void stream_of(std::FILE* stream, const std::string& name) {  // `name` printable already
    try {
      records(stream, name);
    } catch (const RecordSyntaxError& syntax) {
      throw Unusable{place(name, syntax.line, syntax.field - 1) +
                     ": broken quoting (a quote inside an unquoted field, or a quoted field not closed); "
                     "the rest of the file cannot be read"};
    } catch (const RecordReadFailure& failure) {
      throw Unusable{name + ": cannot read: " + std::strerror(failure.error)};
    }
  }

  void finish() { writer_.flush(); }

  long records_with_errors() const { return errors_; }
  long records_written() const { return written_; }

 private:
  void records(std::FILE* stream, const std::string& name) {
    // Whatever has been worked out goes out before the run waits for more input.
    CsvReader reader(stream, dialect_, [this] { writer_.flush(); });
    const long long size = options_.progress ? size_of(stream) : -1;
    Record record;
    if (!reader.next(record)) throw Unusable{name + ": no header row"};
    if (!header_) {
      const std::vector<std::string_view> names(record.fields.begin(), record.fields.end());
      binding_ = bind_readings(calculator_, names, HeaderNames{name, record.line, added_});
      if (!binding_.problem.empty()) throw Unusable{binding_.problem};
      header_ = record.fields;
      for (const std::string& field : record.fields) writer_.field(field);
      for (const std::string_view column : added_) writer_.field(column);
      writer_.end_record();
    } else if (record.fields != *header_) {
      throw Unusable{place(name, record.line) + ": the header differs from that of the first file"};
    }
    auto last_shown = std::chrono::steady_clock::now();
    while (reader.next(record)) {
      write(record, name);
      if (size > 0) {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_shown >= std::chrono::milliseconds(200)) {
          last_shown = now;
          std::fprintf(err_, "\rskyreckon: %s: %3lld%%", name.c_str(), reader.bytes_read() * 100 / size);
          std::fflush(err_);
        }
      }
    }
    if (size >= 0) std::fprintf(err_, "\rskyreckon: %s: 100%%\n", name.c_str());
  }

  void write(const Record& record, const std::string& name) {
    const std::size_t width = header_->size();
    results_.clear();
    std::string error;
    if (record.fields.size() != width) {
      const std::size_t count = record.fields.size();
      error = place(name, record.line) + ": " + std::to_string(count) + (count == 1 ? " field" : " fields") +
              " where the header has " + std::to_string(width);
      if (record.fields.size() > width) {
        error += "; the fields beyond:";
        for (std::size_t at = width; at < record.fields.size(); ++at) {
          error += ' ';
          error += quoted(record.fields[at]);
        }
      }
    } else {
      error = evaluate_record(record, name);
    }
    if (!error.empty()) {
      results_.clear();  // a fault may come after some rows of the report
      ++errors_;
    }
    for (std::size_t at = 0; at < width; ++at) writer_.field(at < record.fields.size() ? record.fields[at] : "");
    for (const std::string& field : results_.fields()) writer_.field(field);
    if (options_.modern) write_modern(error.empty());
    writer_.field(error);
    writer_.end_record();
    ++written_;
  }

  // Today's figures and their note; all empty beside an error.
  void write_modern(bool computed) {
    if (!computed) {
      for (std::size_t at = 0; at <= modern_.columns.size(); ++at) writer_.field("");
      return;
    }
    const std::vector<standards::NamedFigure> figures = modern_.of(readings_);
    for (const standards::NamedFigure& figure : figures) writer_.field(standards::figure_text(figure.figure));
    writer_.field(standards::notes_of(figures));
  }

  std::string evaluate_record(const Record& record, const std::string& name) {
    for (std::size_t q = 0; q < readings_.size(); ++q) {
      const std::size_t at = binding_.name[q];
      const ReadingValue value = read_reading(record.fields[at]);
      if (!value.value) return place(name, record.line, at) + ": " + (*header_)[at] + ": " + value.problem;
      readings_[q] = Reading{binding_.choice[q], *value.value};
    }
    const std::optional<EvaluationError> failed = evaluate(calculator_, readings_, results_);
    if (!failed) return {};
    if (!failed->refused_quantity) return place(name, record.line) + ": " + failed->message;
    const std::size_t at = binding_.name[*failed->refused_quantity];
    return place(name, record.line, at) + ": " + (*header_)[at] + " " + quoted(record.fields[at]) + ": " + failed->message;
  }

  const catalogue::Calculator& calculator_;
  const catalogue::ModernFigures& modern_;
  Dialect dialect_;
  RecordRunOptions options_;
  RecordWriter& writer_;
  std::FILE* err_;
  ResultFields results_;
  std::vector<std::string_view> added_;
  std::optional<std::vector<std::string>> header_;
  ReadingBinding binding_;  // where each quantity's readings stand in the records
  std::vector<Reading> readings_;
  long errors_ = 0;
  long written_ = 0;
};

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
  if (run.records_with_errors() > 0) {
    std::fprintf(err, "skyreckon: %ld of %ld records %s an error; see the error column\n", run.records_with_errors(),
                 run.records_written(), run.records_with_errors() == 1 ? "has" : "have");
    return 1;
  }
  return 0;
}

}  // namespace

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
