#include "command_line/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "command_line/reading_text.h"

namespace skyreckon::command_line {

Output::~Output() {
  if (!temporary_.empty()) {
    if (stream_ != nullptr) std::fclose(stream_);
    ::unlink(temporary_.c_str());
  }
}

std::optional<std::string> Output::open(const std::string& path) {
  std::vector<char> name(path.begin(), path.end());
  const std::string suffix = ".skyreckon-XXXXXX";
  name.insert(name.end(), suffix.begin(), suffix.end());
  name.push_back('\0');
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return printable(path) + ": cannot write: " + std::strerror(errno);
  // A new file gets the permissions any new file gets, not mkstemp's private ones.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(descriptor, 0666 & ~mask);
  std::FILE* stream = ::fdopen(descriptor, "wb");
  if (stream == nullptr) {
    const int error = errno;
    ::close(descriptor);
    ::unlink(name.data());
    return printable(path) + ": cannot write: " + std::strerror(error);
  }
  stream_ = stream;
  path_ = path;
  temporary_ = name.data();
  return std::nullopt;
}

int Output::finish(int status) {
  if (temporary_.empty()) return status;
  std::FILE* stream = stream_;
  stream_ = nullptr;
  const bool closed = std::fclose(stream) == 0;
  const int close_error = errno;
  if (status != 0 && status != 1) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
    return status;
  }
  if (!closed || std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const int error = closed ? errno : close_error;
    std::fprintf(stderr, "skyreckon: %s: cannot write: %s\n", printable(path_).c_str(), std::strerror(error));
    ::unlink(temporary_.c_str());
    temporary_.clear();
    return 2;
  }
  temporary_.clear();
  return status;
}

}  // namespace skyreckon::command_line
