// Feeds arbitrary bytes to a calculator's CSV run: the reading of the records, the mapping of
// the header to the calculator's readings, and every row through the calculator. The first
// byte chooses the calculator (and whether progress is shown); the rest is the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "catalogue/catalogue.h"
#include "command_line/csv_writer.h"
#include "command_line/dialect.h"
#include "command_line/record_run.h"

namespace {

std::FILE* null_output() {
  static std::FILE* const stream = std::fopen("/dev/null", "w");
  if (stream == nullptr) std::abort();
  return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  namespace cl = skyreckon::command_line;
  const std::span<const skyreckon::catalogue::Calculator* const> calculators = skyreckon::catalogue::calculators();
  const skyreckon::catalogue::Calculator& calculator = *calculators[data[0] % calculators.size()];
  cl::RecordRunOptions options;
  options.progress = (data[0] & 0x80) != 0;

  // A copy, so that an empty input still has a buffer (fmemopen refuses none).
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::FILE* in = text.empty() ? std::fopen("/dev/null", "r") : fmemopen(text.data(), text.size(), "r");
  if (in == nullptr) std::abort();
  const cl::Dialect dialect;
  cl::CsvWriter writer(null_output(), dialect);
  const int status = cl::run_record_stream(calculator, in, "fuzz.csv", dialect, options, writer, null_output());
  std::fclose(in);
  if (status < 0 || status > 2) {
    std::fprintf(stderr, "csv run: exit status %d\n", status);
    std::abort();
  }
  return 0;
}
