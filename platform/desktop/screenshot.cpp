// F12: the screen as an indexed PNG in the user's pictures folder, with a
// note in the window title.
#include "platform/desktop/screenshot.h"

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "platform/desktop/video.h"
#include "platform/replay/media.h"
#include "platform/replay/output.h"
#include "platform/shared/script.h"
#include "platform/screen.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kNoteUs = 2000000;  // a note stays in the title this long
constexpr int kMaxShots = 9999;       // lumaris-0001.png to lumaris-9999.png

std::string g_base_title = "LUMARIS DEMO";
int64_t g_note_until = std::numeric_limits<int64_t>::max();  // max: no note up

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string Home() {
  std::string home = Env("HOME");
  if (home.empty()) {
    if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir ? pw->pw_dir : "";
  }
  return home;
}

// XDG_PICTURES_DIR="..." from user-dirs.dirs, with $HOME expanded; empty when absent.
std::string FromUserDirs(const std::string& home) {
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=\"";
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // A path that is only the home folder means "no pictures folder".
    if (value.empty() || fs::path(value) == fs::path(home)) return "";
    return value;
  }
  return "";
}

}  // namespace

void TitleSetBase(const std::string& title) {
  g_base_title = title;
  if (g_note_until == std::numeric_limits<int64_t>::max()) VideoSetTitle(title);
}

void TitleNote(const std::string& note, int64_t now_us, int64_t for_us) {
  g_note_until = now_us + for_us;
  VideoSetTitle(note);
}

void TitleTick(int64_t now_us) {
  if (now_us < g_note_until) return;
  g_note_until = std::numeric_limits<int64_t>::max();
  VideoSetTitle(g_base_title);
}

int64_t TitleNextDue() { return g_note_until; }

std::string PicturesDir() {
  std::string dir = Env("XDG_PICTURES_DIR");
  const std::string home = Home();
  if (dir.empty()) dir = FromUserDirs(home);
  if (dir.empty()) dir = home + "/Pictures";
  return dir;
}

bool SaveScreenshot(const std::string& dir, std::string* name, std::string* error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    *error = Printable(dir) + ": " + ec.message();
    return false;
  }
  Rgb palette[16];
  ScreenPalette(palette);
  // The picture is written whole under a temporary name, then given the
  // next free name by a hard link, which never replaces a file: another
  // window saving into the folder at the same moment takes the next number.
  Output out;
  std::string reason;
  if (!OpenNewOutput(dir, "lumaris.png", &out, &reason) ||
      !WriteIndexedPngTo(out.file, ScreenPixels(), palette, &reason)) {
    DiscardOutput(&out);
    *error = Printable(dir) + ": " + reason;
    return false;
  }
  bool links = true;
  for (int n = 1; n <= kMaxShots; ++n) {
    char file[32];
    std::snprintf(file, sizeof file, "lumaris-%04d.png", n);
    const fs::path path = fs::path(dir) / file;
    if (fs::exists(fs::symlink_status(path, ec))) continue;
    bool taken = false;
    if (links && CommitOutputAsNew(&out, path.string(), &taken, &reason)) {
      *name = file;
      return true;
    }
    if (taken) continue;
    // A file system without hard links: the name is made exclusively
    // (O_EXCL) and the picture written into it.
    links = false;
    DiscardOutput(&out);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    std::FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (!f) {
      *error = Printable(path.string()) + ": " + std::strerror(errno);
      if (fd >= 0) ::close(fd);
      return false;
    }
    reason.clear();
    bool written = WriteIndexedPngTo(f, ScreenPixels(), palette, &reason);
    if (std::fclose(f) != 0 && written) {
      written = false;
      reason = std::strerror(errno);
    }
    if (!written) {
      ::unlink(path.c_str());
      *error = Printable(path.string()) + ": " + reason;
      return false;
    }
    *name = file;
    return true;
  }
  DiscardOutput(&out);
  *error = Printable(dir) + ": every name up to lumaris-9999.png is taken";
  return false;
}

bool ScreenshotKey(const SDL_Event& event, int64_t now_us) {
  if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) ||
      event.key.keysym.scancode != SDL_SCANCODE_F12) {
    return false;
  }
  // One shot a press; a key held down does not fill the folder.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return true;
  std::string name, error;
  if (SaveScreenshot(PicturesDir(), &name, &error)) {
    TitleNote("saved " + name, now_us, kNoteUs);
  } else {
    // Nothing else is lost: the tutorial goes on as before.
    std::fprintf(stderr, "lumaris: screenshot not saved: %s\n", error.c_str());
    TitleNote("screenshot not saved: " + error, now_us, kNoteUs);
  }
  return true;
}
