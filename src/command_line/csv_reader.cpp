#include "command_line/csv_reader.h"

#include <csv.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>

namespace skyreckon::command_line {

// libcsv calls back for each field and each record end; the records queue up here until
// next() hands them out. The input is fed a line at a time, so that each record knows the
// line it started on.
struct CsvReader::Parser {
  csv_parser parser{};
  std::deque<Record> ready;
  Record building;
  std::vector<std::vector<std::string>> spare;  // field lists handed back, kept for their capacity
  bool in_record = false;
  long line = 0;      // the line being fed
  long records = 0;   // records ended so far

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
    self.in_record = false;
    ++self.records;
  }
  // Blanks are part of a field's text: a data tool passes them through as written.
  static int no_blanks(unsigned char) { return 0; }

  void feed(const char* text, std::size_t length) {
    if (!in_record) {
      building.line = line;
      in_record = true;
    }
    if (csv_parse(&parser, text, length, on_field, on_record, this) != length) {
      throw RecordSyntaxError{line, building.fields.size() + 1};
    }
  }
};

CsvReader::CsvReader(std::FILE* stream, const Dialect& dialect, std::function<void()> before_waiting)
    : stream_(stream), before_waiting_(std::move(before_waiting)), parser_(std::make_unique<Parser>()),
      buffer_(1 << 16) {
  if (csv_init(&parser_->parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
  csv_set_space_func(&parser_->parser, Parser::no_blanks);
  csv_set_delim(&parser_->parser, static_cast<unsigned char>(dialect.delimiter));
  csv_set_quote(&parser_->parser, static_cast<unsigned char>(dialect.quote));
  comment_ = dialect.comment;
}

CsvReader::~CsvReader() { csv_free(&parser_->parser); }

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
    if (got < 0 && errno == EINTR) continue;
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

bool CsvReader::next(Record& record) {
  Parser& parser = *parser_;
  while (parser.ready.empty() && !finished_) {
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
      fill();
      continue;
    }
    if (*length > 0) {
      parser.line = ++line_;
      // An empty line outside a record is no record.
      const std::string_view line = rest.substr(0, *length);
      const bool empty_line = line == "\n" || line == "\r" || line == "\r\n";
      // Comment lines may stand before the header, and only there.
      const bool comment = comment_ != '\0' && !parser.in_record && parser.records == 0 && line[0] == comment_;
      if (!(empty_line && !parser.in_record) && !comment) parser.feed(line.data(), line.size());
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
