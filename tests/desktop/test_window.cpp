// The real program in a real window on a virtual X server: driven with real
// key and mouse events (xdotool), captured (ImageMagick's import) and
// compared pixel for pixel with the replay runner's screenshots of the same
// road; ended with Escape at the main menu and by closing the window.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/shared/frame.h"

// Last: it brings Xlib, whose macros (None, Bool, Status) would clash with the headers above.
#include "tests/desktop/harness.h"

namespace {

using namespace desktop_test;

// The 640 x 480 `shot` as a window of win_w x win_h pixels shows it: shrunk
// to w x h with the front end's own averaging, centred on black.
Image Shrunk(const Image& shot, int win_w, int win_h, int w, int h) {
  std::vector<uint8_t> index(640 * 480);
  std::vector<uint32_t> rgb;  // the shot's colours, at most 16
  for (int i = 0; i < 640 * 480 && shot.w == 640 && shot.h == 480; ++i) {
    const uint8_t* p = &shot.rgb[3 * static_cast<size_t>(i)];
    const uint32_t c = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    size_t k = std::find(rgb.begin(), rgb.end(), c) - rgb.begin();
    if (k == rgb.size() && rgb.size() < 16) rgb.push_back(c);
    index[i] = static_cast<uint8_t>(std::min<size_t>(k, 15));
  }
  uint32_t colours[16] = {};
  std::copy(rgb.begin(), rgb.end(), colours);
  const int out_w = win_w, out_h = win_h, left = (win_w - w) / 2, top = (win_h - h) / 2;
  std::vector<uint32_t> out(static_cast<size_t>(out_w) * out_h, 0);
  ShrinkInto(index.data(), colours, Box{0, 0, 640, 480}, w, h, left, top, out.data(), out_w, out_h, out_w * 4);
  Image image;
  image.w = out_w;
  image.h = out_h;
  for (uint32_t c : out) {
    image.rgb.push_back(static_cast<uint8_t>(c >> 16));
    image.rgb.push_back(static_cast<uint8_t>(c >> 8));
    image.rgb.push_back(static_cast<uint8_t>(c));
  }
  return image;
}

// Pixels in which two images of the same size differ; -1 for other sizes.
long Differ(const Image& a, const Image& b) {
  if (a.w != b.w || a.h != b.h) return -1;
  long bad = 0;
  for (size_t i = 0; i < a.rgb.size(); i += 3) {
    bad += a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2];
  }
  return bad;
}

// ---- the road ----

// One screen of the road: the input that leads to it (replay script lines
// and the matching xdotool arguments) and the screenshot name.
struct Step {
  std::vector<std::string> replay;
  std::vector<std::string> xdotool;  // "{x}" and "{y}" scaled window coordinates
  const char* shot;
  int x = 0, y = 0;  // screen pixel for pointer steps
};

constexpr int kMenuFrames = 160;  // the ray's whole swing, a shot every 2 ms

class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
      if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    char tmpl[] = "/tmp/lumaris-window-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }

  void TearDown() override {
    program_.Kill();
    if (!dir_.empty() && !HasFailure()) fs::remove_all(dir_);
    if (HasFailure()) std::fprintf(stderr, "files kept in %s\n", dir_.c_str());
  }

  std::string Path(const std::string& name) const { return (fs::path(dir_) / name).string(); }

  // The replay runner's screenshots of the road: every frame of the main
  // menu's animation, then one shot after each step; with `back`, those
  // lines lead to the main menu again, and every frame of it is shot too.
  void RunReplay(const std::vector<Step>& steps, const std::vector<std::string>& back = {}) {
    std::ofstream script(Path("road.txt"));
    auto frames = [&](const std::string& prefix) {
      for (int i = 0; i < kMenuFrames; ++i) script << "shot " << Path(prefix + std::to_string(i) + ".png") << "\nwait 2\n";
    };
    script << "wait 600\n";
    frames("menu-");
    for (const Step& s : steps) {
      for (const auto& line : s.replay) script << line << "\n";
      script << "wait 1500\nshot " << Path(std::string(s.shot) + ".png") << "\n";
    }
    if (!back.empty()) {
      for (const auto& line : back) script << line << "\n";
      script << "wait 1500\n";
      frames("back-");
    }
    script.close();
    ASSERT_EQ(RunToEnd({LUMARIS_REPLAY_EXE, "--seed", "1", Path("road.txt")}, {}, Path("replay.log")), 0);
    for (int i = 0; i < kMenuFrames; ++i) {
      Image image;
      ASSERT_TRUE(ReadPng(Path("menu-" + std::to_string(i) + ".png"), &image));
      menu_frames_.push_back(std::move(image));
      if (back.empty()) continue;
      ASSERT_TRUE(ReadPng(Path("back-" + std::to_string(i) + ".png"), &image));
      back_frames_.push_back(std::move(image));
    }
  }

  void StartProgram(int screen_w, int screen_h) {
    ASSERT_TRUE(display_.Start(screen_w, screen_h)) << "Xvfb did not start";
    ASSERT_TRUE(program_.Start({LUMARIS_DESKTOP_EXE},
                               {"DISPLAY=" + display_.Name(), "SDL_AUDIODRIVER=dummy"},
                               Path("lumaris.log")));
    window_ = display_.FindWindow("Lumaris", 15);
    ASSERT_NE(window_, 0u) << "no window appeared";
    id_ = std::to_string(window_);
    ASSERT_EQ(Xdo({"windowfocus", "--sync", id_}), 0);
  }

  int Xdo(std::vector<std::string> args) { return display_.Xdo(std::move(args)); }

  bool Capture(Image* image) { return display_.Capture(id_, Path("capture.png"), image); }

  // Captures the window until `matches` says it shows what is expected
  // (within `seconds`); the mismatch of the last capture goes in `last`.
  bool WaitForScreen(const std::function<long(const Image&)>& mismatch, long* last, double seconds = 8) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    *last = -2;
    do {
      Image image;
      if (Capture(&image)) {
        *last = mismatch(image);
        if (*last == 0) {
          // Give the screen's wait loop a moment to take over from drawing.
          std::this_thread::sleep_for(std::chrono::milliseconds(150));
          return true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (Clock::now() < until);
    return false;
  }

  // The fewest pixels in which the capture differs from a frame of the
  // main menu (`back`: of the main menu come back to).
  long MenuMismatch(const Image& image, int scale, int left = 0, int top = 0, bool back = false) const {
    long best = -1;
    for (const Image& frame : back ? back_frames_ : menu_frames_) {
      long bad = Mismatches(image, frame, scale, left, top);
      if (bad >= 0 && (best < 0 || bad < best)) best = bad;
      if (best == 0) break;
    }
    return best;
  }

  std::string dir_;
  VirtualDisplay display_;
  Process program_;
  Window window_ = 0;
  std::string id_;
  std::vector<Image> menu_frames_, back_frames_;
};

class DesktopWindow : public WindowRun, public ::testing::WithParamInterface<int> {};

TEST_P(DesktopWindow, RoadMatchesTheReplayPixelForPixelAndClosingTheWindowEndsIt) {
  const int scale = GetParam();
  // The road: RAY OPTICS by key, BASIC LAWS by a click, Refraction by key,
  // back out by a click on the bar's left half (its right half would go
  // ahead), Refraction again, ahead by the cursor key, the index up by a
  // shifted key.
  const std::vector<std::string> click = {"mousemove", "--window", "{w}", "{x}", "{y}", "click", "1"};
  const std::vector<Step> steps = {
      {{"key 1"}, {"type", "1"}, "ray-optics"},
      {{"click left 300 230"}, click, "basic-laws", 300, 230},
      {{"key 3"}, {"type", "3"}, "refraction"},
      {{"click left 200 470"}, click, "basic-laws-again", 200, 470},
      {{"key 3"}, {"type", "3"}, "refraction-again"},
      {{"key Right"}, {"key", "Right"}, "snell"},
      {{"key +"}, {"type", "+"}, "snell-index-up"},
  };
  RunReplay(steps);
  if (HasFatalFailure()) return;
  // A desktop on which the window opens at this scale.
  StartProgram(scale == 1 ? 1024 : 1600, scale == 1 ? 768 : 1200);
  if (HasFatalFailure()) return;
  int w, h;
  display_.Size(window_, &w, &h);
  ASSERT_EQ(w, 640 * scale);
  ASSERT_EQ(h, 480 * scale);

  long bad;
  ASSERT_TRUE(WaitForScreen([&](const Image& im) { return MenuMismatch(im, scale); }, &bad))
      << "the main menu does not show any frame of its animation; best differs in " << bad << " pixels";

  for (const Step& s : steps) {
    Image shot;
    ASSERT_TRUE(ReadPng(Path(std::string(s.shot) + ".png"), &shot)) << s.shot;
    std::vector<std::string> args = s.xdotool;
    for (auto& a : args) {
      if (a == "{w}") a = id_;
      // The middle of the screen pixel in window coordinates.
      if (a == "{x}") a = std::to_string(s.x * scale + scale / 2);
      if (a == "{y}") a = std::to_string(s.y * scale + scale / 2);
    }
    ASSERT_EQ(Xdo(args), 0) << s.shot;
    EXPECT_TRUE(WaitForScreen([&](const Image& im) { return Mismatches(im, shot, scale); }, &bad))
        << s.shot << ": " << bad << " pixels differ from the replay's screenshot";
    if (HasFailure()) return;
  }

  // Closing the window on a lesson page ends the tutorial at once, cleanly.
  display_.Close(window_);
  int code = -1;
  ASSERT_TRUE(program_.Wait(5, &code)) << "still running after the window was closed";
  EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Scale, DesktopWindow, ::testing::Values(1, 2),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

TEST_F(WindowRun, PointerRangeResizeAndEscapeAtTheMainMenu) {
  RunReplay({{{"click left 300 255"}, {}, "ray-optics"}}, {"key Escape"});
  if (HasFatalFailure()) return;
  StartProgram(1024, 768);
  if (HasFatalFailure()) return;
  long bad;
  ASSERT_TRUE(WaitForScreen([&](const Image& im) { return MenuMismatch(im, 1); }, &bad)) << bad;

  // The main menu keeps the pointer out of the lens's rows: a move up there
  // is pushed back down; a move within the range stays where it went.
  int x, y;
  ASSERT_EQ(Xdo({"mousemove", "--window", id_, "320", "5"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  display_.Pointer(window_, &x, &y);
  EXPECT_GT(y, 100);
  EXPECT_LT(y, 480);
  ASSERT_EQ(Xdo({"mousemove", "--window", id_, "100", "400"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  display_.Pointer(window_, &x, &y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 400);

  // A larger window shows the whole screen filling it (933 x 700 of a
  // 1000 x 700 window, a scale of 1.46, sharply), and a click goes through
  // that scale and offset: (300, 255) is RAY OPTICS.
  ASSERT_EQ(Xdo({"windowmove", id_, "0", "0"}), 0);
  ASSERT_EQ(Xdo({"windowsize", id_, "1000", "700"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Image ray_optics;
  ASSERT_TRUE(ReadPng(Path("ray-optics.png"), &ray_optics));
  ASSERT_EQ(Xdo({"mousemove", "--window", id_, std::to_string(33 + 601 * 933 / 1280),
                 std::to_string(511 * 700 / 960), "click", "1"}),
            0);
  EXPECT_TRUE(WaitForScreen([&](const Image& im) { return FitMismatches(im, ray_optics, 933, 700, 33, 0); }, &bad))
      << "filling the window: " << bad << " pixels differ";

  // F11: whole pixels, the screen centred with black borders at scale 1.
  const int left = (1000 - 640) / 2, top = (700 - 480) / 2;
  ASSERT_EQ(Xdo({"key", "F11"}), 0);
  EXPECT_TRUE(WaitForScreen([&](const Image& im) { return Mismatches(im, ray_optics, 1, left, top); }, &bad))
      << "whole pixels: " << bad << " pixels differ";

  // Escape leaves the menu for the main menu, and there ends the tutorial.
  ASSERT_EQ(Xdo({"key", "Escape"}), 0);
  ASSERT_TRUE(WaitForScreen([&](const Image& im) { return MenuMismatch(im, 1, left, top, true); }, &bad)) << bad;
  ASSERT_EQ(Xdo({"key", "Escape"}), 0);
  int code = -1;
  ASSERT_TRUE(program_.Wait(5, &code)) << "Escape at the main menu did not end the tutorial";
  EXPECT_EQ(code, 0);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Ctrl+C on the Snell's law page puts the page's text on the clipboard, as
// the replay runner's `text` reads it (theta as Unicode), and types nothing.
TEST_F(WindowRun, CtrlCCopiesTheScreensTextAndTypesNothing) {
  if (!OnPath("xclip")) GTEST_SKIP() << "xclip is not installed";
  const std::string expected = Path("snell.txt");
  const std::vector<Step> steps = {
      {{"key 1"}, {"type", "1"}, "ray-optics"},
      {{"key 1"}, {"type", "1"}, "basic-laws"},
      {{"key 3", "wait 1500", "text " + expected}, {"type", "3"}, "snell"},
  };
  RunReplay(steps);
  if (HasFatalFailure()) return;
  StartProgram(1024, 768);
  if (HasFatalFailure()) return;
  long bad;
  ASSERT_TRUE(WaitForScreen([&](const Image& im) { return MenuMismatch(im, 1); }, &bad)) << bad;
  Image shot;
  for (const Step& s : steps) {
    ASSERT_TRUE(ReadPng(Path(std::string(s.shot) + ".png"), &shot)) << s.shot;
    ASSERT_EQ(Xdo(s.xdotool), 0) << s.shot;
    ASSERT_TRUE(WaitForScreen([&](const Image& im) { return Mismatches(im, shot, 1); }, &bad))
        << s.shot << ": " << bad;
  }

  ASSERT_EQ(Xdo({"key", "ctrl+c"}), 0);
  const std::string want = ReadAll(expected);
  ASSERT_NE(want.find("n1  sin (\xCE\xB8" "1)"), std::string::npos) << want;
  std::string got;
  const auto until = Clock::now() + std::chrono::seconds(5);
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RunToEnd({"sh", "-c", "xclip -o -selection clipboard > " + Path("clip.txt") + " 2>/dev/null"},
             {"DISPLAY=" + display_.Name()});
    got = ReadAll(Path("clip.txt"));
  } while (got != want && Clock::now() < until);
  EXPECT_EQ(got, want);
  // The page is as it was: no key reached it.
  EXPECT_TRUE(WaitForScreen([&](const Image& im) { return Mismatches(im, shot, 1); }, &bad)) << bad;
  EXPECT_TRUE(program_.Running());
}

TEST_F(WindowRun, AWindowHangingBelowTheScreenEdgeNeitherTrapsThePointerNorSpins) {
  StartProgram(1024, 768);
  if (HasFatalFailure()) return;
  // Only the window's top 150 rows are on the screen. The main menu keeps
  // the pointer below the lens (rows 190 and down), the placeholder pages
  // near their QUIT (rows 286 and down): both ranges lie off the screen.
  ASSERT_EQ(Xdo({"windowmove", id_, "0", "618"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  const std::vector<std::pair<const char*, std::vector<std::string>>> screens = {
      {"main menu", {}},
      {"placeholder (RAY OPTICS, 5, 3)", {"1", "5", "3"}},
  };
  for (const auto& [name, keys] : screens) {
    for (const auto& key : keys) {
      ASSERT_EQ(Xdo({"type", key}), 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
    // The pointer comes to rest at the screen's bottom edge, over the window.
    ASSERT_EQ(Xdo({"mousemove", "300", "700", "mousemove", "300", "767"}), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A warp into the range cannot take there, so none is asked for: a small
    // move up stays where it went (the processor time it cost when each
    // motion asked for the warp again is in bench/desktop_bench.sh).
    ASSERT_EQ(Xdo({"mousemove", "300", "760"}), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int x, y;
    display_.Pointer(window_, &x, &y);
    EXPECT_EQ(x, 300) << name;
    EXPECT_EQ(y, 760 - 618) << name << ": the move up was pulled back";
  }
  EXPECT_TRUE(program_.Running());
}

TEST_F(WindowRun, AWindowSmallerThanTheScreenShowsAllOfItShrunk) {
  RunReplay({{{"key 1"}, {}, "ray-optics"}, {{"click left 300 405"}, {}, "aberrations"}});
  if (HasFatalFailure()) return;
  StartProgram(1024, 768);
  if (HasFatalFailure()) return;
  Image ray_optics, aberrations;
  ASSERT_TRUE(ReadPng(Path("ray-optics.png"), &ray_optics));
  ASSERT_TRUE(ReadPng(Path("aberrations.png"), &aberrations));
  long bad;
  ASSERT_TRUE(WaitForScreen([&](const Image& im) { return MenuMismatch(im, 1); }, &bad)) << bad;
  ASSERT_EQ(Xdo({"type", "1"}), 0);
  ASSERT_TRUE(WaitForScreen([&](const Image& im) { return Mismatches(im, ray_optics, 1); }, &bad)) << bad;

  // Half the size: every screen pixel is in the picture; nothing is cut.
  struct Size {
    int w, h, view_w, view_h;
  };
  for (const Size& size : {Size{320, 240, 320, 240}, Size{600, 400, 533, 400}}) {
    ASSERT_EQ(Xdo({"windowsize", id_, std::to_string(size.w), std::to_string(size.h)}), 0);
    const Image want = Shrunk(ray_optics, size.w, size.h, size.view_w, size.view_h);
    EXPECT_TRUE(WaitForScreen([&](const Image& im) { return Differ(im, want); }, &bad))
        << size.w << "x" << size.h << ": " << bad << " pixels differ from the shrunk screen";
  }
  // A click on OPTICAL ABERRATIONS (screen row 405), which lay outside the
  // cropped 320 x 240 picture, reaches it now.
  ASSERT_EQ(Xdo({"windowsize", id_, "320", "240"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(Xdo({"mousemove", "--window", id_, "150", "202", "click", "1"}), 0);
  const Image want = Shrunk(aberrations, 320, 240, 320, 240);
  EXPECT_TRUE(WaitForScreen([&](const Image& im) { return Differ(im, want); }, &bad))
      << "after the click: " << bad << " pixels differ";
}

TEST(DesktopNoScreen, WithoutAWindowSystemTheNoScreenMessageComesOnTheTerminal) {
  struct Case {
    const char* name;
    std::vector<std::string> env;
  };
  // No display named at all; one named that nobody serves (the video
  // system refuses): neither may fall back to an invisible screen.
  const Case cases[] = {
      {"no display", {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}},
      {"display without a server", {"DISPLAY=:5999", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}},
  };
  char tmpl[] = "/tmp/lumaris-noscreen-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string log = std::string(tmpl) + "/out.txt";
  for (const Case& c : cases) {
    fs::remove(log);
    std::vector<std::string> env = c.env;
    env.push_back("SDL_AUDIODRIVER=dummy");
    Process p;
    ASSERT_TRUE(p.Start({LUMARIS_DESKTOP_EXE}, env, log)) << c.name;
    int code = -1;
    ASSERT_TRUE(p.Wait(10, &code)) << c.name << ": still running";
    EXPECT_EQ(code, 1) << c.name;
    std::ifstream in(log);
    const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(out, "ERROR.  I could not find a VGA screen.\nProgram aborted.\n") << c.name;
  }
  fs::remove_all(tmpl);
}

}  // namespace
