#include "support/csv_run_output.h"

#include <cstdlib>
#include <stdexcept>

#include "catalogue/catalogue.h"
#include "command_line/csv_writer.h"

namespace skyreckon::testing {

namespace {

// A stream's whole text once it is closed.
struct MemoryStream {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&text, &size);

  std::string close() {
    std::fclose(stream);
    std::string result(text, size);
    std::free(text);
    return result;
  }
};

}  // namespace

CsvRunOutput run_csv_text(std::string_view calculator, std::string_view csv, command_line::RecordRunOptions options,
                          const command_line::Dialect& dialect) {
  const catalogue::Calculator* found = catalogue::find_calculator(calculator);
  if (found == nullptr) throw std::invalid_argument("no such calculator");
  std::string input(csv);
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  MemoryStream out;
  MemoryStream err;
  CsvRunOutput result;
  {
    command_line::CsvWriter writer(out.stream, dialect);
    result.status = command_line::run_record_stream(*found, in, "in.csv", dialect, options, writer, err.stream);
  }
  std::fclose(in);
  result.out = out.close();
  result.err = err.close();
  return result;
}

std::vector<std::string> csv_fields(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (quoted) {
      if (c == '"' && at + 1 < line.size() && line[at + 1] == '"') {
        fields.back() += '"';
        ++at;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::vector<std::string> text_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace skyreckon::testing
