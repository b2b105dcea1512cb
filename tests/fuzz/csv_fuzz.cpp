// Feeds arbitrary bytes to a calculator's CSV run: the reading of the records in a dialect, the
// mapping of the header to the calculator's readings, and every row through the calculator.
// The first byte chooses the calculator (its value modulo five; the top bit turns the progress
// line on), the next three how the run goes (0 in each is the default run), the rest is the
// input:
//   byte 1: the delimiter (bits 0-1: , ; tab |), a decimal comma (bit 2, where the delimiter is
//           no comma), comments before the header (bit 3: #), no header (bit 4), the screen's
//           typed syntax instead of the strict grammar (bit 5), full digits (bit 6), today's
//           figures (bit 7);
//   byte 2: a pair of the mapping (bits 0-2: none, or the quantity; bits 3-4: its unit; bits
//           5-6: the log's name, or with no header a position), and the results alone, keeping
//           the column "station" or position 1 (bit 7);
//   byte 3: a station constant (bits 0-2: none, or the quantity, given as "10"), the missing
//           marks M and - (bit 3), a prefix (bit 4).
// Whatever the input, the run ends with status 0, 1 or 2, and what it writes reads back in its
// dialect as records of one width, each ending in an error field without a control character.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "command_line/csv_reader.h"
#include "command_line/csv_writer.h"
#include "command_line/dialect.h"
#include "command_line/record_run.h"
#include "command_line/strict_number.h"

namespace {

namespace cl = skyreckon::command_line;
namespace catalogue = skyreckon::catalogue;

std::FILE* null_output() {
  static std::FILE* const stream = std::fopen("/dev/null", "w");
  if (stream == nullptr) std::abort();
  return stream;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "csv run: %s\n", what);
  std::abort();
}

// The unit of a quantity that `choice` picks, as the bits of a settings byte give it.
const catalogue::Unit& unit_of(const catalogue::Quantity& quantity, unsigned choice) {
  return quantity.units[choice % quantity.units.size()];
}

// The run's options and dialect as the three settings bytes choose them.
void choose(const catalogue::Calculator& calculator, std::uint8_t run, std::uint8_t mapping, std::uint8_t station,
            cl::Dialect& dialect, cl::RecordRunOptions& options) {
  static constexpr char delimiters[] = {',', ';', '\t', '|'};
  dialect.delimiter = delimiters[run & 3];
  if ((run & 4) != 0 && dialect.delimiter != ',') options.decimal_mark = cl::DecimalMark::Comma;
  if ((run & 8) != 0) dialect.comment = '#';
  options.header = (run & 16) == 0;
  options.typed_syntax = (run & 32) != 0;
  options.full_digits = (run & 64) != 0;
  options.modern = (run & 128) != 0;

  const std::size_t quantities = calculator.quantities.size();
  if (const unsigned mapped = mapping & 7; mapped != 0) {
    static constexpr const char* names[] = {"tmpf", "station", "x y", "2"};
    static constexpr const char* positions[] = {"1", "2", "3", "0"};
    const catalogue::Quantity& quantity = calculator.quantities[(mapped - 1) % quantities];
    const unsigned name = (mapping >> 5) & 3;
    options.mapping.push_back(cl::MappedColumn{
        cl::ColumnPair{std::string(unit_of(quantity, (mapping >> 3) & 3).column),
                       options.header ? names[name] : positions[name]},
        1, 1});
  }
  if ((mapping & 128) != 0) {
    options.results_only = true;
    options.keep.push_back(options.header ? "station" : "1");
  }

  if (const unsigned constant = station & 7; constant != 0) {
    const std::size_t q = (constant - 1) % quantities;
    const catalogue::Unit& unit = unit_of(calculator.quantities[q], station >> 5);
    options.constants.resize(quantities);
    const cl::ReadingValue value = cl::read_strict_reading("10");
    options.constants[q] = cl::Constant{cl::GivenOption{unit.choice, unit.column, "10"},
                                        skyreckon::Reading{unit.choice, *value.value}};
  }
  if ((station & 8) != 0) options.missing_marks = {"M", "-"};
  if ((station & 16) != 0) options.prefix = "p_";
}

// What a run wrote reads back in its dialect as records of one width, each ending in an error
// field that holds no control character.
void check_output(const std::string& written, cl::Dialect dialect) {
  if (written.empty()) return;
  dialect.comment = '\0';  // comments are the input's alone
  std::string text = written;
  std::FILE* stream = fmemopen(text.data(), text.size(), "r");
  if (stream == nullptr) std::abort();
  std::optional<std::size_t> width;
  try {
    cl::CsvReader reader(stream, dialect);
    cl::Record record;
    while (reader.next(record)) {
      if (!width) width = record.fields.size();
      if (record.fields.size() != *width) fail("a record written of another width than the first");
      for (const char c : record.fields.back()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) fail("a control character in the error field");
      }
    }
  } catch (const cl::RecordSyntaxError&) {
    fail("the output does not read back in its dialect");
  }
  std::fclose(stream);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::span<const catalogue::Calculator* const> calculators = catalogue::calculators();
  const catalogue::Calculator& calculator = *calculators[data[0] % calculators.size()];
  cl::Dialect dialect;
  cl::RecordRunOptions options;
  options.progress = (data[0] & 0x80) != 0;
  choose(calculator, data[1], data[2], data[3], dialect, options);

  // A copy, so that an empty input still has a buffer (fmemopen refuses none).
  std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
  std::FILE* in = text.empty() ? std::fopen("/dev/null", "r") : fmemopen(text.data(), text.size(), "r");
  if (in == nullptr) std::abort();
  char* written = nullptr;
  std::size_t written_size = 0;
  std::FILE* out = open_memstream(&written, &written_size);
  if (out == nullptr) std::abort();
  int status = 0;
  {
    cl::CsvWriter writer(out, dialect);
    status = cl::run_record_stream(calculator, in, "fuzz.csv", dialect, options, writer, null_output());
  }
  std::fclose(in);
  std::fclose(out);
  const std::string output(written, written_size);
  std::free(written);
  if (status < 0 || status > 2) {
    std::fprintf(stderr, "csv run: exit status %d\n", status);
    std::abort();
  }
  check_output(output, dialect);
  return 0;
}
