#include "python/element_run.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>
#include <thread>

#include "calculators/common/reading_answers.h"
#include "core/fault_message.h"
#include "core/program_stop.h"
#include "core/real_arithmetic.h"
#include "report/result_fields.h"
#include "standards/figure_text.h"

namespace skyreckon::python {

std::optional<Real> screen_real(double value) {
  // The screen's reader rounds the decimal to the nearest double and that once more to a Real;
  // a float64 given here is that double already.
  const std::optional<Real> narrowed = nearest_real(value);
  if (!narrowed) return std::nullopt;
  return *narrowed == 0 ? Real{0} : *narrowed;  // "-0" reads as 0 on the screen
}

std::string repr_text(double value) {
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (std::isnan(value)) return "nan";
  // The shortest digits, d.ddde+XX, laid out as Python does: fixed from 1e-4 up to below
  // 1e16 (with ".0" for a whole number), else with an exponent of at least two digits.
  char scientific[40];
  const char* end = std::to_chars(std::begin(scientific), std::end(scientific), value, std::chars_format::scientific).ptr;
  const std::string_view text(scientific, static_cast<std::size_t>(end - scientific));
  const std::size_t e = text.find('e');
  const bool negative = text.front() == '-';
  std::string digits;
  for (const char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  const int point = exponent + 1;  // the value is 0.digits x 10^point
  std::string out = negative ? "-" : "";
  if (point > -4 && point <= 16) {
    if (point <= 0) {
      out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
      out += digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0') + ".0";
    } else {
      out += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  const int shown = point - 1;
  out += shown < 0 ? "e-" : "e+";
  const std::string magnitude = std::to_string(shown < 0 ? -shown : shown);
  return out + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

std::vector<ResultKind> result_kinds(const catalogue::Calculator& calculator) {
  std::vector<ResultKind> kinds;
  for (const std::string_view column : catalogue::result_columns(calculator)) {
    const bool other = std::find(calculator.report.other_columns.begin(), calculator.report.other_columns.end(),
                                 column) != calculator.report.other_columns.end();
    kinds.push_back(other ? ResultKind::text : ResultKind::number);
  }
  return kinds;
}

namespace {

constexpr float no_number = std::numeric_limits<float>::quiet_NaN();
constexpr double no_figure = std::numeric_limits<double>::quiet_NaN();

// The place of each result column by name.
class ColumnPlaces {
 public:
  explicit ColumnPlaces(std::vector<std::string_view> columns) : columns_(std::move(columns)) {}

  std::size_t operator()(std::string_view column) const {
    const auto found = std::find(columns_.begin(), columns_.end(), column);
    if (found == columns_.end()) throw std::logic_error("a report column without a place among the results");
    return static_cast<std::size_t>(found - columns_.begin());
  }

  const std::vector<std::string_view>& columns() const { return columns_; }

 private:
  std::vector<std::string_view> columns_;
};

// A report taken down as the values it is given, into one element's slots.
class ElementValues final : public ReportLines {
 public:
  ElementValues(const ColumnPlaces& places, ElementOutputs& outputs) : places_(places), outputs_(outputs) {}

  void at(std::size_t element) { element_ = element; }

  void begin_page() override {}
  void text(std::string_view) override {}
  void row(const ReportRow& row, std::initializer_list<Real> values) override {
    const std::vector<std::size_t>& places = places_of(row);
    std::size_t at = 0;
    for (const Real value : values) {
      if (at >= places.size()) break;
      outputs_.numbers[places[at]][element_] = value;
      ++at;
    }
  }
  void flag(std::string_view column, std::string_view, bool raised) override {
    outputs_.texts[places_(column)][element_] = raised ? "yes" : "no";
  }
  void verdict(std::string_view column, std::string_view line, std::string_view class_column,
               std::string_view category) override {
    outputs_.texts[places_(column)][element_] = line;
    outputs_.texts[places_(class_column)][element_] = category;
  }

 private:
  // A row's columns, looked up once: a run writes the same few rows for every element.
  const std::vector<std::size_t>& places_of(const ReportRow& row) {
    for (const auto& [known, places] : rows_) {
      if (known == &row) return places;
    }
    std::vector<std::size_t> places;
    for (const std::string_view column : row.columns) {
      if (column.empty()) break;
      places.push_back(places_(column));
    }
    rows_.emplace_back(&row, std::move(places));
    return rows_.back().second;
  }

  const ColumnPlaces& places_;
  ElementOutputs& outputs_;
  std::size_t element_ = 0;
  std::vector<std::pair<const ReportRow*, std::vector<std::size_t>>> rows_;
};

// One thread's share of the elements.
class Share {
 public:
  Share(const catalogue::Calculator& calculator, const std::vector<ReadingColumn>& columns,
        const std::vector<SwitchColumn>& switches, const ColumnPlaces& places, ElementOutputs& outputs)
      : calculator_(calculator),
        columns_(columns),
        switch_columns_(switches),
        switches_(switches.size()),
        outputs_(outputs),
        values_(places, outputs),
        fields_(places.columns()),
        readings_(columns.size()) {}

  void run(std::size_t begin, std::size_t end) {
    // Every slot starts empty, filled here by the thread that writes it: a report may leave
    // out a row.
    if (!outputs_.digits) {
      for (float* numbers : outputs_.numbers) {
        if (numbers != nullptr) std::fill(numbers + begin, numbers + end, no_number);
      }
    }
    for (double* figures : outputs_.modern_numbers) std::fill(figures + begin, figures + end, no_figure);
    if (outputs_.error_slots != nullptr) std::fill(outputs_.error_slots + begin, outputs_.error_slots + end, outputs_.no_error);
    for (std::size_t element = begin; element < end; ++element) one(element);
  }

  std::vector<std::pair<std::size_t, std::string>> notes;
  std::vector<std::pair<std::size_t, std::string>> errors;

 private:
  void one(std::size_t element) {
    std::optional<std::string> error = readings_of(element);
    if (!error) error = evaluate(element);
    if (error) {
      clear(element);
      errors.emplace_back(element, std::move(*error));
      return;
    }
    if (outputs_.modern) modern(element);
  }

  // The element's readings, or why it has none: an unreadable value first, as the command line
  // reads a record, then every missing one.
  std::optional<std::string> readings_of(std::size_t element) {
    std::string missing;
    const auto offset = static_cast<std::ptrdiff_t>(element);
    for (std::size_t q = 0; q < columns_.size(); ++q) {
      const ReadingColumn& column = columns_[q];
      if (column.problems != nullptr) {
        if (const std::int32_t problem = column.problems[offset * column.problem_stride]; problem != 0) {
          return column.name + ": " + column.problem_texts[static_cast<std::size_t>(problem - 1)];
        }
      }
      const double value = column.values[offset * column.stride];
      if (std::isnan(value)) {
        missing += (missing.empty() ? "" : ", ") + column.name;
        continue;
      }
      const std::optional<Real> real = screen_real(value);
      if (!real) return column.name + ": \"" + repr_text(value) + "\" is too large for a reading (Overflow)";
      readings_[q] = Reading{column.choice, *real};
    }
    // A switch that is neither yes nor no is an error even beside a missing reading.
    if (outputs_.modern) {
      const auto offset_of = static_cast<std::ptrdiff_t>(element);
      for (std::size_t s = 0; s < switch_columns_.size(); ++s) {
        const SwitchColumn& column = switch_columns_[s];
        const std::int32_t answer = column.values[offset_of * column.stride];
        if (answer >= 2) return column.name + ": " + column.problem_texts[static_cast<std::size_t>(answer - 2)];
        switches_[s] = answer < 0 ? std::nullopt : std::optional<bool>(answer == 1);
      }
    }
    if (!missing.empty()) return "missing reading: " + missing;
    return std::nullopt;
  }

  // Runs the calculator into the element's slots; why it gave no report, or nothing.
  std::optional<std::string> evaluate(std::size_t element) {
    ReportLines* out = &values_;
    if (outputs_.digits) {
      fields_.clear();
      out = &fields_;
    } else {
      values_.at(element);
    }
    StepTracker steps;
    try {
      if (const std::optional<Refusal> refusal = run_on_readings(calculator_.run, readings_, steps, *out)) {
        const ReadingColumn& column = columns_[refusal->quantity];
        const double given = column.values[static_cast<std::ptrdiff_t>(element) * column.stride];
        return column.name + " \"" + repr_text(given) + "\": " + std::string(refusal->rule);
      }
    } catch (const ProgramStop& stop) {
      // Without a screen no break can be asked for: every stop is a fault.
      std::string message = fault_message(stop.code(), steps.location());
      while (!message.empty() && message.back() == ' ') message.pop_back();  // the module name's padding
      return message;
    }
    if (outputs_.digits) {
      for (std::size_t at = 0; at < fields_.fields().size(); ++at) outputs_.texts[at][element] = fields_.fields()[at];
    }
    return std::nullopt;
  }

  // A fault may come after some rows of the report: none of them stays.
  void clear(std::size_t element) {
    for (std::size_t at = 0; at < outputs_.kinds.size(); ++at) {
      if (!outputs_.digits && outputs_.kinds[at] == ResultKind::number) {
        outputs_.numbers[at][element] = no_number;
      } else {
        outputs_.texts[at][element].clear();
      }
    }
    if (!outputs_.modern) return;
    for (double* figures : outputs_.modern_numbers) figures[element] = no_figure;
    for (std::vector<std::string>& texts : outputs_.modern_texts) texts[element].clear();
  }

  void modern(std::size_t element) {
    const std::vector<standards::NamedFigure> figures = calculator_.modern.of(readings_, switches_);
    for (std::size_t at = 0; at < figures.size(); ++at) {
      const standards::Figure& figure = figures[at].figure;
      if (outputs_.digits) {
        outputs_.modern_texts[at][element] = standards::figure_text(figure);
      } else {
        outputs_.modern_numbers[at][element] = figure.value ? static_cast<double>(*figure.value) : no_figure;
      }
    }
    if (std::string note = standards::notes_of(figures); !note.empty()) notes.emplace_back(element, std::move(note));
  }

  const catalogue::Calculator& calculator_;
  const std::vector<ReadingColumn>& columns_;
  const std::vector<SwitchColumn>& switch_columns_;
  std::vector<std::optional<bool>> switches_;  // the element's, one per switch of today's figures
  ElementOutputs& outputs_;
  ElementValues values_;
  ResultFields fields_;
  std::vector<Reading> readings_;
};

// Elements are handed to the threads in runs of this many: enough to make the hand-over cheap,
// few enough that a thread slowed by other work on the machine holds up no one for long.
constexpr std::size_t run_length = 4096;

}  // namespace

void run_elements(const catalogue::Calculator& calculator, const std::vector<ReadingColumn>& columns,
                  const std::vector<SwitchColumn>& switches, std::size_t count, ElementOutputs& outputs, unsigned threads) {
  const ColumnPlaces places(catalogue::result_columns(calculator));
  const std::size_t runs = (count + run_length - 1) / run_length;
  const std::size_t parts = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(1, runs));
  std::vector<Share> shares;
  shares.reserve(parts);
  for (std::size_t part = 0; part < parts; ++part) shares.emplace_back(calculator, columns, switches, places, outputs);
  std::atomic<std::size_t> next_run{0};
  const auto work = [&](Share& share) {
    for (std::size_t run = next_run++; run < runs; run = next_run++) {
      share.run(run * run_length, std::min(count, (run + 1) * run_length));
    }
  };

  if (parts == 1) {
    work(shares[0]);
  } else {
    std::vector<std::exception_ptr> failures(parts);
    std::vector<std::thread> workers;
    workers.reserve(parts);
    for (std::size_t part = 0; part < parts; ++part) {
      workers.emplace_back([&, part] {
        try {
          work(shares[part]);
        } catch (...) {
          failures[part] = std::current_exception();
          next_run = runs;  // the others stop too
        }
      });
    }
    for (std::thread& worker : workers) worker.join();
    for (const std::exception_ptr& failure : failures) {
      if (failure) std::rethrow_exception(failure);
    }
  }
  for (Share& share : shares) {
    std::move(share.notes.begin(), share.notes.end(), std::back_inserter(outputs.notes));
    std::move(share.errors.begin(), share.errors.end(), std::back_inserter(outputs.errors));
  }
  const auto by_element = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::sort(outputs.notes.begin(), outputs.notes.end(), by_element);
  std::sort(outputs.errors.begin(), outputs.errors.end(), by_element);
}

}  // namespace skyreckon::python
