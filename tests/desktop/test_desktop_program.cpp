// The desktop program as a user meets it: its command line (and the replay
// runner's), the screenshot key, and recording a session in the window that
// the replay runner and the window then play back to the same screen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Last: it brings Xlib, whose macros would clash with the headers above.
#include "tests/desktop/harness.h"

namespace {

using namespace desktop_test;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// A scratch folder, removed unless the test failed.
class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/lumaris-program-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    if (HasFailure()) {
      std::fprintf(stderr, "files kept in %s\n", dir_.c_str());
    } else {
      fs::remove_all(dir_);
    }
  }
  std::string Path(const std::string& name) const { return (fs::path(dir_) / name).string(); }

  // Runs a program to its end with no window system at all; its exit code,
  // standard output and standard error.
  int Run(const std::vector<std::string>& argv, std::string* out, std::string* err) {
    const std::string o = Path("out.txt"), e = Path("err.txt");
    fs::remove(o);
    fs::remove(e);
    // The shell only sorts the two streams into files.
    std::vector<std::string> sh = {"sh", "-c", "\"$0\" \"$@\" >'" + o + "' 2>'" + e + "'"};
    sh.insert(sh.end(), argv.begin(), argv.end());
    const int code = RunToEnd(sh, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy"});
    *out = ReadAll(o);
    *err = ReadAll(e);
    return code;
  }

  std::string dir_;
};

using CommandLine = Scratch;

TEST_F(CommandLine, EachOptionBadValuesAndUnknownOptionsGiveTheirExitCodeAndFirstLine) {
  const std::string lumaris = LUMARIS_DESKTOP_EXE, replay = LUMARIS_REPLAY_EXE;
  {
    std::ofstream bad(Path("bad.txt"));
    bad << "# a script\nwait 100\nbogus 1\n";
  }
  const std::string no_folder = Path("missing/rec.txt");
  struct Case {
    std::vector<std::string> argv;
    int code;
    const char* out;  // first line of standard output ("" for none)
    std::string err;  // first line of standard error ("" for none)
  };
  const std::string usage = "usage: lumaris [--edition complete|demo] [--topic ID] [--fullscreen] [--scale N]";
  const std::string no_screen = "ERROR.  I could not find a VGA screen.";
  const Case cases[] = {
      {{lumaris, "--help"}, 0, "usage: lumaris [--edition complete|demo] [--topic ID] [--fullscreen] [--scale N]", ""},
      {{lumaris, "--version"}, 0, "lumaris " LUMARIS_VERSION, ""},
      {{lumaris, "--fullscreen", "--version"}, 0, "lumaris " LUMARIS_VERSION, ""},
      // Good window options get as far as looking for a screen (there is none here).
      {{lumaris, "--fullscreen"}, 1, "", no_screen},
      {{lumaris, "--scale", "3"}, 1, "", no_screen},
      {{lumaris, "--scale=16"}, 1, "", no_screen},
      {{lumaris, "--edition", "demo", "--topic=ray/basic/refraction"}, 1, "", no_screen},
      {{lumaris, "--edition=full"}, 2, "", "lumaris: --edition: complete or demo, not 'full'"},
      {{lumaris, "--topic="}, 2, "", "lumaris: --topic: a topic's id (letters, digits, _, - and /), not ''"},
      {{lumaris, "--topic", "a b"}, 2, "", "lumaris: --topic: a topic's id (letters, digits, _, - and /), not 'a b'"},
      {{lumaris, "--bogus"}, 2, "", "lumaris: unknown option '--bogus'"},
      {{lumaris, "-x"}, 2, "", "lumaris: unknown option '-x'"},
      {{lumaris, "extra"}, 2, "", "lumaris: unexpected argument 'extra'"},
      {{lumaris, "--help=yes"}, 2, "", "lumaris: --help takes no value"},
      {{lumaris, "--scale"}, 2, "", "lumaris: --scale needs a value"},
      {{lumaris, "--scale", "0"}, 2, "", "lumaris: --scale: a whole number from 1 to 16, not '0'"},
      {{lumaris, "--scale", "17"}, 2, "", "lumaris: --scale: a whole number from 1 to 16, not '17'"},
      {{lumaris, "--scale", "2.5"}, 2, "", "lumaris: --scale: a whole number from 1 to 16, not '2.5'"},
      {{lumaris, "--scale", "-1"}, 2, "", "lumaris: --scale: a whole number from 1 to 16, not '-1'"},
      {{lumaris, "--scale", "x"}, 2, "", "lumaris: --scale: a whole number from 1 to 16, not 'x'"},
      {{lumaris, "--record", "a", "--play", "b"}, 2, "", "lumaris: --record and --play cannot be used together"},
      {{lumaris, "--record="}, 2, "", "lumaris: --record: a file name, not ''"},
      // Refused before any window: exit 2, not the missing screen's 1.
      {{lumaris, "--record", no_folder}, 2, "", "lumaris: " + no_folder + ": cannot write: No such file or directory"},
      {{lumaris, "--play", Path("none.txt")}, 2, "", Path("none.txt") + ": cannot read: No such file or directory"},
      {{lumaris, "--play", Path("bad.txt")}, 2, "", Path("bad.txt") + ":3: unknown command 'bogus'"},
      {{replay, "--help"}, 0, "usage: lumaris-replay [--edition complete|demo] [--trace FILE] [--seed N]", ""},
      {{replay, "--version"}, 0, "lumaris-replay " LUMARIS_VERSION, ""},
      {{replay, "--bogus"}, 2, "", "lumaris-replay: unknown option '--bogus'"},
      {{replay, "--version=1"}, 2, "", "lumaris-replay: --version takes no value"},
      {{replay, "--edition", "Demo"}, 2, "", "lumaris-replay: --edition: complete or demo, not 'Demo'"},
      {{replay}, 2, "", "lumaris-replay: no SCRIPT given (lumaris-replay [OPTIONS] SCRIPT)"},
      // The window refuses a script with the runner's own message.
      {{replay, Path("bad.txt")}, 2, "", Path("bad.txt") + ":3: unknown command 'bogus'"},
  };
  for (const Case& c : cases) {
    std::string args;
    for (size_t i = 1; i < c.argv.size(); ++i) args += " " + c.argv[i];
    std::string out, err;
    EXPECT_EQ(Run(c.argv, &out, &err), c.code) << args;
    EXPECT_EQ(FirstLine(out), c.out) << args;
    EXPECT_EQ(FirstLine(err), c.err) << args;
    // An unknown option is followed by the usage on standard error.
    if (c.code == 2 && c.argv[0] == lumaris && err.find("--play FILE") == std::string::npos &&
        err.find("cannot") == std::string::npos && err.find("unknown command") == std::string::npos) {
      EXPECT_NE(err.find("\n" + usage + "\n"), std::string::npos) << args << ": " << err;
    }
  }
  EXPECT_FALSE(fs::exists(no_folder));
}

// ---- in a window ----

class Window_ : public Scratch {
 protected:
  // A desktop on which the window fits at scale 2 at most.
  void SetUp() override {
    Scratch::SetUp();
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
      if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    ASSERT_TRUE(display_.Start(1600, 1200)) << "Xvfb did not start";
  }
  void TearDown() override {
    program_.Kill();
    Scratch::TearDown();
  }

  // Starts lumaris with `args`, screenshots going to `pictures`; waits for its window.
  void StartProgram(const std::vector<std::string>& args, const std::string& pictures,
                    const char* title = "Lumaris") {
    std::vector<std::string> argv = {LUMARIS_DESKTOP_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    ASSERT_TRUE(program_.Start(argv,
                               {"DISPLAY=" + display_.Name(), "SDL_AUDIODRIVER=dummy",
                                "XDG_PICTURES_DIR=" + pictures},
                               Path("lumaris.log")));
    window_ = display_.FindWindow(title, 15);
    ASSERT_NE(window_, 0u) << "no window titled " << title;
    id_ = std::to_string(window_);
    ASSERT_EQ(Xdo({"windowfocus", "--sync", id_}), 0);
  }

  int Xdo(std::vector<std::string> args) { return display_.Xdo(std::move(args)); }

  bool Capture(Image* image) { return display_.Capture(id_, Path("capture.png"), image); }

  // Waits until the window shows the same picture three times 300 ms
  // apart: the screen has settled and waits for input (a calm pause). Two
  // would not do: the main menu's ray passes through the same picture on
  // either side of its turning point, and two captures may straddle it. With
  // `unlike`, only once it has shown something else than that first.
  bool WaitCalm(const Image* unlike = nullptr, double seconds = 10) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    Image before, now;
    if (!Capture(&before)) return false;
    while (unlike && before.rgb == unlike->rgb) {
      if (Clock::now() >= until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      if (!Capture(&before)) return false;
    }
    int same = 0;
    while (Clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      if (!Capture(&now)) return false;
      same = now.rgb == before.rgb ? same + 1 : 0;
      if (same == 2) return true;
      before = std::move(now);
    }
    return false;
  }

  // Input that changes the screen (`input` returns 0 when it was sent), and
  // then a calm pause on the new screen.
  bool Step(const std::function<int()>& input) {
    Image before;
    return Capture(&before) && input() == 0 && WaitCalm(&before);
  }

  // Waits until the title is `title`.
  bool WaitTitle(const std::string& title, double seconds = 5) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
      if (display_.Title(window_) == title) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Clicks screen pixel (x, y) (the window is at scale `scale`).
  int Click(int x, int y, int scale = 1) {
    return Xdo({"mousemove", "--window", id_, std::to_string(x * scale + scale / 2),
                std::to_string(y * scale + scale / 2), "click", "1"});
  }

  // F12, and the name of the file the title says was saved.
  std::string Screenshot() {
    if (Xdo({"key", "F12"}) != 0) return "";
    const auto until = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < until) {
      const std::string title = display_.Title(window_);
      if (title.rfind("saved ", 0) == 0 || title.rfind("screenshot not saved", 0) == 0) return title;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "";
  }

  // The replay runner's screenshot at the end of `script`.
  bool ReplayShot(const std::string& script, const std::string& shot, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> argv = {LUMARIS_REPLAY_EXE, "--shot-at-end", shot};
    argv.insert(argv.end(), extra.begin(), extra.end());
    argv.push_back(script);
    return RunToEnd(argv, {}, Path("replay.log")) == 0;
  }

  VirtualDisplay display_;
  Process program_;
  Window window_ = 0;
  std::string id_;
};

using FullScreen = Window_;

TEST_F(FullScreen, TheOptionAsksTheWindowManagerForFullScreenAndWithoutItNothingIs) {
  display_.PretendWindowManager();
  StartProgram({}, Path("pictures"));
  if (HasFatalFailure()) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(display_.AskedForFullScreen(window_));
  ASSERT_EQ(Xdo({"key", "Escape"}), 0);
  int code = -1;
  ASSERT_TRUE(program_.Wait(5, &code));

  StartProgram({"--fullscreen"}, Path("pictures"));
  if (HasFatalFailure()) return;
  bool asked = false;
  for (int i = 0; i < 100 && !asked; ++i) {
    asked = display_.AskedForFullScreen(window_);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(asked);
}

// The PNG's own form: 8-bit indexed with a palette, as the runner writes it.
bool Indexed(const std::string& path) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  const bool indexed = (png.format & PNG_FORMAT_FLAG_COLORMAP) != 0 && png.colormap_entries == 16;
  png_image_free(&png);
  return indexed;
}

using Screenshots = Window_;

TEST_F(Screenshots, F12SavesTheScreenAsTheReplayShowsItAndTheProgramNeverSeesTheKey) {
  // Scale 3 does not fit this desktop: the largest that does, 2.
  const std::string pictures = Path("home/Pictures");  // made when missing
  StartProgram({"--scale", "3"}, pictures);
  if (HasFatalFailure()) return;
  int w, h;
  display_.Size(window_, &w, &h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 960);

  // The road: RAY OPTICS, then BASIC LAWS by a click.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));  // the main menu animates: never calm
  ASSERT_TRUE(Step([&] { return Xdo({"type", "1"}); }));
  ASSERT_TRUE(Step([&] { return Click(300, 230, 2); }));
  EXPECT_EQ(Screenshot(), "saved lumaris-0001.png");
  // The note stays for two seconds, then goes.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(display_.Title(window_), "saved lumaris-0001.png");
  EXPECT_TRUE(WaitTitle("Lumaris", 2));
  EXPECT_EQ(Screenshot(), "saved lumaris-0002.png");

  // The same road in the runner. F12 reached nothing: "3" now opens the
  // refraction topic in both.
  {
    std::ofstream script(Path("road.txt"));
    script << "wait 600\nkey 1\nwait 800\nclick left 300 230\nwait 800\n";
  }
  ASSERT_TRUE(ReplayShot(Path("road.txt"), Path("replay.png"), {"--seed", "1"}));
  Image replay, first, second;
  ASSERT_TRUE(ReadPng(Path("replay.png"), &replay));
  ASSERT_TRUE(ReadPng(pictures + "/lumaris-0001.png", &first));
  ASSERT_TRUE(ReadPng(pictures + "/lumaris-0002.png", &second));
  EXPECT_EQ(Mismatches(first, replay, 1), 0);
  EXPECT_EQ(Mismatches(second, replay, 1), 0);
  EXPECT_TRUE(Indexed(pictures + "/lumaris-0001.png"));

  ASSERT_TRUE(Step([&] { return Xdo({"type", "3"}); }));
  EXPECT_EQ(Screenshot(), "saved lumaris-0003.png");
  {
    std::ofstream script(Path("road.txt"), std::ios::app);
    script << "key 3\nwait 1500\n";
  }
  ASSERT_TRUE(ReplayShot(Path("road.txt"), Path("replay.png"), {"--seed", "1"}));
  Image third;
  ASSERT_TRUE(ReadPng(Path("replay.png"), &replay));
  ASSERT_TRUE(ReadPng(pictures + "/lumaris-0003.png", &third));
  EXPECT_EQ(Mismatches(third, replay, 1), 0);
}

TEST_F(Screenshots, AnUnwritablePicturesFolderIsReportedInTheTitleAndTheProgramGoesOn) {
  // The folder would have to be made inside a plain file: it cannot be, even for root.
  { std::ofstream(Path("file")) << "x"; }
  StartProgram({}, Path("file/Pictures"));
  if (HasFatalFailure()) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(800));  // the main menu animates: never calm
  const std::string title = Screenshot();
  EXPECT_EQ(title.rfind("screenshot not saved: " + Path("file/Pictures") + ": ", 0), 0u) << title;
  EXPECT_TRUE(WaitTitle("Lumaris", 4));
  // Still the tutorial: Escape at the main menu ends it normally.
  ASSERT_TRUE(program_.Running());
  ASSERT_EQ(Xdo({"key", "Escape"}), 0);
  int code = -1;
  ASSERT_TRUE(program_.Wait(5, &code));
  EXPECT_EQ(code, 0);
  EXPECT_NE(ReadAll(Path("lumaris.log")).find("lumaris: screenshot not saved: "), std::string::npos);
}

using Recording = Window_;

TEST_F(Recording, AWalkRecordedInTheWindowEndsOnTheSameScreenInTheRunnerAndInPlayback) {
  const std::string record = Path("walk.txt"), pictures = Path("pictures");
  // At scale 1, below the 2 that would fit.
  StartProgram({"--record", record, "--scale", "1"}, pictures);
  if (HasFatalFailure()) return;
  int w, h;
  display_.Size(window_, &w, &h);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);

  // Keys and clicks through a menu, a page and an experiment, with calm
  // pauses: RAY OPTICS, BASIC LAWS by a click, the refraction page, ahead to
  // the Snell's law experiment; there the index held up (auto-repeats), the
  // angle up once by a click, and once more by key.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));  // the main menu animates: never calm
  ASSERT_TRUE(Step([&] { return Xdo({"type", "1"}); }));
  ASSERT_TRUE(Step([&] { return Click(300, 230); }));
  ASSERT_TRUE(Step([&] { return Xdo({"type", "3"}); }));
  ASSERT_TRUE(Step([&] { return Xdo({"key", "Right"}); }));
  ASSERT_TRUE(Step([&] {
    if (Xdo({"mousemove", "--window", id_, "500", "200", "mousedown", "1"}) != 0) return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    return Xdo({"mouseup", "1"});
  }));
  ASSERT_TRUE(Step([&] { return Click(500, 125); }));
  ASSERT_TRUE(Step([&] { return Xdo({"type", "b"}); }));
  ASSERT_EQ(Screenshot(), "saved lumaris-0001.png");
  display_.Close(window_);
  int code = -1;
  ASSERT_TRUE(program_.Wait(5, &code));
  EXPECT_EQ(code, 0);

  // The script: a header with the version and the seed, the walk's lines,
  // and no F12.
  const std::string text = ReadAll(record);
  EXPECT_EQ(text.rfind("# Lumaris " LUMARIS_VERSION, 0), 0u) << text;
  EXPECT_NE(text.find("\n# seed "), std::string::npos) << text;
  EXPECT_NE(text.find("\n# edition complete\n"), std::string::npos) << text;
  for (const char* line : {"\nkey 1\n", "\nclick left 300 230\n", "\nkey 3\n", "\nkey Right\n",
                           "\nhold left 500 200 ", "\nclick left 500 125\n", "\nkey b\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " missing in\n" << text;
  }
  EXPECT_EQ(text.find("F12"), std::string::npos);
  Image window_shot;
  ASSERT_TRUE(ReadPng(pictures + "/lumaris-0001.png", &window_shot));

  // Headless, with the seed the script names.
  ASSERT_TRUE(ReplayShot(record, Path("replay.png")));
  Image replay;
  ASSERT_TRUE(ReadPng(Path("replay.png"), &replay));
  EXPECT_EQ(Mismatches(window_shot, replay, 1), 0) << "the runner ends elsewhere than the window did";

  // Played in the window: real keys and clicks meanwhile reach nothing.
  program_.Kill();
  StartProgram({"--play", record}, Path("played"), "Lumaris (playing: hold Escape to stop)");
  if (HasFatalFailure()) return;
  ASSERT_EQ(Xdo({"key", "Escape"}), 0);
  ASSERT_EQ(Xdo({"type", "4"}), 0);
  ASSERT_EQ(Click(300, 400), 0);
  // Once the last line is carried out, the title says so.
  ASSERT_TRUE(WaitTitle("Lumaris", 60));
  ASSERT_TRUE(WaitCalm());
  ASSERT_EQ(Screenshot(), "saved lumaris-0001.png");
  Image played;
  ASSERT_TRUE(ReadPng(Path("played/lumaris-0001.png"), &played));
  EXPECT_EQ(Mismatches(played, replay, 1), 0) << "playback ends elsewhere than the recording";
}

TEST_F(Recording, KeysTypedFasterThanTheScreensDrawReachTheSamePointsInTheRunner) {
  // Typed while the main menu animates and while the next menus draw
  // themselves (a menu drops what was typed while it drew): wherever each
  // key landed in the window, it lands there in the runner too.
  const std::string record = Path("fast.txt"), pictures = Path("pictures");
  StartProgram({"--record", record}, pictures);
  if (HasFatalFailure()) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_EQ(Xdo({"type", "--delay", "15", "1313"}), 0);
  ASSERT_TRUE(WaitCalm());
  ASSERT_EQ(Screenshot(), "saved lumaris-0001.png");
  display_.Close(window_);
  int code = -1;
  ASSERT_TRUE(program_.Wait(5, &code));
  Image window_shot, replay;
  ASSERT_TRUE(ReadPng(pictures + "/lumaris-0001.png", &window_shot));
  ASSERT_TRUE(ReplayShot(record, Path("replay.png")));
  ASSERT_TRUE(ReadPng(Path("replay.png"), &replay));
  EXPECT_EQ(Mismatches(window_shot, replay, 1), 0) << ReadAll(record);
}

TEST_F(Recording, EscapeHeldForASecondStopsAPlaybackAndHandsOverTheKeyboard) {
  {
    std::ofstream script(Path("long.txt"));
    // The shot is the runner's: played in the window it writes nothing.
    // Recorded in the demo edition: played in it, and the window titled so.
    script << "# seed 5\n# edition demo\nwait 600\nkey 1\nwait 100\nshot " << Path("shot.png")
           << "\nwait 100000\nkey 2\n";
  }
  StartProgram({"--play", Path("long.txt")}, Path("pictures"), "LUMARIS DEMO (playing: hold Escape to stop)");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitCalm());
  Image ray_optics;
  ASSERT_TRUE(Capture(&ray_optics));
  // A short press of Escape is ignored like any other key.
  ASSERT_EQ(Xdo({"key", "Escape"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1300));
  EXPECT_EQ(display_.Title(window_), "LUMARIS DEMO (playing: hold Escape to stop)");
  // Held for a second (its key repeats reach nothing either).
  ASSERT_EQ(Xdo({"keydown", "Escape"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1400));
  ASSERT_EQ(Xdo({"keyup", "Escape"}), 0);
  EXPECT_TRUE(WaitTitle("LUMARIS DEMO", 2));
  ASSERT_TRUE(WaitCalm());
  Image after;
  ASSERT_TRUE(Capture(&after));
  EXPECT_EQ(after.rgb, ray_optics.rgb) << "the stopping Escape reached the program";
  // The keyboard is the student's now: Escape leaves RAY OPTICS, and a
  // second one at the main menu ends the tutorial.
  ASSERT_EQ(Xdo({"key", "Escape"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // the main menu animates: never calm
  ASSERT_EQ(Xdo({"key", "Escape"}), 0);
  int code = -1;
  ASSERT_TRUE(program_.Wait(5, &code)) << "the keyboard did not come back";
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(fs::exists(Path("shot.png")));
}

}  // namespace
