#include "support/command_line_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "command_line/command_line.h"

namespace skyreckon::testing {

namespace {

// A file descriptor pointed at a temporary file for the length of a run, and back after.
class Redirected {
 public:
  explicit Redirected(int descriptor) : descriptor_(descriptor), saved_(::dup(descriptor)) {
    std::FILE* file = std::tmpfile();
    if (file == nullptr || saved_ < 0) throw std::runtime_error("cannot redirect a standard stream");
    file_ = file;
    ::dup2(fileno(file_), descriptor_);
  }
  ~Redirected() {
    ::dup2(saved_, descriptor_);
    ::close(saved_);
    std::fclose(file_);
  }
  Redirected(const Redirected&) = delete;
  Redirected& operator=(const Redirected&) = delete;

  std::FILE* file() const { return file_; }

  // What was written to it.
  std::string text() const {
    std::string all;
    std::rewind(file_);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) all.append(buffer, got);
    return all;
  }

 private:
  int descriptor_;
  int saved_;
  std::FILE* file_ = nullptr;
};

void flush_all() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  std::fflush(stderr);
}

}  // namespace

CommandLineOutput run_command_line(const std::vector<std::string>& arguments, std::string_view input) {
  std::vector<std::string> words{"skyreckon"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  flush_all();
  CommandLineOutput result;
  {
    Redirected in(STDIN_FILENO);
    if (!input.empty()) std::fwrite(input.data(), 1, input.size(), in.file());
    std::fflush(in.file());
    std::rewind(in.file());
    ::lseek(STDIN_FILENO, 0, SEEK_SET);
    std::clearerr(stdin);
    Redirected out(STDOUT_FILENO);
    Redirected err(STDERR_FILENO);
    result.status = command_line::run_command_line(static_cast<int>(words.size()), argv.data());
    flush_all();
    result.out = out.text();
    result.err = err.text();
  }
  std::clearerr(stdin);
  return result;
}

}  // namespace skyreckon::testing
