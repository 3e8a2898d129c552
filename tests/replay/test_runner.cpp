// The runner as a whole, run as its own process: the trace of a run, input
// events, the exit statuses and their messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/replay/replay_run.h"

namespace {

using replay_test::Events;
using replay_test::Num;
using replay_test::RunReplay;

// Runs the replay executable on small scripts and checks what it leaves behind: exit status,
// standard error, trace events and output files. The tests hand RunReplay an option string and a
// script text and read the outcome from its result; the two that need a closing pipe or a signal
// build their own shell command instead. Times are virtual milliseconds, summed from the script's
// waits, so they can be compared exactly. Two tables drive parameterized suites: RunnerStatus
// matches a fragment of the last message, RunnerOutputs the whole line and the fate of named
// files.
TEST(Runner, TraceOfASmallRun) {
  auto r = RunReplay("--seed 3", "wait 200\nkey Escape\nwait 300\nexpect-exit 0\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  int64_t last = 0;
  for (const auto& ev : r.trace) {
    ASSERT_EQ(ev.count("BAD"), 0u);
    ASSERT_TRUE(ev.count("t") && ev.count("ev")) << ev.begin()->second;
    EXPECT_GE(Num(ev, "t"), last);  // in order of virtual time
    last = Num(ev, "t");
  }
  auto keys = Events(r, "key");
  ASSERT_EQ(keys.size(), 1u);
  // The key's time is the sum of the waits before it, 200, and 27 is the ASCII code of Escape.
  EXPECT_EQ(Num(keys[0], "t"), 200);
  EXPECT_EQ(Num(keys[0], "code"), 27);
  auto exits = Events(r, "exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(Num(exits[0], "code"), 0);
  // The end must fall between the key at 200 and the close of the script at 200 + 300 = 500; the
  // exact moment is left open.
  EXPECT_GE(Num(exits[0], "t"), 200);
  EXPECT_LE(Num(exits[0], "t"), 500);
  EXPECT_EQ(r.trace.back(), exits[0]);
}

// The screen's text at two moments: the main menu, then RAY OPTICS; a later
// text into the same file replaces the first.
TEST(Runner, TextWritesTheScreensLinesAtThatMomentInEitherEdition) {
  const struct {
    const char* options;
    const char* main_menu;
  } editions[] = {
      {"--edition demo",
       "LUMARIS DEMO\nA program from\nLumaris Learning\nPress\nDemonstration copy\n"
       "1. RAY  OPTICS\n2. WAVE OPTICS\n3. EYES and COLORS\n4. ORDERING\n5. Quit\n"},
      {"",
       "LUMARIS\nA program from\nLumaris Learning\nPress\nComplete edition\n"
       "1. RAY  OPTICS\n2. WAVE OPTICS\n3. EYES and COLORS\n4. ABOUT\n5. Quit\n"},
  };
  for (const auto& e : editions) {
    SCOPED_TRACE(e.options);
    // At 600 ms both files get the main menu. The RAY OPTICS text that replaces again.txt at 1100
    // ms is shorter, so a file overwritten without being cut would keep a tail of the old menu and
    // fail the comparison.
    auto r = RunReplay(e.options, "wait 600\ntext menu.txt\ntext again.txt\nkey 1\nwait 500\ntext again.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(replay_test::ReadAll(r.dir / "menu.txt"), e.main_menu);
    EXPECT_EQ(replay_test::ReadAll(r.dir / "again.txt"),
              "RAY OPTICS\n1. BASIC  LAWS\n2. PRISMS\n3. MIRRORS\n4. THIN  LENSES\n"
              "5. OPTICAL ABERRATIONS\n6. Quit\n");
  }
}

// Compares first lines, once at the start and once after Escape, which must lead to the menu that
// holds the topic, as if it had been reached by hand. The option is given both as two words and
// with an equals sign.
TEST(Runner, TopicStartsInATopicThroughItsMenus) {
  const struct {
    const char* options;
    const char* first;  // the screen's first line at the start
    const char* after;  // and after Escape
  } cases[] = {
      {"--topic ray/basic/refraction", "Snell's  Law", "BASIC RAY OPTICS"},
      {"--topic=wave/interference/two_slit --edition demo", "Two  Slit  Interference", "INTERFERENCE"},
      // A placeholder's id shows its notice; an unknown one the main menu.
      {"--topic ray/prisms/deviation", "ANGLE OF DEVIATION", "PRISMS"},
      {"--topic no/such/topic", "LUMARIS", "LUMARIS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    auto r = RunReplay(c.options, "wait 1500\ntext start.txt\nkey Escape\nwait 1500\ntext after.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string start = replay_test::ReadAll(r.dir / "start.txt");
    const std::string after = replay_test::ReadAll(r.dir / "after.txt");
    EXPECT_EQ(start.substr(0, start.find('\n')), c.first);
    EXPECT_EQ(after.substr(0, after.find('\n')), c.after);
  }
}

// F1 goes in as two characters, 0 and then 59, so its one script line makes two events. The typed
// string makes four, its escaped quote counting as one character: 2 + 4 = 6 codes.
TEST(Runner, ExtendedKeysAndTypedTextGiveOneEventACharacter) {
  // Given while the start-up siren sounds, so that no screen reads them.
  auto r = RunReplay("--display none", "wait 10\nkey F1\ntype \"a \\\"B\"\nwait 400\nkey x\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<long long> codes;
  for (const auto& ev : Events(r, "key")) {
    // Typing takes no virtual time, so the characters share one moment. The x, due at 10 + 400 =
    // 410, would fail here if it were traced.
    EXPECT_EQ(Num(ev, "t"), 10);
    codes.push_back(Num(ev, "code"));
  }
  // The last key comes after the program has ended: it reaches nothing.
  EXPECT_EQ(codes, (std::vector<long long>{0, 59, 'a', ' ', '"', 'B'}));
}

// Follows a click, a hold and a move through the queue. The click gives kinds 4, 1 and 2 at one
// moment. The hold gives the same three with kind 8 in between, first 250 ms after the press and
// then at steps of 50 ms. The move gives a single kind 4.
TEST(Runner, PointerEventsAsQueued) {
  // Right of the main menu's buttons, below its picture: clicks there choose nothing.
  const std::string script =
      "wait 50\nclick left 629 201\nwait 50\nhold right 630 206 400\nmove 2000 205\n";
  struct Want {
    long long t, kind, buttons, col;
  };
  // The hold runs from 100 to 100 + 400 = 500, where the release stands in place of a further kind
  // 8. Positions divide by 8: 629 and 630 give column 78, and 201, 206 and 205 give row 25. The x
  // of 2000 is brought back to column 79.
  const std::vector<Want> want = {
      {50, 4, 0, 78},  {50, 1, 1, 78},  {50, 2, 0, 78},  {100, 4, 0, 78}, {100, 1, 2, 78},
      {350, 8, 2, 78}, {400, 8, 2, 78}, {450, 8, 2, 78}, {500, 2, 0, 78}, {500, 4, 0, 79},
  };
  auto r = RunReplay("", script);
  ASSERT_EQ(r.status, 0) << r.err;
  auto events = Events(r, "pointer");
  ASSERT_EQ(events.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(Num(events[i], "t"), want[i].t) << i;
    EXPECT_EQ(Num(events[i], "kind"), want[i].kind) << i;
    EXPECT_EQ(Num(events[i], "buttons"), want[i].buttons) << i;
    EXPECT_EQ(Num(events[i], "col"), want[i].col) << i;
    EXPECT_EQ(Num(events[i], "row"), 25) << i;
  }
  auto none = RunReplay("--no-pointer", script);
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_TRUE(Events(none, "pointer").empty());
}

// A `repeat` block and the same lines written out give one run: the same
// keys at the same times, the same screen at each shot.
TEST(Runner, ARepeatedBlockRunsAsItsLinesWrittenOut) {
  // To the refraction experiment, where each B turns the ray.
  const std::string to_experiment =
      "wait 1500\nkey 1\nwait 600\nkey 1\nwait 600\nkey 3\nwait 600\nkey Space\nwait 1500\n";
  // Each pass writes s.png again under the same name, so the file compared at the end is the shot
  // of the last pass.
  const std::string block = "key B\nwait 120\nshot s.png\n";
  std::string written = to_experiment;
  for (int i = 0; i < 6; ++i) written += block;
  // Nested counts multiply: 2 times 3 passes against the 6 copies in written.
  const auto repeated = RunReplay("--seed 1", to_experiment + "repeat 2\nrepeat 3\n" + block + "end\nend\n");
  const auto out = RunReplay("--seed 1", written);
  const auto still = RunReplay("--seed 1", to_experiment + "shot s.png\n");
  ASSERT_EQ(repeated.status, 0) << repeated.err;
  ASSERT_EQ(out.status, 0) << out.err;
  ASSERT_EQ(still.status, 0) << still.err;
  auto keys = [](const replay_test::ReplayResult& r) {
    std::vector<std::pair<long long, long long>> k;
    for (const auto& ev : Events(r, "key")) k.emplace_back(Num(ev, "t"), Num(ev, "code"));
    return k;
  };
  // Four keys lead to the experiment (1, 1, 3 and Space) and six are the repeated B. Without the
  // count, two traces that both lost keys could pass as equal.
  EXPECT_EQ(keys(repeated).size(), 4u + 6u);
  EXPECT_EQ(keys(repeated), keys(out));
  const std::string shot = replay_test::ReadAll(repeated.dir / "s.png");
  // Two empty reads would compare equal below.
  ASSERT_FALSE(shot.empty());
  EXPECT_EQ(shot, replay_test::ReadAll(out.dir / "s.png"));
  EXPECT_NE(shot, replay_test::ReadAll(still.dir / "s.png"));  // the keys did turn it
}

struct StatusCase {
  std::string name;
  std::string args;
  std::string script;
  // In the rows below, 0 is a run that went as its script said, 1 an expect-exit that did not
  // hold, 2 a bad option, a refused script or an output that cannot be written, and 3 a run
  // stopped by --max-seconds.
  int status;
  std::string message;  // the runner's line on standard error, the last there ("" for none)
  bool trace_file;      // the trace file was made
  bool from_stdin = false;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class RunnerStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(RunnerStatus, EndsWithItsStatusAndMessage) {
  const StatusCase& c = GetParam();
  auto r = RunReplay(c.args, c.script, c.from_stdin);
  EXPECT_EQ(r.status, c.status) << r.err;
  // An empty message demands silence; it does not skip the check.
  if (c.message.empty()) {
    EXPECT_EQ(r.err, "");
  } else {
    ASSERT_FALSE(r.lines.empty());
    EXPECT_NE(r.lines.back().find(c.message), std::string::npos) << r.err;
    // When nothing ran, that line is all there is.
    if (!c.trace_file) {
      EXPECT_EQ(r.lines.size(), 1u) << r.err;
    }
  }
  // Checked both ways: an unmet expect-exit (status 1) still leaves its trace, while the rows with
  // status 2 or 3 must leave none.
  EXPECT_EQ(std::filesystem::exists(r.dir / "trace.jsonl"), c.trace_file);
}

// The limit rows pass their bounds by multiplying: 100000 * 1000 ms is 100000000, above the
// 86400000 allowed, and 100000 * 100000 passes of even a short line exceed 16 MiB. The watchdog
// row uses the longest wait a script may hold, so that one real second runs out first.
INSTANTIATE_TEST_SUITE_P(
    Runner, RunnerStatus,
    ::testing::Values(
        StatusCase{"Escape", "", "wait 200\nkey Escape\nwait 200\nexpect-exit 0\n", 0, "", true},
        StatusCase{"StillRunning", "", "wait 100\nexpect-exit 0\n", 1,
                   "script.txt:2: expected exit code 0, but the program has not ended", true},
        StatusCase{"OtherCode", "--display ega", "wait 500\nexpect-exit 0\n", 1,
                   "script.txt:2: expected exit code 0, but the program ended with 1", true},
        StatusCase{"BadLine", "", "wait 100\nkey Escape\nwait x\n", 2, "script.txt:3: bad MS", false},
        StatusCase{"BadLineOnStdin", "", "klick left 1 2\n", 2, "<stdin>:1: unknown command", false,
                   true},
        StatusCase{"BadOption", "--display cga", "", 2, "--display", false},
        StatusCase{"ZeroGraphError", "--graph-error 0", "", 2, "--graph-error", false},
        StatusCase{"NegativeSeed", "--seed -1", "", 2, "--seed", false},
        StatusCase{"UnknownOption", "--fast", "", 2, "unknown option '--fast'", false},
        StatusCase{"ZeroSeconds", "--max-seconds 0", "", 2, "--max-seconds", false},
        // Refused, failed and stopped runs leave no trace file (see RunnerOutputs).
        StatusCase{"ShotCannotBeWritten", "",
                   "wait 100\nshot no-such-dir/a.png\nwait 100\nkey Escape\n", 2,
                   "no-such-dir/a.png: cannot write: No such file or directory (script.txt:2)",
                   false},
        StatusCase{"TextCannotBeWritten", "", "wait 100\ntext no-such-dir/a.txt\n", 2,
                   "no-such-dir/a.txt: cannot write: No such file or directory (script.txt:2)",
                   false},
        StatusCase{"TextOverTheTrace", "", "wait 100\ntext trace.jsonl\n", 2,
                   "script.txt:2: text 'trace.jsonl' is the --trace file", false},
        StatusCase{"WavCannotBeWritten", "--wav no-such-dir/a.wav", "wait 10\n", 2,
                   "no-such-dir/a.wav: cannot write", false},
        StatusCase{"Watchdog", "--max-seconds 1", "wait 86400000\n", 3, "longer than 1 s", false},
        // A repeated line is checked, and named, as it stands in the script.
        StatusCase{"RepeatedShotCannotBeWritten", "",
                   "repeat 1000\nwait 10\nshot a.png\nshot no-such-dir/a.png\nend\n", 2,
                   "no-such-dir/a.png: cannot write: No such file or directory (script.txt:4)",
                   false},
        StatusCase{"RepeatedTextOverTheTrace", "",
                   "repeat 2\nrepeat 500\ntext a.txt\nend\nwait 10\ntext trace.jsonl\nend\n", 2,
                   "script.txt:6: text 'trace.jsonl' is the --trace file", false},
        StatusCase{"RepeatWithoutEnd", "", "wait 10\nrepeat 3\nkey a\n", 2,
                   "script.txt:2: repeat without end", false},
        StatusCase{"RepeatPastTheSizeLimit", "", "repeat 100000\nrepeat 100000\nwait 10\nend\nend\n", 2,
                   "script.txt:3: the repeats would make the script longer than 16 MiB", false},
        StatusCase{"RepeatPastTheTimeLimit", "", "key a\nrepeat 100000\nwait 1000\nend\n", 2,
                   "script.txt:3: the repeats would make the script run past 86400000 ms", false},
        // A UTF-8 byte-order mark, as some editors write, starts the script unseen.
        StatusCase{"ByteOrderMark", "", "\xEF\xBB\xBFwait 200\nkey Escape\nwait 200\nexpect-exit 0\n",
                   0, "", true}),
    [](const auto& info) { return info.param.name; });

// Opening /dev/full succeeds and writing to it fails with ENOSPC, so this reaches an error in the
// middle of a run rather than one at the opening of a file.
TEST(Runner, AWriteFailureEndsTheRunThere) {
  // The trace into a full device fails once its first buffer is written:
  // the run ends there, before the shot after its last line.
  auto r = RunReplay("--trace /dev/full --shot-at-end end.png", "wait 3000\nkey Escape\n");
  EXPECT_EQ(r.status, 2);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_EQ(r.lines.back(), "/dev/full: cannot write: No space left on device");
  EXPECT_FALSE(std::filesystem::exists(r.dir / "end.png"));
}

// A pipeline reports the status of its last command, here head, so the runner's own status has to
// be saved inside the parentheses.
TEST(Runner, ATraceIntoAPipeThatClosesEndsWithAMessage) {
  auto dir = replay_test::ScratchDir();
  std::ofstream(dir / "script.txt") << "wait 5000\n";
  // The reader takes one byte and goes; the runner's status is kept in a file.
  const std::string command = "cd " + replay_test::Quote(dir.string()) + " && ( " +
                              replay_test::Quote(LUMARIS_REPLAY_EXE) +
                              " --trace /dev/stdout script.txt 2> stderr.txt; echo $? > status.txt )"
                              " | head -c 1 > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Status 2 also shows that the runner outlives SIGPIPE: killed by that signal, it would be
  // reported as 128 + 13 = 141.
  EXPECT_EQ(replay_test::ReadAll(dir / "status.txt"), "2\n");
  EXPECT_EQ(replay_test::ReadAll(dir / "stderr.txt"), "/dev/stdout: cannot write: Broken pipe\n");
}

// The script's wait is far longer than the half second before the signal, and --max-seconds 60
// keeps the watchdog out of the way. keep.txt is the --trace target, so its old text must survive
// a trace begun and not finished.
TEST(Runner, ARunEndedByASignalLeavesTheOldFilesAndNoTemporaryOnes) {
  auto dir = replay_test::ScratchDir();
  std::ofstream(dir / "script.txt") << "wait 40000000\n";
  std::ofstream(dir / "keep.txt") << "before\n";
  // The runner goes into the background so that its process id is in $!, and wait then yields 128
  // + 2 = 130 for SIGINT. A shell without job control starts background commands with that signal
  // ignored, so the runner must set its own handling of it.
  const std::string command = "cd " + replay_test::Quote(dir.string()) + " && { " +
                              replay_test::Quote(LUMARIS_REPLAY_EXE) +
                              " --max-seconds 60 --trace keep.txt --wav w.wav script.txt 2> /dev/null &"
                              " sleep 0.5; kill -INT $!; wait $!; echo $? > status.txt; }";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(replay_test::ReadAll(dir / "status.txt"), "130\n");  // ended by SIGINT
  EXPECT_EQ(replay_test::ReadAll(dir / "keep.txt"), "before\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "w.wav"));
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    // The check relies on temporary files having names that begin with a dot.
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
  }
}

// What a run leaves under each file name, refused, stopped or gone well.
enum class After {
  kAbsent,  // no file of that name
  kKept,    // the file put there before, unchanged
  kMade,    // a file with something in it
};

// Unlike in StatusCase, the message is the complete last line. File names are relative to the
// run's directory, and the fate of a name not listed is not checked.
struct OutputCase {
  std::string name;
  std::string args;
  std::string script;
  int status;
  std::string message;  // the last line on standard error ("" for none)
  std::map<std::string, After> files;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

class RunnerOutputs : public ::testing::TestWithParam<OutputCase> {};

constexpr const char* kBefore = "what was there before\n";

TEST_P(RunnerOutputs, LeaveWholeFilesOrNone) {
  const OutputCase& c = GetParam();
  auto r = RunReplay(c.args, c.script, false, {{"keep.txt", kBefore}});
  EXPECT_EQ(r.status, c.status) << r.err;
  if (c.message.empty()) {
    EXPECT_EQ(r.err, "");
  } else {
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back(), c.message) << r.err;
  }
  for (const auto& [file, after] : c.files) {
    const auto path = r.dir / file;
    switch (after) {
      case After::kAbsent: EXPECT_FALSE(std::filesystem::exists(path)) << file; break;
      case After::kKept: EXPECT_EQ(replay_test::ReadAll(path), kBefore) << file; break;
      // file_size throws if the file is missing, which GoogleTest reports as a failure too.
      case After::kMade: EXPECT_GT(std::filesystem::file_size(path), 0u) << file; break;
    }
  }
  // No temporary file stays behind.
  for (const auto& e : std::filesystem::directory_iterator(r.dir)) {
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
  }
}

const char* const kShort = "wait 10\n";

// Names are compared by the file they lead to, so t and ./t collide, yet /dev/null may be named
// twice. An impossible WAV or shot must leave the old keep.txt alone, although the trace itself
// could be written. The WAV limit is passed by a single millisecond. The shell's printf turns
// octal 033 into byte 27, which the message must spell in hex as 1b.
INSTANTIATE_TEST_SUITE_P(
    Runner, RunnerOutputs,
    ::testing::Values(
        OutputCase{"AllWritten", "--trace keep.txt --wav w.wav --shot-at-end e.png", kShort, 0, "",
                   {{"w.wav", After::kMade}, {"e.png", After::kMade}}},
        OutputCase{"TraceAndWavInOneFile", "--trace out --wav out", kShort, 2,
                   "lumaris-replay: --trace and --wav name the same file ('out', 'out')",
                   {{"out", After::kAbsent}}},
        OutputCase{"WavAndShotAtEndInOneFile", "--wav keep.txt --shot-at-end .//keep.txt",
                   kShort, 2,
                   "lumaris-replay: --wav and --shot-at-end name the same file ('keep.txt', "
                   "'.//keep.txt')",
                   {{"keep.txt", After::kKept}, {"trace.jsonl", After::kAbsent}}},
        OutputCase{"TraceAndShotAtEndInOneFile", "--trace t --shot-at-end ./t", kShort, 2,
                   "lumaris-replay: --trace and --shot-at-end name the same file ('t', './t')",
                   {{"t", After::kAbsent}}},
        OutputCase{"AShotOverTheTrace", "", "wait 10\nshot ./trace.jsonl\n", 2,
                   "script.txt:2: shot './trace.jsonl' is the --trace file",
                   {{"trace.jsonl", After::kAbsent}}},
        OutputCase{"TheNullDeviceTakesAnyNumber", "--trace /dev/null --wav /dev/null", kShort, 0,
                   "", {}},
        OutputCase{"AnImpossibleWavLeavesTheTrace", "--trace keep.txt --wav missing/x.wav", kShort,
                   2, "missing/x.wav: cannot write: No such file or directory",
                   {{"keep.txt", After::kKept}}},
        OutputCase{"AnImpossibleShotLeavesTheTrace", "--trace keep.txt --shot-at-end missing/",
                   kShort, 2, "missing/: cannot write: Is a directory",
                   {{"keep.txt", After::kKept}}},
        OutputCase{"FileNamesShowControlBytes",
                   "--trace keep.txt --wav \"$(printf 'missing/a\\033b.wav')\"", kShort, 2,
                   "missing/a\\x1bb.wav: cannot write: No such file or directory",
                   {{"keep.txt", After::kKept}}},
        OutputCase{"AWavPastTheFormatsLimit", "--trace keep.txt --wav w.wav", "wait 48695774\n", 2,
                   "lumaris-replay: --wav w.wav: a run of 48695774 ms is longer than a WAV file "
                   "can hold (48695773 ms)",
                   {{"keep.txt", After::kKept}, {"w.wav", After::kAbsent}}},
        // The program ends at once; writing hours of silence is what the watchdog stops.
        OutputCase{"TheWatchdogStopsALongWav", "--display none --max-seconds 1 --trace keep.txt --wav w.wav",
                   "wait 40000000\n", 3,
                   "lumaris-replay: the run took longer than 1 s of real time and was stopped",
                   {{"keep.txt", After::kKept}, {"w.wav", After::kAbsent}}},
        OutputCase{"TheWatchdogStopsARun", "--max-seconds 1 --trace keep.txt --shot-at-end e.png",
                   "wait 40000000\n", 3,
                   "lumaris-replay: the run took longer than 1 s of real time and was stopped",
                   {{"keep.txt", After::kKept}, {"e.png", After::kAbsent}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
