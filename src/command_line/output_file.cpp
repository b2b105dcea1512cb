#include "command_line/output_file.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "command_line/reading_text.h"

namespace skyreckon::command_line {

namespace {

// A signal that ends the run (Ctrl+C, kill, a hangup) takes the temporary file with it: its
// name waits here, in a buffer the handler may read, while the file is being written.
constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
char pending_name[4096];
volatile std::sig_atomic_t pending = 0;
struct sigaction before[std::size(ending_signals)];
bool handled[std::size(ending_signals)];

extern "C" void remove_pending(int signal) {
  if (pending != 0) ::unlink(pending_name);
  // Then the program ends by the signal, as its parent expects.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);
}

// Whether the name fits the buffer; the handlers go in only for a name they can remove.
bool watch(const std::string& name) {
  if (name.size() >= sizeof pending_name) return false;
  std::memcpy(pending_name, name.c_str(), name.size() + 1);
  pending = 1;
  for (std::size_t at = 0; at < std::size(ending_signals); ++at) {
    struct sigaction current {};
    ::sigaction(ending_signals[at], nullptr, &current);
    // A signal ignored (nohup) stays ignored, and one the run catches to end between two
    // records stays the run's: it removes the temporary itself before it ends by the signal.
    handled[at] = current.sa_handler == SIG_DFL;
    if (!handled[at]) continue;
    struct sigaction removing {};
    removing.sa_handler = remove_pending;
    ::sigemptyset(&removing.sa_mask);
    ::sigaction(ending_signals[at], &removing, &before[at]);
  }
  return true;
}

void unwatch() {
  if (pending == 0) return;
  for (std::size_t at = 0; at < std::size(ending_signals); ++at) {
    if (handled[at]) ::sigaction(ending_signals[at], &before[at], nullptr);
  }
  pending = 0;
}

}  // namespace

Output::~Output() {
  if (direct_ && stream_ != nullptr) std::fclose(stream_);
  if (!temporary_.empty()) {
    if (stream_ != nullptr) std::fclose(stream_);
    ::unlink(temporary_.c_str());
    unwatch();
  }
}

std::optional<std::string> Output::open(const std::string& path) {
  // A device or a pipe (/dev/null, /dev/stdout, a FIFO) is written as it is: it cannot appear
  // whole, and a file put in its place would take its name.
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    if (S_ISDIR(target.st_mode)) return printable(path) + ": cannot write: " + std::strerror(EISDIR);
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    if (stream == nullptr) return printable(path) + ": cannot write: " + std::strerror(errno);
    stream_ = stream;
    direct_ = true;
    return std::nullopt;
  }
  // A symbolic link stays a link: the file it names is the one replaced.
  std::string real = path;
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char* resolved = ::realpath(path.c_str(), nullptr); resolved != nullptr) {
      real = resolved;
      std::free(resolved);
    }
  }
  const bool existing = ::stat(real.c_str(), &target) == 0;

  std::vector<char> name(real.begin(), real.end());
  const std::string suffix = ".skyreckon-XXXXXX";
  name.insert(name.end(), suffix.begin(), suffix.end());
  name.push_back('\0');
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return printable(path) + ": cannot write: " + std::strerror(errno);
  // A file replaced keeps its permissions; a new one gets those any new file gets, not
  // mkstemp's private ones.
  mode_t mode = 0;
  if (existing) {
    mode = target.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(descriptor, mode);
  std::FILE* stream = ::fdopen(descriptor, "wb");
  if (stream == nullptr) {
    const int error = errno;
    ::close(descriptor);
    ::unlink(name.data());
    return printable(path) + ": cannot write: " + std::strerror(error);
  }
  stream_ = stream;
  path_ = real;
  shown_ = path;
  temporary_ = name.data();
  watch(temporary_);
  return std::nullopt;
}

int Output::finish(int status) {
  if (direct_) {
    direct_ = false;
    std::FILE* stream = stream_;
    stream_ = nullptr;
    if (std::fclose(stream) != 0 && status != 2) {
      std::fprintf(stderr, "skyreckon: %s: cannot write: %s\n", printable(shown_).c_str(), std::strerror(errno));
      return 2;
    }
    return status;
  }
  if (temporary_.empty()) return status;
  std::FILE* stream = stream_;
  stream_ = nullptr;
  const bool closed = std::fclose(stream) == 0;
  const int close_error = errno;
  if (status != 0 && status != 1) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
    unwatch();
    return status;
  }
  if (!closed || std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const int error = closed ? errno : close_error;
    std::fprintf(stderr, "skyreckon: %s: cannot write: %s\n", printable(shown_).c_str(), std::strerror(error));
    ::unlink(temporary_.c_str());
    temporary_.clear();
    unwatch();
    return 2;
  }
  temporary_.clear();
  unwatch();
  return status;
}

}  // namespace skyreckon::command_line
