#include "command_line/csv_reader.h"

#include <csv.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "command_line/stop_signals.h"

namespace skyreckon::command_line {

namespace {

// How much of a line libcsv is given at once: between two pieces its buffer is set to grow by
// as much as it holds, so that a long field costs time in its length, not in its square.
constexpr std::size_t feed_piece = std::size_t{1} << 16;

// A line without its line end.
std::string_view without_line_end(std::string_view line) {
  if (line.ends_with("\r\n")) return line.substr(0, line.size() - 2);
  if (line.ends_with('\n') || line.ends_with('\r')) return line.substr(0, line.size() - 1);
  return line;
}

// The fields of a record whose quoting is broken, read as Python's csv module and xsv read
// them: a quote inside an unquoted field is a plain character, and what follows the closing
// quote of a quoted field belongs to the field.
std::vector<std::string> fields_taken_literally(std::string_view text, const Dialect& dialect) {
  enum class State { start, unquoted, quoted, after_quote };
  std::vector<std::string> fields;
  std::string field;
  State state = State::start;
  for (const char c : text) {
    switch (state) {
      case State::start:
        if (c == dialect.quote) {
          state = State::quoted;
        } else if (c == dialect.delimiter) {
          fields.push_back(std::move(field));
          field.clear();
        } else {
          field += c;
          state = State::unquoted;
        }
        break;
      case State::unquoted:
        if (c == dialect.delimiter) {
          fields.push_back(std::move(field));
          field.clear();
          state = State::start;
        } else {
          field += c;
        }
        break;
      case State::quoted:
        if (c == dialect.quote) {
          state = State::after_quote;
        } else {
          field += c;
        }
        break;
      case State::after_quote:
        if (c == dialect.quote) {
          field += c;  // a doubled quote
          state = State::quoted;
        } else if (c == dialect.delimiter) {
          fields.push_back(std::move(field));
          field.clear();
          state = State::start;
        } else {
          field += c;
          state = State::unquoted;
        }
        break;
    }
  }
  fields.push_back(std::move(field));
  return fields;
}

}  // namespace

// libcsv calls back for each field and each record end; the records queue up here until
// next() hands them out. The input is fed a line at a time, so that each record knows the
// line it started on.
struct CsvReader::Parser {
  csv_parser parser{};
  Dialect dialect;
  std::deque<Record> ready;
  Record building;
  std::string raw;  // the text of the record being built, for one whose quoting breaks
  std::vector<std::vector<std::string>> spare;  // field lists handed back, kept for their capacity
  bool in_record = false;
  long line = 0;     // the line being fed
  long records = 0;  // records ended so far

  explicit Parser(const Dialect& of) : dialect(of) { start(); }
  ~Parser() { csv_free(&parser); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  void start() {
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
    csv_set_space_func(&parser, no_blanks);
    csv_set_delim(&parser, static_cast<unsigned char>(dialect.delimiter));
    csv_set_quote(&parser, static_cast<unsigned char>(dialect.quote));
  }

  // Forgets the record being built and starts parsing afresh at the next line.
  void restart() {
    csv_free(&parser);
    parser = csv_parser{};
    start();
    building = Record{};
    raw.clear();
    in_record = false;
  }

  static void on_field(void* text, std::size_t length, void* data) {
    auto& self = *static_cast<Parser*>(data);
    self.building.fields.emplace_back(static_cast<const char*>(text), length);
  }
  static void on_record(int, void* data) {
    auto& self = *static_cast<Parser*>(data);
    self.ready.push_back(std::move(self.building));
    self.building = Record{};
    if (!self.spare.empty()) {
      self.building.fields = std::move(self.spare.back());
      self.spare.pop_back();
      self.building.fields.clear();
    }
    self.raw.clear();
    self.in_record = false;
    ++self.records;
  }
  // Blanks are part of a field's text: a data tool passes them through as written.
  static int no_blanks(unsigned char) { return 0; }

  // The bytes of the record being built, with the line about to be fed.
  std::size_t record_bytes(std::size_t line_length) const { return (in_record ? raw.size() : 0) + line_length; }

  void feed(std::string_view text) {
    if (!in_record) {
      building.line = line;
      in_record = true;
      raw.clear();
    }
    raw += text;
    for (std::size_t at = 0; at < text.size(); at += feed_piece) {
      const std::size_t piece = std::min(feed_piece, text.size() - at);
      csv_set_blk_size(&parser, std::max<std::size_t>(128, parser.entry_size));
      if (csv_parse(&parser, text.data() + at, piece, on_field, on_record, this) != piece) {
        if (csv_error(&parser) == CSV_ENOMEM) throw std::bad_alloc();
        stray_quote();
        return;
      }
    }
  }

  // The quoting broke inside this record: it becomes one record of its own, read literally,
  // and parsing starts afresh at the next line.
  void stray_quote() {
    Record broken;
    broken.line = building.line;
    broken.problem = RecordProblem::stray_quote;
    broken.problem_field = building.fields.size();
    broken.fields = fields_taken_literally(without_line_end(raw), dialect);
    restart();
    ready.push_back(std::move(broken));
    ++records;
  }

  // The record is longer than the limit: it becomes an empty record of its own.
  void too_long() {
    Record oversized;
    oversized.line = in_record ? building.line : line;
    oversized.problem = RecordProblem::too_long;
    restart();
    ready.push_back(std::move(oversized));
    ++records;
  }
};

CsvReader::CsvReader(std::FILE* stream, const Dialect& dialect, std::function<void()> before_waiting,
                     RecordLimits limits)
    : stream_(stream),
      before_waiting_(std::move(before_waiting)),
      dialect_(dialect),
      limits_(limits),
      parser_(std::make_unique<Parser>(dialect)),
      buffer_(std::min<std::size_t>(1 << 16, limits.max_record + 1)) {}

CsvReader::~CsvReader() = default;

bool CsvReader::fill() {
  if (start_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);  // a line longer than the buffer
  if (before_waiting_) before_waiting_();
  const int descriptor = fileno(stream_);
  for (;;) {
    // A stream in memory has no descriptor; it holds all its bytes already.
    const ssize_t got =
        descriptor >= 0
            ? ::read(descriptor, buffer_.data() + end_, buffer_.size() - end_)
            : static_cast<ssize_t>(std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, stream_));
    if (got < 0 && errno == EINTR) {
      if (stop_signal() != 0) {
        stopped_ = true;
        return false;
      }
      continue;
    }
    if (got < 0 || (descriptor < 0 && std::ferror(stream_))) throw RecordReadFailure{errno};
    if (got == 0) {
      at_end_ = true;
      return false;
    }
    end_ += static_cast<std::size_t>(got);
    bytes_read_ += got;
    return true;
  }
}

namespace {

// The length of the line at the start of `text`, through its line end; nothing when the
// line end is not in sight yet (a carriage return at the end may still have its line feed
// coming).
std::optional<std::size_t> line_length(std::string_view text, bool at_end) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n') return at + 1;
    if (text[at] == '\r') {
      if (at + 1 < text.size()) return text[at + 1] == '\n' ? at + 2 : at + 1;
      if (at_end) return at + 1;
      return std::nullopt;
    }
  }
  if (at_end) return text.size();
  return std::nullopt;
}

}  // namespace

// After a record too long, drops the rest of its line; false when no line end comes within
// the skip (the input is then of no use).
bool CsvReader::skip_long_record() {
  std::size_t skipped = 0;
  for (;;) {
    const std::string_view rest(buffer_.data() + start_, end_ - start_);
    const std::size_t found = rest.find_first_of("\r\n");
    if (found != std::string_view::npos) {
      // A carriage return at the end of what has come may have its line feed still coming.
      if (rest[found] == '\r' && found + 1 == rest.size() && !at_end_) {
        start_ += found;
        skipped += found;
        fill();
        continue;
      }
      const std::size_t end = rest[found] == '\r' && found + 1 < rest.size() && rest[found + 1] == '\n' ? found + 2
                                                                                                        : found + 1;
      start_ += end;
      ++line_;
      return true;
    }
    skipped += rest.size();
    start_ = end_;
    if (skipped > limits_.max_skip) return false;
    if (at_end_ || stopped_) return true;
    fill();
  }
}

bool CsvReader::next(Record& record) {
  try {
    return next_record(record);
  } catch (const std::bad_alloc&) {
    // A record as long as the limit allows may still be more than memory holds (a limit given
    // far above the default): the input cannot be read, and the record's place says where.
    throw RecordMemoryFailure{parser_->in_record ? parser_->building.line : line_ + 1};
  }
}

bool CsvReader::next_record(Record& record) {
  Parser& parser = *parser_;
  while (parser.ready.empty() && !finished_ && !stopped_) {
    const std::string_view rest(buffer_.data() + start_, end_ - start_);
    if (line_ == 0 && rest.size() < 3 && !at_end_) {
      fill();
      continue;
    }
    if (line_ == 0 && rest.substr(0, 3) == "\xEF\xBB\xBF") {
      start_ += 3;  // a UTF-8 byte order mark is no part of the first field
      continue;
    }
    const std::optional<std::size_t> length = line_length(rest, at_end_);
    if (!length) {
      if (parser.record_bytes(rest.size()) > limits_.max_record) {
        // Too long to hold: the record is refused, and its line skipped.
        parser.line = line_ + 1;
        parser.too_long();
        if (!skip_long_record()) throw RecordSyntaxError{parser.ready.back().line, 1, true};
        continue;
      }
      fill();
      continue;
    }
    if (*length > 0) {
      parser.line = ++line_;
      // An empty line outside a record is no record.
      const std::string_view line = rest.substr(0, *length);
      const bool empty_line = line == "\n" || line == "\r" || line == "\r\n";
      // Comment lines may stand before the header, and only there.
      const bool comment =
          dialect_.comment != '\0' && !parser.in_record && parser.records == 0 && line[0] == dialect_.comment;
      if (parser.record_bytes(line.size()) > limits_.max_record) {
        parser.too_long();
      } else if (!(empty_line && !parser.in_record) && !comment) {
        parser.feed(line);
      }
      start_ += *length;
    }
    if (at_end_ && start_ == end_) {
      finished_ = true;
      if (csv_fini(&parser.parser, Parser::on_field, Parser::on_record, &parser) != 0) {
        throw RecordSyntaxError{parser.building.line, parser.building.fields.size() + 1};
      }
    }
  }
  if (parser.ready.empty()) return false;
  std::swap(record, parser.ready.front());
  // The caller's old field list is used again for a later record, without allocating anew.
  parser.spare.push_back(std::move(parser.ready.front().fields));
  parser.ready.pop_front();
  return true;
}

}  // namespace skyreckon::command_line
