// Helpers for the desktop suite: processes, PNG images and their
// comparison, and a virtual X server with the program's window on it.
#pragma once

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include "platform/shared/frame.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

extern char** environ;

namespace desktop_test {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

inline bool OnPath(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    fs::path p = fs::path(dirs.substr(start, end - start)) / tool;
    if (access(p.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// ---- processes ----

class Process {
 public:
  Process() = default;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Kill(); }

  // Starts argv with the environment changed by `extra` ("NAME=value"; an
  // empty value unsets in effect); stdout and stderr go to `log` when given.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& extra = {},
             const std::string& log = "") {
    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool replaced = false;
      for (const auto& x : extra) replaced = replaced || entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
      if (!replaced) env_strings.push_back(entry);
    }
    for (const auto& x : extra) env_strings.push_back(x);
    std::vector<char*> env, args;
    for (auto& s : env_strings) env.push_back(s.data());
    env.push_back(nullptr);
    std::vector<std::string> argv_copy = argv;
    for (auto& s : argv_copy) args.push_back(s.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!log.empty()) {
      posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    const int rc = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) pid_ = -1;
    return rc == 0;
  }

  // Waits up to `seconds` for the end; true with its exit code (or 128 +
  // signal) in `code`.
  bool Wait(double seconds, int* code) {
    if (pid_ <= 0) return false;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      int status = 0;
      pid_t r = waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        pid_ = -1;
        *code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
      }
      if (Clock::now() >= until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  bool Running() {
    if (pid_ <= 0) return false;
    int status;
    return waitpid(pid_, &status, WNOHANG) == 0;
  }

  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// Runs a command to its end; its exit code, or -1.
inline int RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& extra = {},
        const std::string& log = "", double seconds = 60) {
  Process p;
  int code = -1;
  if (!p.Start(argv, extra, log) || !p.Wait(seconds, &code)) return -1;
  return code;
}

// ---- images ----

struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
};

inline bool ReadPng(const std::string& path, Image* image) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  png.format = PNG_FORMAT_RGB;
  image->w = static_cast<int>(png.width);
  image->h = static_cast<int>(png.height);
  image->rgb.assign(PNG_IMAGE_SIZE(png), 0);
  if (!png_image_finish_read(&png, nullptr, image->rgb.data(), 0, nullptr)) {
    png_image_free(&png);
    return false;
  }
  return true;
}

// Pixels of the capture `real` that are not as the 640 x 480 `shot` shows
// at `scale` with its top-left corner at (left, top): every pixel of each
// scale x scale square must match, and everything around must be black.
// -1 when the shot is not 640 x 480.
inline long Mismatches(const Image& real, const Image& shot, int scale, int left = 0, int top = 0) {
  if (shot.w != 640 || shot.h != 480 || real.w <= 0 || real.h <= 0) return -1;
  long bad = 0;
  for (int y = 0; y < real.h; ++y) {
    for (int x = 0; x < real.w; ++x) {
      const uint8_t* a = &real.rgb[3 * (static_cast<size_t>(y) * real.w + x)];
      static const uint8_t kBlack[3] = {0, 0, 0};
      const int sx = x - left, sy = y - top;
      const bool inside = sx >= 0 && sy >= 0 && sx < 640 * scale && sy < 480 * scale;
      const uint8_t* b =
          inside ? &shot.rgb[3 * (static_cast<size_t>(sy / scale) * shot.w + sx / scale)] : kBlack;
      if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) ++bad;
    }
  }
  // A capture smaller than the screen it should hold misses all the rest.
  if (real.w < left + 640 * scale || real.h < top + 480 * scale) bad += 1;
  return bad;
}

// Pixels of the capture `real` that are not as the 640 x 480 `shot` shows
// filling a w x h box at (left, top), scaled sharply as the window scales
// it (SharpScaleInto), each channel within 1; everything around must be
// black. -1 when the shot is not 640 x 480 or has more than 16 colours.
inline long FitMismatches(const Image& real, const Image& shot, int w, int h, int left, int top) {
  if (shot.w != 640 || shot.h != 480 || real.w <= 0 || real.h <= 0) return -1;
  // The shot as palette entries and its colours, as 0x00RRGGBB.
  std::vector<uint8_t> pixels(640 * 480);
  uint32_t colours[16] = {};
  int used = 0;
  for (int i = 0; i < 640 * 480; ++i) {
    const uint8_t* p = &shot.rgb[3 * static_cast<size_t>(i)];
    const uint32_t c = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    int k = 0;
    while (k < used && colours[k] != c) ++k;
    if (k == used) {
      if (used == 16) return -1;
      colours[used++] = c;
    }
    pixels[i] = static_cast<uint8_t>(k);
  }
  std::vector<uint32_t> want(static_cast<size_t>(w) * h, 0);
  SharpScaleInto(pixels.data(), colours, Box{0, 0, 640, 480}, w, h, 0, 0, want.data(), w, h, w * 4);
  long bad = 0;
  for (int y = 0; y < real.h; ++y) {
    for (int x = 0; x < real.w; ++x) {
      const uint8_t* a = &real.rgb[3 * (static_cast<size_t>(y) * real.w + x)];
      const int sx = x - left, sy = y - top;
      const bool inside = sx >= 0 && sy >= 0 && sx < w && sy < h;
      const uint32_t c = inside ? want[static_cast<size_t>(sy) * w + sx] : 0;
      const int b[3] = {static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                        static_cast<int>(c & 0xFF)};
      if (std::abs(a[0] - b[0]) > 1 || std::abs(a[1] - b[1]) > 1 || std::abs(a[2] - b[2]) > 1) ++bad;
    }
  }
  if (real.w < left + w || real.h < top + h) bad += 1;
  return bad;
}

// ---- the virtual X server and the window ----

class VirtualDisplay {
 public:
  ~VirtualDisplay() {
    if (display_) XCloseDisplay(display_);
    server_.Kill();
  }

  bool Start(int w, int h) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
    const bool started = server_.Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                        screen, "-nolisten", "tcp", "-br", "-noreset"},
                                       {}, "/dev/null");
    close(fds[1]);
    std::string number;
    char c;
    const auto until = Clock::now() + std::chrono::seconds(15);
    while (started && Clock::now() < until && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    return display_ != nullptr;
  }

  const std::string& Name() const { return name_; }

  // Runs xdotool with `args` on this display; its exit code.
  int Xdo(std::vector<std::string> args) const {
    args.insert(args.begin(), "xdotool");
    return RunToEnd(args, {"DISPLAY=" + name_});
  }

  // Captures window `id` (as xdotool names it) into the PNG `file` and reads it.
  bool Capture(const std::string& id, const std::string& file, Image* image) const {
    return RunToEnd({"import", "-window", id, "png:" + file}, {"DISPLAY=" + name_}) == 0 &&
           ReadPng(file, image);
  }

  // The viewable top-level window with this title, or 0 (waits up to `seconds`).
  Window FindWindow(const char* title, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
      Window root_return, parent, *children = nullptr;
      unsigned n = 0;
      Window found = 0;
      if (XQueryTree(display_, DefaultRootWindow(display_), &root_return, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; ++i) {
          char* name = nullptr;
          XWindowAttributes attrs;
          if (XFetchName(display_, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0 && XGetWindowAttributes(display_, children[i], &attrs) &&
                attrs.map_state == IsViewable) {
              found = children[i];
            }
            XFree(name);
          }
        }
        if (children) XFree(children);
      }
      if (found) return found;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
  }

  void Size(Window w, int* width, int* height) {
    XWindowAttributes attrs;
    XGetWindowAttributes(display_, w, &attrs);
    *width = attrs.width;
    *height = attrs.height;
  }

  // The pointer's position relative to window w.
  void Pointer(Window w, int* x, int* y) {
    Window root, child;
    int rx, ry;
    unsigned mask;
    XQueryPointer(display_, w, &root, &child, &rx, &ry, x, y, &mask);
  }

  // The window's title now ("" when it has none).
  std::string Title(Window w) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(display_, w, &name) && name) {
      title = name;
      XFree(name);
    }
    return title;
  }

  // Announces a window manager that supports full screen (without being
  // one: windows map as they are), so that the window library asks it for
  // full screen, and listens for what is asked on the root window.
  void PretendWindowManager() {
    const Window root = DefaultRootWindow(display_);
    const Window check = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom supporting = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    for (Window w : {root, check}) {
      XChangeProperty(display_, w, supporting, XA_WINDOW, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&check), 1);
    }
    const char name[] = "pretend";
    XChangeProperty(display_, check, XInternAtom(display_, "_NET_WM_NAME", False),
                    XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(name), sizeof name - 1);
    const Atom supported[] = {XInternAtom(display_, "_NET_WM_STATE", False),
                              XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False)};
    XChangeProperty(display_, root, XInternAtom(display_, "_NET_SUPPORTED", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(supported), 2);
    XSelectInput(display_, root, SubstructureNotifyMask);
    XFlush(display_);
  }

  // Whether window w has asked for full screen: in its state before it was
  // mapped, or by a message to the root window since.
  bool AskedForFullScreen(Window w) {
    const Atom state = XInternAtom(display_, "_NET_WM_STATE", False);
    const Atom full = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
    bool asked = false;
    while (XPending(display_)) {
      XEvent ev;
      XNextEvent(display_, &ev);
      if (ev.type == ClientMessage && ev.xclient.window == w && ev.xclient.message_type == state &&
          ev.xclient.data.l[0] == 1 && (static_cast<Atom>(ev.xclient.data.l[1]) == full ||
                                        static_cast<Atom>(ev.xclient.data.l[2]) == full)) {
        asked = true;
      }
    }
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, w, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success && data) {
      const Atom* atoms = reinterpret_cast<const Atom*>(data);
      for (unsigned long i = 0; i < count; ++i) asked = asked || atoms[i] == full;
      XFree(data);
    }
    return asked;
  }

  // What a window manager sends when the window's close button is pressed.
  void Close(Window w) {
    XEvent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, w, False, NoEventMask, &ev);
    XFlush(display_);
  }

 private:
  Process server_;
  std::string name_;
  Display* display_ = nullptr;
};

}  // namespace desktop_test
