// Output files under a temporary name, renamed into place when complete.
#include "platform/replay/output.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The temporary files in the making, in plain storage that a signal handler
// or the watchdog thread may read: 0 free, 1 being filled in, 2 a file to
// remove on a stop.
constexpr int kSlots = 16;
struct Slot {
  std::atomic<int> state{0};
  char path[PATH_MAX];
};
Slot g_slots[kSlots];

int Claim(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int i = 0; i < kSlots; ++i) {
    int free_state = 0;
    if (!g_slots[i].state.compare_exchange_strong(free_state, 1)) continue;
    std::memcpy(g_slots[i].path, path.c_str(), path.size() + 1);
    g_slots[i].state.store(2);
    return i;
  }
  return -1;  // more at once than the runner ever makes: left unregistered
}

void Release(int slot) {
  if (slot >= 0) g_slots[slot].state.store(0);
}

// The permissions a new file gets from fopen: 0666 less the umask.
mode_t NewFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Written as it comes, not under a temporary name.
bool Direct(const std::string& name, bool exists, const struct stat& st) {
  return StartsWith(name, "/dev/") || StartsWith(name, "/proc/") || (exists && !S_ISREG(st.st_mode));
}

bool OpenDirect(Output* out, NoReader no_reader, std::string* error) {
  const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
  int fd;
  if (no_reader == NoReader::kRefuse) {
    // Opened without waiting: a pipe that nobody reads is refused at once
    // (ENXIO) instead of holding the program in open(); its writes then wait
    // as any writer's do.
    fd = ::open(out->name.c_str(), flags | O_NONBLOCK, 0666);
    if (fd < 0 && errno == ENXIO) {
      *error = "nothing reads from this pipe";
      return false;
    }
    if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  } else {
    do {
      fd = ::open(out->name.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
  }
  if (fd < 0 || !(out->file = ::fdopen(fd, "wb"))) {
    *error = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return false;
  }
  return true;
}

// A temporary file `.BASE.XXXXXX` in `folder` with permissions `mode`; false
// with errno set when it cannot be made.
bool OpenTemp(const fs::path& folder, const std::string& base, mode_t mode, Output* out) {
  std::string temp = (folder / ("." + base.substr(0, 200) + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  const int slot = Claim(temp);
  ::fchmod(fd, mode);
  out->file = ::fdopen(fd, "wb");
  if (!out->file) {
    const int e = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    Release(slot);
    errno = e;
    return false;
  }
  out->temp = temp;
  out->slot = slot;
  return true;
}

}  // namespace

bool OpenOutput(const std::string& name, Output* out, std::string* error, NoReader no_reader) {
  *out = Output{};
  out->name = name;
  struct stat st;
  const bool exists = ::stat(name.c_str(), &st) == 0;
  // Pipes, terminals and devices take what is written as it comes.
  if (Direct(name, exists, st)) return OpenDirect(out, no_reader, error);
  out->target = name;
  struct stat own;
  if (exists && ::lstat(name.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
    // A link to a file: the file is replaced, the link stays.
    if (char* real = ::realpath(name.c_str(), nullptr)) {
      out->target = real;
      std::free(real);
    }
  }
  const fs::path target(out->target);
  const std::string base = target.filename().string();
  if (base.empty() || base == "." || base == "..") {
    *error = std::strerror(EISDIR);
    return false;
  }
  // What the file would have had if written in place: its own permissions, or a new file's.
  if (!OpenTemp(target.parent_path(), base, exists ? (st.st_mode & 07777) : NewFileMode(), out)) {
    const int e = errno;
    // A file that may be written but not replaced (its folder is read-only)
    // is written in place, as before.
    if (exists && (e == EACCES || e == EROFS || e == EPERM) && ::access(name.c_str(), W_OK) == 0) {
      out->target.clear();
      return OpenDirect(out, no_reader, error);
    }
    *error = std::strerror(e);
    return false;
  }
  return true;
}

bool OpenNewOutput(const std::string& folder, const std::string& base, Output* out, std::string* error) {
  *out = Output{};
  out->name = (fs::path(folder) / base).string();
  if (!OpenTemp(fs::path(folder), base, NewFileMode(), out)) {
    *error = std::strerror(errno);
    return false;
  }
  return true;
}

bool CommitOutputAsNew(Output* out, const std::string& name, bool* taken, std::string* error) {
  *taken = false;
  if (out->file) {
    bool ok = std::fflush(out->file) == 0 && !std::ferror(out->file);
    int e = errno ? errno : EIO;
    if (std::fclose(out->file) != 0 && ok) {
      ok = false;
      e = errno;
    }
    out->file = nullptr;
    if (!ok) {
      *error = std::strerror(e);
      return false;
    }
  }
  if (out->temp.empty()) {
    *error = std::strerror(EINVAL);
    return false;
  }
  if (::link(out->temp.c_str(), name.c_str()) != 0) {
    if (errno == EEXIST) {
      *taken = true;
    } else {
      *error = std::strerror(errno);
    }
    return false;
  }
  ::unlink(out->temp.c_str());
  Release(out->slot);
  out->slot = -1;
  out->temp.clear();
  out->target = name;
  return true;
}

bool CommitOutput(Output* out, std::string* error) {
  bool ok = true;
  if (out->file) {
    if (std::fflush(out->file) != 0 || std::ferror(out->file)) {
      *error = std::strerror(errno ? errno : EIO);
      ok = false;
    }
    if (std::fclose(out->file) != 0 && ok) {
      *error = std::strerror(errno);
      ok = false;
    }
    out->file = nullptr;
  }
  if (!out->temp.empty()) {
    if (ok && std::rename(out->temp.c_str(), out->target.c_str()) != 0) {
      *error = std::strerror(errno);
      ok = false;
    }
    if (!ok) ::unlink(out->temp.c_str());
    Release(out->slot);
    out->slot = -1;
    out->temp.clear();
  }
  return ok;
}

void DiscardOutput(Output* out) {
  if (out->file) std::fclose(out->file);
  out->file = nullptr;
  if (!out->temp.empty()) ::unlink(out->temp.c_str());
  Release(out->slot);
  out->slot = -1;
  out->temp.clear();
}

void DiscardAllOutputs() {
  for (Slot& slot : g_slots) {
    int in_use = 2;
    if (slot.state.compare_exchange_strong(in_use, 0)) ::unlink(slot.path);
  }
}

bool CanCreateOutput(const std::string& name, std::string* error) {
  struct stat st;
  const bool exists = ::stat(name.c_str(), &st) == 0;
  if (Direct(name, exists, st) || (exists && ::access(name.c_str(), W_OK) == 0)) return true;
  const fs::path path(name);
  const std::string base = path.filename().string();
  if (base.empty() || base == "." || base == "..") {
    *error = std::strerror(EISDIR);
    return false;
  }
  const fs::path folder = path.parent_path();
  const std::string dir = folder.empty() ? "." : folder.string();
  struct stat ds;
  if (::stat(dir.c_str(), &ds) != 0) {
    *error = std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(ds.st_mode)) {
    *error = std::strerror(ENOTDIR);
    return false;
  }
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    *error = std::strerror(errno);
    return false;
  }
  return true;
}

std::string OutputIdentity(const std::string& name) {
  struct stat st;
  if (::stat(name.c_str(), &st) == 0) {
    return "#" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  }
  // A file still to be made: the folder it will be made in, and its name there.
  const fs::path path(name);
  const std::string folder = path.parent_path().empty() ? "." : path.parent_path().string();
  if (::stat(folder.c_str(), &st) == 0) {
    return "@" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + "/" +
           path.filename().string();
  }
  std::error_code ec;
  const fs::path whole = fs::weakly_canonical(fs::absolute(name, ec), ec);
  return ec ? name : whole.string();
}

bool IsNullDevice(const std::string& name) {
  struct stat a, b;
  return ::stat(name.c_str(), &a) == 0 && ::stat("/dev/null", &b) == 0 && S_ISCHR(a.st_mode) &&
         a.st_rdev == b.st_rdev;
}
