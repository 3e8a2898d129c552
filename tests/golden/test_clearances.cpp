// Clearances: on screens where a glyph once touched a frame or a line ran
// through a word, the strip of pixels that keeps them apart must hold only
// the colours of what lies between them (a button's fill, the page's white).
// Each screen is reached by a short replay script and shot by lumaris-replay;
// only the named rectangles are looked at, not the whole screen.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "tests/golden/indexed_png.h"

namespace {

namespace fs = std::filesystem;

// Colours as the program names them: 0 the page's white, 15 black ink.
constexpr int kWhite = 0, kInk = 15, kButtonFill = 7, kWaveGreen = 2;

uint16_t Colours(std::initializer_list<int> colours) {
  uint16_t mask = 0;
  for (int c : colours) mask = static_cast<uint16_t>(mask | (1u << c));
  return mask;
}

struct Rect {
  int x0, y0, x1, y1;
};

// A rectangle of one shot that may hold only `allowed` colours, or, when
// `must_hold` is a colour, must hold at least one pixel of it.
struct Clearance {
  const char* shot;
  Rect rect;
  uint16_t allowed;
  int must_hold;
  const char* what;
};

// The runner's shots of a script, by name, as palette entries.
class Shots {
 public:
  Shots(const std::string& options, const std::string& script) {
    dir_ = fs::temp_directory_path() / ("lumaris-clear-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(counter_++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "road.txt") << script;
    const std::string command = "cd '" + dir_.string() + "' && '" + LUMARIS_REPLAY_EXE + "' " + options +
                                " --max-seconds 300 road.txt > /dev/null";
    const int status = std::system(command.c_str());
    ok_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  ~Shots() { fs::remove_all(dir_); }

  bool ok() const { return ok_; }

  const std::vector<uint8_t>* Get(const std::string& shot) {
    auto it = cache_.find(shot);
    if (it != cache_.end()) return &it->second;
    std::vector<uint8_t> pixels;
    std::vector<png_color> palette;
    if (!ReadIndexedPng(dir_ / (shot + ".png"), &pixels, &palette)) return nullptr;
    return &(cache_[shot] = std::move(pixels));
  }

 private:
  static inline int counter_ = 0;
  fs::path dir_;
  bool ok_ = false;
  std::map<std::string, std::vector<uint8_t>> cache_;
};

// Checks every clearance against the shots; one failure for each that fails.
void Check(Shots& shots, const std::vector<Clearance>& clearances) {
  ASSERT_TRUE(shots.ok()) << "the runner failed";
  for (const Clearance& c : clearances) {
    const std::vector<uint8_t>* p = shots.Get(c.shot);
    ASSERT_NE(p, nullptr) << c.shot << " was not shot";
    int held = 0, stray = 0, sx = -1, sy = -1, sc = -1;
    for (int y = c.rect.y0; y <= c.rect.y1; ++y) {
      for (int x = c.rect.x0; x <= c.rect.x1; ++x) {
        const int colour = (*p)[static_cast<size_t>(y) * kScreenWidth + x];
        if (colour == c.must_hold) ++held;
        if (c.allowed != 0 && !(c.allowed & (1u << colour)) && stray++ == 0) {
          sx = x;
          sy = y;
          sc = colour;
        }
      }
    }
    if (c.must_hold >= 0) {
      EXPECT_GT(held, 0) << c.shot << ": " << c.what << " (no pixel of colour " << c.must_hold << ")";
    } else {
      EXPECT_EQ(stray, 0) << c.shot << ": " << c.what << " (colour " << sc << " at " << sx << ", " << sy
                          << ", and " << stray - 1 << " more)";
    }
  }
}

Clearance Clear(const char* shot, Rect r, uint16_t allowed, const char* what) {
  return {shot, r, allowed, -1, what};
}

Clearance Holds(const char* shot, Rect r, int colour, const char* what) { return {shot, r, 0, colour, what}; }

const char kToRefraction[] = "wait 1500\nkey 1\nwait 600\nkey 1\nwait 600\nkey 3\nwait 600\n";
const char kToTwoSlit[] = "wait 1500\nkey 2\nwait 600\nkey 1\nwait 600\nkey 2\nwait 2000\n";

std::string Repeat(const std::string& lines, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += lines;
  return out;
}

// The refraction lesson: the Snell page and experiment, the critical-angle
// pages, the quiz and its wrong-answer box; the navigation bars on the way.
TEST(Clearances, RefractionPagesKeepTheirTextClearOfLinesAndFrames) {
  Shots shots("--edition demo --seed 1",
              std::string(kToRefraction) + "shot intro.png\n" +        // ahead bar
              "key Space\nwait 1500\nshot snell.png\n" +                // the experiment
              "key Space\nwait 8000\nshot sweep.png\n" +                // three-way bar
              "key >\nwait 1500\nshot example.png\n" +                  //
              "key >\nwait 1500\nshot quiz.png\n" +                     //
              "key 2\nwait 3000\nshot wrong.png\n");                     // back bar
  Check(shots,
        {
            Clear("intro", {20, 459, 100, 459}, Colours({kButtonFill}), "a row of fill between the frame and the label"),
            Clear("intro", {318, 264, 318, 275}, Colours({kWhite}), "the subscript of theta 1 stays off the normal"),
            Clear("snell", {425, 115, 520, 115}, Colours({kWhite, kButtonFill}),
                  "a row of fill between a Snell button's frame and its brackets"),
            Clear("sweep", {14, 459, 150, 459}, Colours({kButtonFill}), "a row of fill under the frame of GO BACK"),
            Clear("sweep", {375, 196, 380, 196}, Colours({kWhite}), "the subscript 1 of n1 keeps off the dot of the i below"),
            Clear("sweep", {318, 211, 320, 229}, Colours({kWhite, kInk}), "the normal starts below the last line of text"),
            Clear("sweep", {270, 358, 314, 372}, Colours({kWhite, kInk}),
                  "CRITICAL stands on clear ground, off the normal and the rays"),
            Clear("example", {318, 231, 320, 249}, Colours({kWhite, kInk}), "the normal keeps off the last line of text"),
            Clear("example", {270, 368, 314, 382}, Colours({kWhite, kInk}),
                  "CRITICAL stands in black on clear ground, not in cyan on the water"),
            Clear("quiz", {12, 89, 32, 90}, Colours({kWhite, kButtonFill}), "the letter A sits mid-box, clear of its lower part"),
            Clear("wrong", {8, 453, 9, 454}, Colours({kWhite}), "the explanation box ends above the bar's top line"),
        });
}

// The two-slit pages: the lambda on its baseline, the experiment's set-up
// clear of its heading and text, the incoming waves reaching the slits.
TEST(Clearances, TwoSlitPagesKeepTheirTextClearAndTheWavesAtTheSlits) {
  Shots shots("--edition demo --seed 1",
              std::string(kToTwoSlit) + "key Space\nwait 2000\nshot theory.png\n" +
                  Repeat("key Space\nwait 2000\n", 3) + "shot setup.png\n" + "key Space\nwait 2000\n" +
                  Repeat("key B\nwait 120\n", 11) + "shot widest.png\n");
  Check(shots, {
                   Clear("theory", {190, 139, 210, 139}, Colours({kWhite}), "the lambda rises no higher than the capitals"),
                   Clear("setup", {240, 33, 262, 33}, Colours({kWhite}), "a row between the heading's p and the first line"),
                   Clear("setup", {103, 34, 106, 104}, Colours({kWhite, kInk}), "the barrier starts below the text"),
                   Clear("setup", {103, 353, 106, 358}, Colours({kWhite}), "the barrier ends above the wavelength's label"),
                   Clear("widest", {103, 353, 106, 358}, Colours({kWhite}),
                         "at the widest spacing the barrier still ends above the label"),
                   Holds("widest", {92, 208, 100, 232}, kWaveGreen, "the upper wave reaches its slit"),
                   Holds("widest", {92, 308, 100, 332}, kWaveGreen, "the lower wave reaches its slit"),
               });
}

// The eye experiment's buttons and the concave mirror's large real image.
TEST(Clearances, ExperimentLabelsAndImagesStayInsideTheirRoom) {
  Shots eye("--edition demo --seed 1",
            "wait 1500\nkey 3\nwait 600\nkey 1\nwait 600\nkey 1\nwait 2000\n" + Repeat("key .\nwait 2000\n", 3) +
                "wait 1000\nshot eye.png\n");
  Check(eye, {Clear("eye", {445, 284, 620, 285}, Colours({kWhite}),
                    "two rows between the descenders of Farsighted and the button's lower frame")});
  // Nearer by ten steps from the start: the object at 99, the image 417 away and 4.21 times as large.
  Shots mirror("--edition demo --seed 1",
               "wait 1500\nkey 1\nwait 600\nkey 3\nwait 600\nkey 3\nwait 3000\n" + Repeat("key .\nwait 120\n", 10) +
                   "shot near.png\n");
  Check(mirror, {Clear("near", {126, 373, 140, 375}, Colours({kWhite}), "the image arrow stops above the status panel")});
}

// The main menu's title stands where it stands on every later visit, in both editions.
TEST(Clearances, TheMainMenuTitleStaysInPlace) {
  for (const char* edition : {"demo", "complete"}) {
    SCOPED_TRACE(edition);
    Shots shots(std::string("--edition ") + edition + " --seed 1",
                "wait 1500\nshot first.png\nkey 1\nwait 600\nkey Escape\nwait 1500\nshot again.png\n");
    ASSERT_TRUE(shots.ok());
    const std::vector<uint8_t>* first = shots.Get("first");
    const std::vector<uint8_t>* again = shots.Get("again");
    ASSERT_TRUE(first != nullptr && again != nullptr);
    int differ = 0;
    for (int y = 5; y <= 61; ++y) {
      for (int x = 5; x <= 633; ++x) differ += (*first)[y * kScreenWidth + x] != (*again)[y * kScreenWidth + x];
    }
    EXPECT_EQ(differ, 0) << "pixels of the title box that differ between the first and a later visit";
  }
}

}  // namespace
