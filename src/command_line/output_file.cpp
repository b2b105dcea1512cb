#include "command_line/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "command_line/reading_text.h"

namespace skyreckon::command_line {

namespace {

// A signal that ends the run while the file is still under its temporary name removes the
// temporary before the program dies by the signal. The name is the Output's own, which stays
// unchanged while it is set here.
constexpr int ending_signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
std::atomic<const char*> pending_temporary{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);
static_assert(std::size(ending_signals) == Output::ending_signal_count);

extern "C" void remove_temporary_and_die(int signal_number) {
  if (const char* name = pending_temporary.load(); name != nullptr) ::unlink(name);
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  ::sigaction(signal_number, &default_action, nullptr);
  ::raise(signal_number);  // delivered as the handler returns
}

// The ending signals, as a set to block.
sigset_t ending_set() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : ending_signals) sigaddset(&set, signal_number);
  return set;
}

}  // namespace

Output::~Output() {
  if (!temporary_.empty()) {
    if (stream_ != nullptr) std::fclose(stream_);
    forget_temporary(true);
  }
}

void Output::guard_temporary() {
  pending_temporary.store(temporary_.c_str());
  for (std::size_t at = 0; at < std::size(ending_signals); ++at) {
    struct sigaction current {};
    ::sigaction(ending_signals[at], nullptr, &current);
    if (current.sa_handler == SIG_IGN) continue;  // e.g. SIGHUP under nohup: still ignored
    struct sigaction action {};
    action.sa_handler = remove_temporary_and_die;
    sigemptyset(&action.sa_mask);
    ::sigaction(ending_signals[at], &action, &previous_[at]);
    guarded_[at] = true;
  }
}

void Output::forget_temporary(bool remove) {
  // No ending signal between the unlink and forgetting the name.
  const sigset_t blocked = ending_set();
  sigset_t before;
  ::sigprocmask(SIG_BLOCK, &blocked, &before);
  if (remove) ::unlink(temporary_.c_str());
  pending_temporary.store(nullptr);
  for (std::size_t at = 0; at < std::size(ending_signals); ++at) {
    if (guarded_[at]) ::sigaction(ending_signals[at], &previous_[at], nullptr);
    guarded_[at] = false;
  }
  temporary_.clear();
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

std::optional<std::string> Output::open(const std::string& path) {
  std::vector<char> name(path.begin(), path.end());
  const std::string suffix = ".skyreckon-XXXXXX";
  name.insert(name.end(), suffix.begin(), suffix.end());
  name.push_back('\0');
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return printable(path) + ": cannot write: " + std::strerror(errno);
  // A file that is there already keeps its permissions; a new file gets the ones any new file
  // gets, not mkstemp's private ones.
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    ::fchmod(descriptor, existing.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
  }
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
  guard_temporary();
  return std::nullopt;
}

int Output::finish(int status) {
  if (temporary_.empty()) return status;
  std::FILE* stream = stream_;
  stream_ = nullptr;
  const bool closed = std::fclose(stream) == 0;
  const int close_error = errno;
  if (status != 0 && status != 1) {
    forget_temporary(true);
    return status;
  }
  if (!closed || std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const int error = closed ? errno : close_error;
    std::fprintf(stderr, "skyreckon: %s: cannot write: %s\n", printable(path_).c_str(), std::strerror(error));
    forget_temporary(true);
    return 2;
  }
  forget_temporary(false);  // renamed: the temporary's name is gone
  return status;
}

}  // namespace skyreckon::command_line
