// The files the window writes and reads: a recording (--record) into a
// file, a FIFO or a pipe whose reader goes away, a script played (--play)
// and named in messages, and F12's screenshots from two windows into one
// folder at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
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

// No display, no window system, no sound: the program gets as far as
// looking for a screen and ends there.
const std::vector<std::string> kNoScreen = {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=",
                                            "SDL_AUDIODRIVER=dummy"};

class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/lumaris-outputs-XXXXXX";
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

  // The names in the scratch folder that begin with a dot: temporary files.
  std::vector<std::string> Hidden() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      if (e.path().filename().string()[0] == '.') out.push_back(e.path().filename().string());
    }
    return out;
  }

  std::string dir_;
};

// ---- without a screen ----

using NoScreen = Scratch;

// Each command line, with no screen to find, ends with its code and first
// line of standard error within 20 s, and leaves its files as said.
TEST_F(NoScreen, RecordingsAndScriptsAreRefusedOrLeftAsTheyWereAndNamedPrintably) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  { std::ofstream(Path("old.txt")) << "keep\n"; }
  { std::ofstream(Path("bad\x1b.txt")) << "# a script\nwait 100\nbogus 1\n"; }
  const std::string lumaris = LUMARIS_DESKTOP_EXE;
  const std::string no_screen = "ERROR.  I could not find a VGA screen.";
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;  // the first line of standard error
  };
  const Case cases[] = {
      // A FIFO that nobody reads: refused at once, not waited for.
      {{"--record", Path("fifo")}, 2, "lumaris: " + Path("fifo") + ": cannot write: nothing reads from this pipe"},
      // No screen: the program never started, and the file keeps what it had.
      {{"--record", Path("old.txt")}, 1, no_screen},
      {{"--record", Path("new.txt")}, 1, no_screen},
      // File names in messages show control bytes as \xNN, as the runner's do.
      {{"--play", Path("x\ny")}, 2, Path("x\\x0ay") + ": cannot read: No such file or directory"},
      {{"--play", Path("bad\x1b.txt")}, 2, Path("bad\\x1b.txt") + ":3: unknown command 'bogus'"},
      {{"--record", Path("missing/a\nb")}, 2,
       "lumaris: " + Path("missing/a\\x0ab") + ": cannot write: No such file or directory"},
  };
  for (const Case& c : cases) {
    std::string args;
    for (const auto& a : c.args) args += " " + a;
    std::vector<std::string> argv = {lumaris};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const std::string log = Path("err.txt");
    fs::remove(log);
    Process p;
    ASSERT_TRUE(p.Start(argv, kNoScreen, log)) << args;
    int code = -1;
    if (!p.Wait(20, &code)) {
      ADD_FAILURE() << args << ": still running after 20 s";
      p.Kill();
      continue;
    }
    EXPECT_EQ(code, c.code) << args;
    EXPECT_EQ(FirstLine(ReadAll(log)), c.err) << args;
  }
  EXPECT_EQ(ReadAll(Path("old.txt")), "keep\n");
  EXPECT_FALSE(fs::exists(Path("new.txt")));
  EXPECT_EQ(Hidden(), std::vector<std::string>{});
}

// The most memory a program took, in KiB, run to its end without a screen.
long PeakKib(const std::vector<std::string>& argv) {
  std::vector<std::string> env_strings;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const auto& x : kNoScreen) replaced = replaced || entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
    if (!replaced) env_strings.push_back(entry);
  }
  for (const auto& x : kNoScreen) env_strings.push_back(x);
  std::vector<char*> env, args;
  for (auto& s : env_strings) env.push_back(s.data());
  env.push_back(nullptr);
  std::vector<std::string> copy = argv;
  for (auto& s : copy) args.push_back(s.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  return usage.ru_maxrss;
}

TEST_F(NoScreen, APlayedScriptTakesNoMoreMemoryThanTheRunnerTakesForIt) {
  // The largest script there may be: 16 MiB of `key a` lines, every one a line to keep.
  const std::string script = Path("keys.txt");
  {
    std::ofstream out(script, std::ios::binary);
    const std::string line = "key a\n";
    for (size_t n = 0; n + line.size() <= (16u << 20); n += line.size()) out << line;
  }
  const long played = PeakKib({LUMARIS_DESKTOP_EXE, "--play", script});
  const long replayed = PeakKib({LUMARIS_REPLAY_EXE, "--display", "none", script});
  ASSERT_GT(played, 0);
  ASSERT_GT(replayed, 0);
  // The same store of lines in both; the window's libraries aside.
  EXPECT_LE(played, replayed + replayed / 8) << "lumaris --play " << played << " KiB, lumaris-replay " << replayed << " KiB";
}

// ---- in windows ----

class Windows : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    for (const char* tool : {"Xvfb", "xdotool"}) {
      if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    }
  }

  struct Running {
    VirtualDisplay display;
    Process program;
    Window window = 0;
  };

  // Starts lumaris with `args` on a display of its own, screenshots going
  // to `pictures`; waits for its window and gives it the focus.
  void Start(Running* r, const std::vector<std::string>& args, const std::string& pictures,
             const std::string& log) {
    ASSERT_TRUE(r->display.Start(1024, 768)) << "Xvfb did not start";
    std::vector<std::string> argv = {LUMARIS_DESKTOP_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    ASSERT_TRUE(r->program.Start(
        argv, {"DISPLAY=" + r->display.Name(), "SDL_AUDIODRIVER=dummy", "XDG_PICTURES_DIR=" + pictures}, log));
    r->window = r->display.FindWindow("Lumaris", 15);
    ASSERT_NE(r->window, 0u) << "no window";
    ASSERT_EQ(r->display.Xdo({"windowfocus", "--sync", std::to_string(r->window)}), 0);
  }

  // Waits until the window's title is other than `before` and begins with
  // "saved " or "screenshot not saved"; that title, or "".
  static std::string NewNote(Running* r, const std::string& before) {
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until) {
      const std::string title = r->display.Title(r->window);
      if (title != before && (title.rfind("saved ", 0) == 0 || title.rfind("screenshot not saved", 0) == 0)) {
        return title;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return "";
  }

  // Escape at the main menu: the program ends; its exit code, or -1.
  static int Quit(Running* r) {
    int code = -1;
    if (r->display.Xdo({"key", "Escape"}) != 0 || !r->program.Wait(10, &code)) return -1;
    return code;
  }
};

TEST_F(Windows, TwoWindowsSavingIntoOneFolderAtOnceNeverOverwriteAScreenshot) {
  const std::string pictures = Path("pictures");
  Running a, b;
  Start(&a, {}, pictures, Path("a.log"));
  if (HasFatalFailure()) return;
  Start(&b, {}, pictures, Path("b.log"));
  if (HasFatalFailure()) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(800));  // the main menu animates: never calm
  constexpr int kPresses = 30;
  std::vector<std::string> notes;
  std::string note_a, note_b;
  for (int i = 0; i < kPresses; ++i) {
    // F12 in both windows at the same moment.
    Process press_a, press_b;
    ASSERT_TRUE(press_a.Start({"xdotool", "key", "F12"}, {"DISPLAY=" + a.display.Name()}));
    ASSERT_TRUE(press_b.Start({"xdotool", "key", "F12"}, {"DISPLAY=" + b.display.Name()}));
    int code_a = -1, code_b = -1;
    ASSERT_TRUE(press_a.Wait(10, &code_a) && press_b.Wait(10, &code_b));
    ASSERT_EQ(code_a, 0);
    ASSERT_EQ(code_b, 0);
    note_a = NewNote(&a, note_a);
    note_b = NewNote(&b, note_b);
    ASSERT_EQ(note_a.rfind("saved lumaris-", 0), 0u) << "press " << i << ": " << note_a;
    ASSERT_EQ(note_b.rfind("saved lumaris-", 0), 0u) << "press " << i << ": " << note_b;
    notes.push_back(note_a.substr(6));
    notes.push_back(note_b.substr(6));
  }
  // Every press saved a file of its own: the titles name 60 different files, and all are there.
  const std::set<std::string> named(notes.begin(), notes.end());
  EXPECT_EQ(named.size(), notes.size());
  std::set<std::string> files;
  for (const auto& e : fs::directory_iterator(pictures)) files.insert(e.path().filename().string());
  EXPECT_EQ(files, named);
  for (const std::string& file : files) {
    Image image;
    EXPECT_TRUE(ReadPng(pictures + "/" + file, &image) && image.w == 640 && image.h == 480) << file;
  }
  EXPECT_EQ(Quit(&a), 0);
  EXPECT_EQ(Quit(&b), 0);
}

// Reads what a FIFO holds now, without waiting.
std::string Drain(int fd) {
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  return out;
}

TEST_F(Windows, ARecordingIntoAFifoWhoseReaderGoesEndsTheRecordingNotTheTutorial) {
  const std::string fifo = Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The test is the reader: there at the start, gone after the header.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // its own: not handed on
  ASSERT_GE(reader, 0);
  Running r;
  Start(&r, {"--record", fifo}, Path("pictures"), Path("lumaris.log"));
  if (HasFatalFailure()) {
    close(reader);
    return;
  }
  std::string header;
  for (int i = 0; i < 100 && header.find("# Play it") == std::string::npos; ++i) {
    header += Drain(reader);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  close(reader);
  EXPECT_EQ(header.rfind("# Lumaris " LUMARIS_VERSION ": a session recorded by lumaris --record\n", 0), 0u) << header;
  // Keys to record, with nobody to read them: RAY OPTICS, and back.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  ASSERT_EQ(r.display.Xdo({"type", "1"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  ASSERT_TRUE(r.program.Running()) << "ended by the closed pipe";
  ASSERT_EQ(r.display.Xdo({"key", "Escape"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_EQ(Quit(&r), 0);
  EXPECT_NE(ReadAll(Path("lumaris.log")).find("lumaris: the recording cannot be written any more: Broken pipe"),
            std::string::npos)
      << ReadAll(Path("lumaris.log"));
}

TEST_F(Windows, ARecordingReplacesItsFileOnlyWhenTheSessionHasEnded) {
  const std::string record = Path("walk.txt");
  { std::ofstream(record) << "keep\n"; }
  Running r;
  Start(&r, {"--record", record}, Path("pictures"), Path("lumaris.log"));
  if (HasFatalFailure()) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  ASSERT_EQ(r.display.Xdo({"type", "1"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  // While the session goes on, the name holds what it held.
  EXPECT_EQ(ReadAll(record), "keep\n");
  ASSERT_EQ(r.display.Xdo({"key", "Escape"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_EQ(Quit(&r), 0);
  const std::string text = ReadAll(record);
  EXPECT_EQ(text.rfind("# Lumaris " LUMARIS_VERSION, 0), 0u) << text;
  EXPECT_NE(text.find("\nkey 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nexpect-exit 0\n"), std::string::npos) << text;
  EXPECT_EQ(Hidden(), std::vector<std::string>{});
}

}  // namespace
