// Concave mirror experiment, driven in-process on the headless front end:
// the object's steps and limits, the keys and pointer zones, the status
// panel against the mirror equation, and the arrows on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "lessons/ray/ray.h"
#include "menus/tree.h"
#include "menus/menus.h"
#include "platform/graphics.h"
#include "tests/lessons/lesson_fixture.h"
#include "toolkit/input.h"

namespace {

constexpr int64_t kGap = 100;  // between inputs; longer than a beep
constexpr uint8_t kEsc = 27;
constexpr uint8_t kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77,
                  kScanCenter = 76, kScanHome = 71, kScanEnd = 79, kScanPgDn = 81;
constexpr int kStart = 180, kFocal = 80, kObjectHeight = 53;

// The bar's three boxes (index 1 to 3) as the topic draws them, read once
// before the tests.
HitBox Bar[4];

// The last text drawn at (x, y) before time `before`, with its record.
const TextRecord* LastAt(int x, int y, int64_t before) {
  const TextRecord* last = nullptr;
  for (const TextRecord& r : HeadlessTexts())
    if (r.t < before && r.x == x && r.y == y) last = &r;
  return last;
}

// The value drawn after a status label (8-pixel characters) before `before`.
const TextRecord* ValueAfter(const std::string& label, int64_t before) {
  for (const TextRecord& r : HeadlessTexts())
    if (r.text == label) return LastAt(r.x + 8 * static_cast<int>(label.size()), r.y, before);
  return nullptr;
}

std::string ValueText(const std::string& label, int64_t before) {
  const TextRecord* r = ValueAfter(label, before);
  return r ? r->text : "<none>";
}

int Value(const std::string& label, int64_t before) {
  const TextRecord* r = ValueAfter(label, before);
  return r ? std::stoi(r->text) : -99999;
}

// The last sentence on the kind of image before `before`.
const TextRecord* Sentence(int64_t before) {
  const TextRecord* last = nullptr;
  for (const TextRecord& r : HeadlessTexts())
    if (r.t < before && r.text.rfind("The image is", 0) == 0) last = &r;
  return last;
}

int CountColour(int colour, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += getpixel(x, y) == colour;
  return n;
}

// The mirror equation, worked out independently of the topic.
double V(int u) { return u * static_cast<double>(kFocal) / (u - kFocal); }
int ImageDistance(int u) { return static_cast<int>(std::round(V(u))); }
int ImageSize(int u) { return static_cast<int>(std::round(kObjectHeight * (-V(u) / u))); }

class ConcaveMirrorTest : public LessonTest {
 protected:
  static void SetUpTestSuite() {
    StartDisplay();
    HeadlessStopAt(1);
    RunTopic(ConcaveMirrorTopic);
    for (int k = 1; k <= 3; ++k) Bar[k] = Buttons[k];
  }
  // Schedules `keys`, one every kGap from kGap on, and runs the topic until
  // one gap after the last; returns whether it returned by itself.
  static bool RunKeys(const std::string& keys) {
    ScheduleKeys(keys, kGap);
    return RunTopic(ConcaveMirrorTopic);
  }
};

// ---- steps ----

TEST_F(ConcaveMirrorTest, StepsFollowTheirSequencesAndBeepAtTheRangeEnds) {
  struct Case {
    const char* name;
    std::string keys;         // "," farther, "." nearer
    std::vector<int> values;  // u after each key
    std::string beeps;        // 'B' where the step beeps
  };
  const std::string nearer13(13, '.');
  const std::vector<int> first13 = {170, 160, 151, 142, 134, 126, 119, 112, 105, 99, 93, 87, 82};
  auto join = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"farther to the far end",
       std::string(21, ','),
       {189, 198, 208, 218, 229, 240, 252, 265, 278, 292, 307, 322, 338, 355, 373, 392, 412, 433,
        455, 470, 470},
       std::string(19, '.') + "BB"},
      {"nearer to the near end",
       std::string(33, '.'),
       join(first13, {77, 72, 67, 63, 59, 55, 51, 47, 44, 41, 38, 35, 32, 29, 27, 25, 23, 21, 20,
                      20}),
       std::string(31, '.') + "BB"},
      // Round the focal point: 76 farther gives 80, which becomes 81; 85
      // nearer gives 80, which becomes 79.
      {"stepping over f", nearer13 + "..,,,.", join(first13, {77, 72, 76, 81, 85, 79}),
       std::string(19, '.')},
      // 170 farther is an exact half of 1.05 and rounds down.
      {"back and forth", ".,.,", {170, 178, 168, 176}, "...."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ASSERT_EQ(c.values.size(), c.keys.size());
    ASSERT_EQ(c.beeps.size(), c.keys.size());
    EXPECT_FALSE(RunKeys(c.keys));
    EXPECT_EQ(Value("Object distance = ", kGap), kStart);
    for (size_t k = 0; k < c.keys.size(); ++k) {
      const int64_t from = (k + 1) * kGap, to = from + kGap;
      const int u = c.values[k];
      SCOPED_TRACE("step " + std::to_string(k + 1));
      EXPECT_EQ(Value("Object distance = ", to), u);
      EXPECT_EQ(Value("Image distance = ", to), ImageDistance(u));
      EXPECT_EQ(Value("Image size = ", to), ImageSize(u));
      EXPECT_EQ(Value("Object size = ", to), kObjectHeight);
      EXPECT_EQ(TonesIn(300, from, to), c.beeps[k] == 'B' ? 1 : 0);
    }
  }
}

// ---- keys and pointer zones ----

int Middle(const HitBox& b) { return (b.Left + b.Right) / 2; }
int Zone1() { return (Bar[1].Right + Bar[2].Left) / 2; }
int Zone2() { return (Bar[2].Right + Bar[3].Left) / 2; }

TEST_F(ConcaveMirrorTest, KeysAndPointerZonesChooseTheirCommand) {
  enum Effect { kFarther, kNearer, kNothing, kQuit };
  struct Case {
    const char* name;
    Input input;
    Effect effect;
  };
  constexpr int kBarRow = 456;
  const Case cases[] = {
      {",", Char(','), kFarther},
      {"<", Char('<'), kFarther},
      {"l", Char('l'), kFarther},
      {"k", Char('k'), kFarther},
      {"p", Char('p'), kFarther},
      {"Left", Ext(kScanLeft), kFarther},
      {"Down", Ext(kScanDown), kFarther},
      {"keypad centre", Ext(kScanCenter), kFarther},
      {"space", Char(' '), kNearer},
      {">", Char('>'), kNearer},
      {".", Char('.'), kNearer},
      {"r", Char('r'), kNearer},
      {"h", Char('h'), kNearer},
      {"m", Char('m'), kNearer},
      {"Up", Ext(kScanUp), kNearer},
      {"Right", Ext(kScanRight), kNearer},
      {"Escape", Char(static_cast<char>(kEsc)), kQuit},
      {"q", Char('q'), kQuit},
      {"PgDn", Ext(kScanPgDn), kQuit},
      {"x", Char('x'), kQuit},
      {"4", Char('4'), kQuit},
      {"9", Char('9'), kQuit},
      {"Home", Ext(kScanHome), kQuit},
      {"End", Ext(kScanEnd), kQuit},
      {"click Move Left", Click(Middle(Bar[1]), kBarRow), kFarther},
      {"click Move Right", Click(Middle(Bar[2]), kBarRow), kNearer},
      {"click Quit", Click(Middle(Bar[3]), kBarRow), kQuit},
      {"click left edge of the bar strip", Click(0, 440), kFarther},
      {"click last cell before the first zone mark",
       Click((Zone1() - 1) / 8 * 8, kBarRow), kFarther},
      {"click first cell past the first zone mark",
       Click((Zone1() / 8 + 1) * 8, kBarRow), kNearer},
      {"click last cell before the second zone mark",
       Click((Zone2() - 1) / 8 * 8, kBarRow), kNearer},
      {"click first cell past the second zone mark",
       Click((Zone2() / 8 + 1) * 8, kBarRow), kQuit},
      {"click just above the bar strip", Click(Middle(Bar[1]), 439), kNothing},
      {"click on the picture", Click(300, 150), kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Schedule(kGap, c.input);
    HeadlessStopAt(2 * kGap);
    const bool returned = RunTopic(ConcaveMirrorTopic);
    EXPECT_EQ(returned, c.effect == kQuit);
    const int u = Value("Object distance = ", 2 * kGap);
    switch (c.effect) {
      case kFarther: EXPECT_EQ(u, 189); break;
      case kNearer: EXPECT_EQ(u, 170); break;
      case kNothing:
      case kQuit: EXPECT_EQ(u, kStart); break;
    }
    if (returned) {
      EXPECT_EQ(CmdKey, ' ');
      EXPECT_TRUE(KeypadDigits);
    } else {
      EXPECT_FALSE(KeypadDigits);  // cursor keys arrive as letters in the loop
    }
  }
}

TEST_F(ConcaveMirrorTest, LeavingRestoresKeypadDigitsForTheMirrorsMenu) {
  // "3" opens the experiment, two moves, Quit; Down then chooses item 2.
  HeadlessKeysAt(kGap, "3");
  HeadlessKeysAt(2 * kGap, ".");
  HeadlessKeysAt(3 * kGap, ",");
  HeadlessKeysAt(4 * kGap, "q");
  HeadlessExtKeyAt(5 * kGap, kScanDown);
  HeadlessStopAt(6 * kGap);
  try {
    RunMenu("ray/mirrors");
  } catch (const FrontEndStop&) {
  }
  EXPECT_EQ(Value("Object distance = ", 3 * kGap), 170);
  EXPECT_EQ(Value("Object distance = ", 4 * kGap), 178);
  // The page heading drawn after Down: sans-serif at (16, 4), bold.
  std::string heading;
  int last_x = -10;
  for (const TextRecord& r : HeadlessTexts()) {
    if (r.t < 5 * kGap || r.font != 3 || r.y != 4) continue;
    if (r.x != last_x + 1) heading += r.text;
    last_x = r.x;
  }
  EXPECT_EQ(heading, "Mirror Ray Diagrams");
}

// ---- status panel and picture ----

TEST_F(ConcaveMirrorTest, StatusShowsTheImageForChosenObjectDistances) {
  struct Case {
    const char* name;
    std::string keys;
    int u;
    std::string distance, size, sentence;  // as the panel shows them
    int arrow_x, arrow_from, arrow_to;     // image arrow: a column painted from..to
    int beyond_y;                          // a row past the arrow's tip
  };
  const Case cases[] = {
      {"u = 40: virtual, erect, twice the size",
       std::string(24, '.') + ",",
       40,
       " -80",
       " 106",
       "The image is virtual and erect.   Magnification =  2.00      ",
       572, 95, 205, 82},
      {"u = R: real, inverted, the same size",
       "..",
       160,
       " 160",
       " -53",
       "The image is real and inverted.   Magnification = -1.00      ",
       331, 214, 255, 262},
      // M = -0.625 exactly: halves round away from zero.
      {"u = 208: an exact half", ",,,", 208, " 130", " -33",
       "The image is real and inverted.   Magnification = -0.63      ", 354, 214, 240, 248},
      // Next to f the numbers outgrow their fields and the arrow leaves the screen.
      {"u = 81: just outside f", std::string(13, '.') + "..,,", 81, "6480", "-4240",
       "The image is real and inverted.   Magnification = -80.00      ", -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    EXPECT_FALSE(RunKeys(c.keys));
    const int64_t end = (c.keys.size() + 1) * kGap;
    ASSERT_EQ(Value("Object distance = ", end), c.u);
    EXPECT_EQ(ValueText("Image distance = ", end), c.distance);
    EXPECT_EQ(ValueText("Image size = ", end), c.size);
    const TextRecord* s = Sentence(end);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->text, c.sentence);
    if (c.arrow_x < 0) continue;
    for (int y = c.arrow_from; y <= c.arrow_to; ++y)
      EXPECT_EQ(getpixel(c.arrow_x, y), 5) << "row " << y;
    EXPECT_NE(getpixel(c.arrow_x, c.beyond_y), 5);
  }
}

TEST_F(ConcaveMirrorTest, FirstMoveTurnsTheStatusBlueWiderAndRemovesTheLabels) {
  HitBox object_label{}, image_label{};
  // Labels are drawn in colour 1 at set-up; read the picture before the move.
  int object_before = -1, image_before = -1;
  HeadlessAt(kGap - 1, [&] {
    for (const TextRecord& r : HeadlessTexts()) {
      const int16_t x = static_cast<int16_t>(r.x), y = static_cast<int16_t>(r.y);
      const int16_t right = static_cast<int16_t>(r.x + 8 * r.text.size() - 1);
      if (r.text == "Object") object_label = {y, x, static_cast<int16_t>(y + 7), right};
      if (r.text == "Image") image_label = {y, x, static_cast<int16_t>(y + 7), right};
    }
    object_before = CountColour(1, object_label.Left, object_label.Top, object_label.Right,
                                object_label.Bottom);
    image_before = CountColour(1, image_label.Left, image_label.Top, image_label.Right,
                               image_label.Bottom);
    // The arrows before the move: object at x = 300, image at x = 343.
    EXPECT_GT(CountColour(5, 300, 160, 300, 200), 30);
    EXPECT_GT(CountColour(5, 343, 215, 343, 240), 20);
  });
  EXPECT_FALSE(RunKeys("."));

  const TextRecord* header = nullptr;
  for (const TextRecord& r : HeadlessTexts())
    if (r.text.rfind("STATUS:", 0) == 0) header = &r;
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->text, "STATUS:   concave mirror, focal length =    80      radius =   160");
  EXPECT_EQ(header->color, 5);

  struct Field {
    const char* label;
    std::string first, after;
  };
  const Field fields[] = {{"Object distance = ", "180", " 170"},
                          {"Image distance = ", "144", " 151"},
                          {"Object size = ", " 53", "  53"},
                          {"Image size = ", "-42", " -47"}};
  for (const Field& f : fields) {
    SCOPED_TRACE(f.label);
    const TextRecord* first = ValueAfter(f.label, kGap);
    const TextRecord* after = ValueAfter(f.label, 2 * kGap);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(first->text, f.first);
    EXPECT_EQ(first->color, 5);
    EXPECT_EQ(after->text, f.after);
    EXPECT_EQ(after->color, 1);
  }
  ASSERT_NE(Sentence(kGap), nullptr);
  EXPECT_EQ(Sentence(kGap)->text, "The image is real and inverted.   Magnification = -0.80      ");
  EXPECT_EQ(Sentence(kGap)->color, 5);
  EXPECT_EQ(Sentence(2 * kGap)->text,
            "The image is real and inverted.   Magnification = -0.89      ");
  EXPECT_EQ(Sentence(2 * kGap)->color, 1);

  EXPECT_GT(object_before, 0);
  EXPECT_GT(image_before, 0);
  EXPECT_EQ(CountColour(1, object_label.Left, object_label.Top, object_label.Right,
                        object_label.Bottom),
            0);
  EXPECT_EQ(CountColour(1, image_label.Left, image_label.Top, image_label.Right,
                        image_label.Bottom),
            0);
  // The old arrows are gone, the new ones stand at x = 310 and x = 338.
  EXPECT_EQ(CountColour(5, 300, 160, 300, 200), 0);
  EXPECT_EQ(CountColour(5, 343, 215, 343, 240), 0);
  EXPECT_GT(CountColour(5, 310, 160, 310, 200), 30);
  EXPECT_GT(CountColour(5, 338, 215, 338, 240), 20);
}

TEST_F(ConcaveMirrorTest, EachVisitStartsFromTheStartValues) {
  HeadlessKeysAt(kGap, ",");
  HeadlessKeysAt(2 * kGap, "q");
  HeadlessStopAt(4 * kGap);
  ASSERT_TRUE(RunTopic(ConcaveMirrorTopic));
  ASSERT_EQ(Value("Object distance = ", 2 * kGap), 189);
  const int64_t again = HeadlessNow();
  EXPECT_FALSE(RunTopic(ConcaveMirrorTopic));
  const TextRecord* r = ValueAfter("Object distance = ", 4 * kGap);
  ASSERT_NE(r, nullptr);
  EXPECT_GE(r->t, again);
  EXPECT_EQ(r->text, "180");
}

}  // namespace
