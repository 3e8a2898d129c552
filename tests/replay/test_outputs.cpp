// The runner's outputs by the names that lead to them: one file under two
// names (a link, /dev/stdout and /dev/fd/1, /proc/self/fd/1) is refused
// before anything runs; pipes and FIFOs are written as streams, and the
// watchdog bounds opening and writing them when nobody reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/replay/replay_run.h"

namespace {

namespace fs = std::filesystem;
using replay_test::ReadAll;

// A run by the shell in a scratch folder holding script.txt. `commands` call
// the runner as `run ARGS`, which adds its standard error to err.txt and
// leaves its exit status in status.txt; every run is cut off after 30 s
// (status 124), so that a run that hangs fails instead of hanging the test.
struct ShellResult {
  int status = -1;                 // the runner's, from status.txt
  std::vector<std::string> err;    // err.txt, line by line
  fs::path dir;
};

ShellResult RunShell(const std::string& script, const std::string& commands) {
  ShellResult r;
  r.dir = replay_test::ScratchDir();
  std::ofstream(r.dir / "script.txt", std::ios::binary) << script;
  const std::string command = "cd " + replay_test::Quote(r.dir.string()) +
                              " && run() { timeout -k 2 30 " + replay_test::Quote(LUMARIS_REPLAY_EXE) +
                              " \"$@\" 2>> err.txt; echo $? > status.txt; }; " + commands;
  const int shell = std::system(command.c_str());
  const std::string status = ReadAll(r.dir / "status.txt");
  if (shell != -1 && !status.empty()) r.status = std::stoi(status);
  std::istringstream err(ReadAll(r.dir / "err.txt"));
  for (std::string line; std::getline(err, line);) r.err.push_back(line);
  return r;
}

// Every line of `text` a trace object, and at least one; no NUL anywhere.
bool WholeTrace(const std::string& text, std::string* why) {
  if (text.find('\0') != std::string::npos) {
    *why = "a NUL byte";
    return false;
  }
  std::istringstream in(text);
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    replay_test::TraceEvent ev;
    if (!replay_test::ParseFlatJson(line, &ev)) {
      *why = "a line that does not parse: " + line;
      return false;
    }
  }
  if (lines == 0) *why = "no lines";
  return lines > 0;
}

uint32_t Le32(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
         static_cast<uint8_t>(b[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

// ---- one file under two names ----

// What a file holds after the run.
enum class Holds {
  kNothing,     // empty: nothing was written into it
  kOld,         // "old\n", as the set-up left it
  kWholeTrace,  // a trace, every line of it whole
  kPng,         // a PNG
};

struct AliasCase {
  std::string name;
  std::string setup;  // shell commands before the run
  std::string run;    // the run (`run ARGS script.txt`), standard output into out.txt
  std::string script;
  int status;
  std::string message;  // the last line on standard error ("" for none)
  std::vector<std::pair<std::string, Holds>> files;
};

void PrintTo(const AliasCase& c, std::ostream* os) { *os << c.name; }

class RunnerAliases : public ::testing::TestWithParam<AliasCase> {};

TEST_P(RunnerAliases, OneFileUnderTwoNamesIsRefusedBeforeAnythingRuns) {
  const AliasCase& c = GetParam();
  auto r = RunShell(c.script, c.setup + "\n" + c.run + " > out.txt");
  EXPECT_EQ(r.status, c.status);
  if (c.message.empty()) {
    EXPECT_TRUE(r.err.empty()) << r.err.front();
  } else {
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.back(), c.message);
    // Refused: that line is all there is.
    if (c.status == 2) {
      EXPECT_EQ(r.err.size(), 1u);
    }
  }
  for (const auto& [file, holds] : c.files) {
    const std::string text = ReadAll(r.dir / file);
    std::string why;
    switch (holds) {
      case Holds::kNothing: EXPECT_EQ(text, "") << file; break;
      case Holds::kOld: EXPECT_EQ(text, "old\n") << file; break;
      case Holds::kWholeTrace: EXPECT_TRUE(WholeTrace(text, &why)) << file << ": " << why; break;
      case Holds::kPng: EXPECT_EQ(text.substr(0, 8), "\x89PNG\r\n\x1a\n") << file; break;
    }
  }
  // No temporary file stays behind.
  for (const auto& e : fs::directory_iterator(r.dir)) {
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
  }
}

const char* const kTextAt100 = "wait 100\ntext %s\n";

std::string Script(const char* form, const std::string& file) {
  char line[256];
  std::snprintf(line, sizeof line, form, file.c_str());
  return line;
}

INSTANTIATE_TEST_SUITE_P(
    Runner, RunnerAliases,
    ::testing::Values(
        AliasCase{"TextOnFd1WhileTheTraceIsOnStdout", "", "run --trace /dev/stdout script.txt",
                  Script(kTextAt100, "/dev/fd/1"), 2, "script.txt:2: text '/dev/fd/1' is the --trace file",
                  {{"out.txt", Holds::kNothing}}},
        AliasCase{"ShotOnProcSelfFd1WhileTheTraceIsOnStdout", "", "run --trace /dev/stdout script.txt",
                  "wait 100\nshot /proc/self/fd/1\n", 2,
                  "script.txt:2: shot '/proc/self/fd/1' is the --trace file", {{"out.txt", Holds::kNothing}}},
        AliasCase{"TextOnStdoutWhileTheWavIsOnFd1", "", "run --wav /dev/fd/1 script.txt",
                  Script(kTextAt100, "/dev/stdout"), 2, "script.txt:2: text '/dev/stdout' is the --wav file",
                  {{"out.txt", Holds::kNothing}}},
        // Standard output is out.txt: a text into out.txt by its own name is the trace too.
        AliasCase{"TextIntoTheFileStandardOutputIs", "", "run --trace /dev/stdout script.txt",
                  Script(kTextAt100, "out.txt"), 2, "script.txt:2: text 'out.txt' is the --trace file",
                  {{"out.txt", Holds::kNothing}}},
        AliasCase{"ShotThroughALinkToTheTrace", "echo old > trace.jsonl; ln -s trace.jsonl pic.png",
                  "run --trace trace.jsonl script.txt", "wait 100\nshot pic.png\n", 2,
                  "script.txt:2: shot 'pic.png' is the --trace file", {{"trace.jsonl", Holds::kOld}}},
        AliasCase{"TextThroughALinkToTheWav", "echo old > w.wav; ln -s w.wav t.txt",
                  "run --trace trace.jsonl --wav w.wav script.txt", Script(kTextAt100, "t.txt"), 2,
                  "script.txt:2: text 't.txt' is the --wav file", {{"w.wav", Holds::kOld}}},
        AliasCase{"ShotThroughALinkedFolderOntoATraceNotYetMade", "ln -s . here",
                  "run --trace trace.jsonl script.txt", "wait 100\nshot here/trace.jsonl\n", 2,
                  "script.txt:2: shot 'here/trace.jsonl' is the --trace file", {}},
        // A repeated line through a link is named as it stands in the script.
        AliasCase{"ARepeatedShotThroughALinkToTheTrace", "echo old > trace.jsonl; ln -s trace.jsonl pic.png",
                  "run --trace trace.jsonl script.txt",
                  "repeat 1000\nwait 10\nshot a.png\nshot pic.png\nend\n", 2,
                  "script.txt:4: shot 'pic.png' is the --trace file", {{"trace.jsonl", Holds::kOld}}},
        AliasCase{"TheTraceAndTheWavOnStdoutByTwoNames", "", "run --trace /dev/stdout --wav /proc/self/fd/1 script.txt",
                  "wait 100\n", 2,
                  "lumaris-replay: --trace and --wav name the same file ('/dev/stdout', '/proc/self/fd/1')",
                  {{"out.txt", Holds::kNothing}}},
        // Names of other files go ahead.
        AliasCase{"TheTraceOnStdoutAndATextElsewhere", "", "run --trace /dev/stdout script.txt",
                  "wait 600\ntext menu.txt\nkey Escape\nwait 500\nexpect-exit 0\n", 0, "",
                  {{"out.txt", Holds::kWholeTrace}}},
        AliasCase{"ALinkToAnotherFile", "echo old > other.png; ln -s other.png pic.png",
                  "run --trace trace.jsonl script.txt", "wait 100\nshot pic.png\n", 0, "",
                  {{"other.png", Holds::kPng}, {"trace.jsonl", Holds::kWholeTrace}}},
        AliasCase{"TheNullDeviceByAnyName", "", "run --trace /dev/null --wav /dev/null script.txt",
                  "wait 100\ntext /dev/null\nshot /dev/null\n", 0, "", {{"out.txt", Holds::kNothing}}}),
    [](const auto& info) { return info.param.name; });

// ---- pipes and FIFOs ----

// What the run left in the file a reader took from the pipe.
enum class Got {
  kNone,
  kWholeTrace,  // got.jsonl: a trace, every line of it whole
  kWavStream,   // got.wav: the sound, its sizes those of a stream
  kWavWhole,    // got.wav: the sound, its sizes the sound's own
};

struct PipeCase {
  std::string name;
  std::string commands;  // set-up, the run and what follows it
  std::string script;
  int status;
  std::string message;  // the last line on standard error ("" for none)
  Got got;
  std::vector<std::string> absent;  // files the run must not leave
};

void PrintTo(const PipeCase& c, std::ostream* os) { *os << c.name; }

class RunnerPipes : public ::testing::TestWithParam<PipeCase> {};

// A second of the siren of a failed start: tones to hear in the WAV file.
const char* const kSiren = "wait 1000\n";
const char* const kAborted = "Program aborted.";  // what the failed start says last
const char* const kStopped = "lumaris-replay: the run took longer than 2 s of real time and was stopped";

TEST_P(RunnerPipes, AreWrittenAsStreamsAndNeverHangTheRunner) {
  const PipeCase& c = GetParam();
  auto r = RunShell(c.script, c.commands);
  EXPECT_EQ(r.status, c.status);
  if (c.message.empty()) {
    EXPECT_TRUE(r.err.empty()) << r.err.front();
  } else {
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.back(), c.message);
  }
  for (const std::string& file : c.absent) EXPECT_FALSE(fs::exists(r.dir / file)) << file;
  if (c.got == Got::kWholeTrace) {
    std::string why;
    const std::string trace = ReadAll(r.dir / "got.jsonl");
    EXPECT_TRUE(WholeTrace(trace, &why)) << why;
    EXPECT_NE(trace.find("\"ev\":\"exit\""), std::string::npos);
  }
  if (c.got == Got::kWavStream || c.got == Got::kWavWhole) {
    // The same sound as a run into a plain file gives, to the sample.
    auto plain = replay_test::RunReplay("--display none --wav plain.wav", c.script);
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string want = ReadAll(plain.dir / "plain.wav");
    const std::string got = ReadAll(r.dir / "got.wav");
    ASSERT_EQ(want.size(), 44u + 2 * 44100);
    ASSERT_EQ(got.size(), want.size());
    EXPECT_EQ(got.substr(0, 4), "RIFF");
    EXPECT_EQ(got.substr(8, 28), want.substr(8, 28));  // WAVE, its format
    EXPECT_EQ(got.substr(36, 4), "data");
    EXPECT_EQ(got.substr(44), want.substr(44));
    const bool stream = c.got == Got::kWavStream;
    EXPECT_EQ(Le32(got, 4), stream ? 0xFFFFFFFFu : 36u + 2 * 44100);
    EXPECT_EQ(Le32(got, 40), stream ? 0xFFFFFFFFu : 2u * 44100);
  }
  for (const auto& e : fs::directory_iterator(r.dir)) {
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runner, RunnerPipes,
    ::testing::Values(
        // Nobody reads: the open waits for a reader, as long as the watchdog lets it.
        PipeCase{"TheTraceIntoAFifoNobodyReads", "mkfifo f; run --max-seconds 2 --trace f script.txt",
                 "wait 10\n", 3, kStopped, Got::kNone, {}},
        PipeCase{"TheWavIntoAFifoNobodyReads",
                 "mkfifo f; run --max-seconds 2 --trace trace.jsonl --wav f script.txt", "wait 10\n", 3,
                 kStopped, Got::kNone, {"trace.jsonl"}},
        PipeCase{"AShotIntoAFifoNobodyReads",
                 "mkfifo f; run --max-seconds 2 --trace trace.jsonl script.txt", "wait 10\nshot f\n", 3,
                 kStopped, Got::kNone, {"trace.jsonl"}},
        // Opened but never read: the writes wait, as long as the watchdog lets them.
        PipeCase{"TheWavIntoAFifoThatIsNeverRead",
                 "mkfifo f; (exec 3< f; exec sleep 60) & holder=$!;"
                 " run --max-seconds 2 --trace trace.jsonl --wav f script.txt; kill $holder",
                 "wait 100000\n", 3, kStopped, Got::kNone, {"trace.jsonl"}},
        // Read: a trace goes through whole, a WAV file as a stream.
        PipeCase{"TheTraceIntoAFifoWithAReader",
                 "mkfifo f; timeout 30 cat f > got.jsonl & reader=$!; run --trace f script.txt; wait $reader",
                 "wait 200\nkey Escape\nwait 300\nexpect-exit 0\n", 0, "", Got::kWholeTrace, {}},
        PipeCase{"TheWavIntoAPipe", "run --display none --wav /dev/stdout script.txt | cat > got.wav", kSiren, 0,
                 kAborted, Got::kWavStream, {}},
        PipeCase{"TheWavIntoAFifoWithAReader",
                 "mkfifo f; timeout 30 cat f > got.wav & reader=$!; run --display none --wav f script.txt;"
                 " wait $reader",
                 kSiren, 0, kAborted, Got::kWavStream, {}},
        // Standard output that is a file can go back: the sizes are the sound's.
        PipeCase{"TheWavIntoStandardOutputThatIsAFile",
                 "run --display none --wav /dev/stdout script.txt > got.wav", kSiren, 0, kAborted, Got::kWavWhole, {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
