// The monkey walk: 200 seeds of 2,000 random input lines each, the checks of
// the driver shown to catch what they look for, the kept scripts replaying
// their runs event for event, and the regression scripts of mended faults.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <csignal>
#include <cstdint>

#include "menus/tree.h"
#include "platform/console.h"
#include "platform/shared/script.h"
#include "platform/screen.h"
#include "tests/robustness/monkey.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeedsPerTest = 10;
constexpr int kEvents = 2000;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

monkey::Options SeedOptions(uint32_t seed) {
  monkey::Options o;
  o.seed = seed;
  o.events = kEvents;
  o.pointer = seed % 8 != 0;  // one seed in eight without a pointer driver
  o.demo_edition = seed % 2 == 0;  // every other seed in the demo edition
  o.failure_dir = LUMARIS_BINARY_DIR "/monkey-failures";
  return o;
}

// Every menu of the tree and the main menu of each edition; the walk of ten
// seeds must reach them all.
std::vector<std::string> Menus() {
  std::vector<std::string> titles = {"LUMARIS DEMO", "LUMARIS"};
  for (const MenuTable* m : AllMenus()) titles.push_back(m->title);
  return titles;
}

// The lessons' experiments, the quiz's lesson, the other content, the
// ordering page and the about page.
const char* const kTopics[] = {
    "Snell's  Law Experiment", "Total Internal Reflection", "Concave Mirror Experiment",
    "Interference  Experiment", "EYE  EXPERIMENT", "Achromatic  Doublet  Lens",
    "Curvature  of  Field", "The Lumaris Optics Series", "About  Lumaris"};

class MonkeyWalk : public ::testing::TestWithParam<int> {};

// Ten seeds a test, so that the test runner spreads the 200 over its jobs;
// together they reach every menu and every lesson's last screen.
TEST_P(MonkeyWalk, TenSeedsWithoutAFault) {
  std::set<std::string> headings;
  for (int i = 0; i < kSeedsPerTest; ++i) {
    const uint32_t seed = static_cast<uint32_t>(GetParam() * kSeedsPerTest + i + 1);
    const monkey::Result r = monkey::Run(SeedOptions(seed));
    ASSERT_TRUE(r.faults.empty()) << "seed " << seed << ": " << r.faults.front()
                                  << "\nits input: " << r.script_file;
    EXPECT_EQ(r.events, kEvents) << "seed " << seed;
    headings.insert(r.headings.begin(), r.headings.end());
  }
  const std::vector<std::string> menus = Menus();
  for (const std::string& menu : menus) EXPECT_EQ(headings.count(menu), 1u) << menu << " never reached";
  for (const char* topic : kTopics) EXPECT_EQ(headings.count(topic), 1u) << topic << " never reached";
  // The menus' topics: placeholders, lessons and experiments, the ordering page.
  EXPECT_GE(headings.size(), menus.size() + 40);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyWalk, ::testing::Range(0, 200 / kSeedsPerTest));

// Reaches the critical-angle sweep of the refraction lesson, which animates
// for about seven seconds without reading input.
constexpr const char* kToTheSweep =
    "wait 300\nkey 1\nwait 300\nkey 1\nwait 300\nkey 3\nwait 300\nkey Space\nwait 300\n"
    "key Escape\nwait 9000\n";

// A script that shows a submenu and then takes the way out.
std::string ToRayOptics() { return "wait 300\nkey 1\nwait 600\n" + monkey::WayOut(); }

TEST(MonkeyChecks, EachCheckCatchesItsFault) {
  struct Case {
    const char* name;
    std::string script;
    std::function<void(monkey::Options&)> setup;
    const char* fault;  // a part of the fault's text
  };
  const Case cases[] = {
      {"a pixel outside the palette", ToRayOptics(),
       [](monkey::Options& o) {
         o.inject.push_back({700, [] { ScreenPixelsMutable()[640 * 300 + 17] = 0x1F; }});
       },
       "framebuffer value"},
      {"a hide left over", ToRayOptics(),
       [](monkey::Options& o) { o.inject.push_back({700, [] { PointerHide(); }}); },
       "the menu RAY OPTICS waits with the pointer hidden"},
      {"a long stretch without a poll", kToTheSweep,
       [](monkey::Options& o) { o.max_poll_gap_ms = 1000; }, "no poll for input"},
      {"a slow screen change", ToRayOptics(),
       [](monkey::Options& o) { o.max_step_seconds = -1; }, "without a wait"},
      {"no way out", "wait 300\nkey 1\nwait 600\n", [](monkey::Options&) {}, "did not end"},
  };
  for (const Case& c : cases) {
    monkey::Options o;
    o.leak_check = false;
    c.setup(o);
    const monkey::Result r = monkey::ReplayChecked(c.script, o);
    ASSERT_EQ(r.faults.size(), 1u) << c.name;
    EXPECT_NE(r.faults[0].find(c.fault), std::string::npos) << c.name << ": " << r.faults[0];
  }
  // The same scripts without the injected faults pass.
  monkey::Options o;
  o.leak_check = false;
  EXPECT_EQ(monkey::ReplayChecked(ToRayOptics(), o).faults, std::vector<std::string>{});
  EXPECT_EQ(monkey::ReplayChecked(kToTheSweep + monkey::WayOut(), o).faults,
            std::vector<std::string>{});
}

#if defined(__SANITIZE_ADDRESS__)
// The lost block's address, kept where the leak checker cannot read it, so
// that the test can free it again and the exit check stays clean.
uintptr_t g_hidden_block = 0;
constexpr uintptr_t kHide = 0x5a5a5a5a5a5a5a5aull;

// Memory that nothing points to any more is reported after the run.
TEST(MonkeyChecks, ALeakIsFound) {
  monkey::Options o;
  o.inject.push_back({700, [] { g_hidden_block = reinterpret_cast<uintptr_t>(new int[64]) ^ kHide; }});
  const monkey::Result r = monkey::ReplayChecked(ToRayOptics(), o);
  delete[] reinterpret_cast<int*>(g_hidden_block ^ kHide);
  ASSERT_EQ(r.faults.size(), 1u);
  EXPECT_NE(r.faults[0].find("LeakSanitizer"), std::string::npos) << r.faults[0];
}
#endif

// What lumaris-replay makes of a script: its exit status, the time of the
// program's exit and the number of outtext calls in its trace.
struct RunnerRun {
  int status = -1;
  long long exit_ms = -1;
  long long texts = 0;
};

RunnerRun RunRunner(const std::string& args, const fs::path& script) {
  const fs::path trace = script.string() + ".trace";
  const std::string cmd = std::string(LUMARIS_BINARY_DIR "/bin/lumaris-replay ") + args +
                          " --trace '" + trace.string() + "' '" + script.string() + "' 2>/dev/null";
  RunnerRun run;
  const int raw = std::system(cmd.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::istringstream lines(ReadAll(trace));
  for (std::string line; std::getline(lines, line);) {
    if (line.find("\"ev\":\"text\"") != std::string::npos) ++run.texts;
    if (line.find("\"ev\":\"exit\"") != std::string::npos) {
      run.exit_ms = std::stoll(line.substr(line.find("\"t\":") + 4));
    }
  }
  return run;
}

// A kept script replays its run event for event, in process and in lumaris-replay.
TEST(MonkeyScripts, AFailingSeedKeepsAScriptThatReproducesItsFault) {
  monkey::Options o = SeedOptions(7);
  o.events = 2000;
  o.max_poll_gap_ms = 400;  // animations and pauses over 400 ms now count as faults
  o.failure_dir = (fs::temp_directory_path() / "lumaris-monkey-test").string();
  const monkey::Result r = monkey::Run(o);
  ASSERT_EQ(r.faults.size(), 1u);
  ASSERT_FALSE(r.script_file.empty());
  const std::string kept = ReadAll(r.script_file);
  EXPECT_EQ(kept, r.script);

  monkey::Options again;
  ASSERT_TRUE(monkey::ScriptOptions(kept, &again));
  EXPECT_EQ(again.seed, 7u);
  again.max_poll_gap_ms = 400;
  again.leak_check = false;
  const monkey::Result replayed = monkey::ReplayChecked(kept, again);
  EXPECT_EQ(replayed.faults, r.faults);

  // Without the tight limit the script is an ordinary run with its way out.
  again.max_poll_gap_ms = monkey::Options{}.max_poll_gap_ms;
  const monkey::Result whole = monkey::ReplayChecked(kept, again);
  EXPECT_TRUE(whole.faults.empty()) << whole.faults.front();
  const RunnerRun runner = RunRunner("--seed 7", r.script_file);
  EXPECT_EQ(runner.status, 0);
  EXPECT_EQ(runner.exit_ms, whole.exit_ms);
  EXPECT_EQ(runner.texts, whole.texts);

  // A shorter script with the same fault.
  o.failure_dir.clear();
  const std::string shorter = monkey::Minimize(kept, o);
  EXPECT_LT(shorter.size(), kept.size());
  const monkey::Result short_run = monkey::ReplayChecked(shorter, o);
  ASSERT_EQ(short_run.faults.size(), 1u);
  EXPECT_NE(short_run.faults[0].find("no poll for input"), std::string::npos);
}

TEST(MonkeyScripts, AWalkReplaysEventForEventInTheRunner) {
  for (uint32_t seed : {3u, 16u}) {  // with and without a pointer driver, in both editions
    monkey::Options o = SeedOptions(seed);
    o.events = 400;
    const monkey::Result r = monkey::Run(o);
    ASSERT_TRUE(r.faults.empty()) << r.faults.front();
    const fs::path file = fs::temp_directory_path() / ("lumaris-monkey-walk-" + std::to_string(seed) + ".txt");
    std::ofstream(file) << r.script;
    const RunnerRun runner = RunRunner(std::string("--seed ") + std::to_string(seed) +
                                           (o.pointer ? "" : " --no-pointer") +
                                           (o.demo_edition ? " --edition demo" : ""),
                                       file);
    EXPECT_EQ(runner.status, 0) << seed;
    EXPECT_EQ(runner.exit_ms, r.exit_ms) << seed;
    EXPECT_EQ(runner.texts, r.texts) << seed;
  }
}

// A run that dies leaves its input behind, ready to replay.
TEST(MonkeyScripts, ACrashLeavesTheRunningScript) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path dir = fs::temp_directory_path() / "lumaris-monkey-crash";
  fs::remove_all(dir);
  monkey::Options o = SeedOptions(11);
  o.failure_dir = dir.string();
  o.inject.push_back({5000, [] { std::raise(SIGSEGV); }});
  EXPECT_DEATH(monkey::Run(o), "the crashing run's input is in");
  const std::string kept = ReadAll(dir / "seed-11.txt");
  monkey::Options again;
  ASSERT_TRUE(monkey::ScriptOptions(kept, &again)) << kept.substr(0, 200);
  EXPECT_EQ(again.seed, 11u);
  // The lines carried out before the crash, the last wait reaching past it.
  const Script script = ParseScript(kept, "kept");
  ASSERT_EQ(script.error, "");
  ASSERT_GT(script.lines.size(), 4u);
  EXPECT_LE(script.lines.back().due, 5000);
  EXPECT_GE(script.end, 5000);
}

// Every mended fault's script replays without a fault and ends with exit code 0.
TEST(MonkeyRegressions, EveryScriptPasses) {
  const fs::path dir = fs::path(LUMARIS_SOURCE_DIR) / "tests/robustness/regressions";
  int scripts = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".txt") continue;
    ++scripts;
    const std::string text = ReadAll(entry.path());
    monkey::Options o;
    ASSERT_TRUE(monkey::ScriptOptions(text, &o)) << entry.path() << " names no run options";
    const monkey::Result r = monkey::ReplayChecked(text, o);
    EXPECT_TRUE(r.faults.empty()) << entry.path().filename() << ": " << r.faults.front();
    EXPECT_GE(r.exit_ms, 0) << entry.path().filename();
  }
  EXPECT_GT(scripts, 0);
}

}  // namespace
