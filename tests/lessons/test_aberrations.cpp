// Chromatic aberration and curvature of field, driven in-process on the
// headless front end: the page moves, the lines at their rows, and the
// doublet lens with its two flood-filled elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lessons/ray/ray.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "tests/lessons/lesson_fixture.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/text.h"

namespace {

constexpr int64_t kGap = 200;  // between page keys
constexpr char kEsc = 27;
constexpr uint8_t kScanDown = 80;

// The text drawn in [from, to) on row y, with the characters raised or
// lowered from it; the bold second copy of each character dropped.
std::string Row(int y, int64_t from, int64_t to, int font = 2) {
  return Drawn([&](const TextRecord& r) {
    return r.t >= from && r.t < to && r.font == font && (r.y == y || r.y == y - 6 || r.y == y + 6);
  });
}

// The page heading drawn in [from, to).
std::string Heading(int64_t from, int64_t to) { return Row(4, from, to, 3); }

// Which chromatic aberration page was drawn in [from, to); 0 for none.
int ChromaticPage(int64_t from, int64_t to) {
  const std::string h = Heading(from, to);
  if (h == "Achromatic  Doublet  Lens") return 3;
  if (h != "Chromatic  Aberration") return 0;
  return Row(128, from, to) == "1.  Use only mirrors, not lenses." ? 2 : 1;
}

// Every body line drawn in [from, to) ends inside the screen.
void ExpectLinesFit(int64_t from, int64_t to) {
  for (const TextRecord& r : HeadlessTexts()) {
    if (r.t < from || r.t >= to || r.font != 2) continue;
    settextstyle(r.font, HORIZ_DIR, r.size);
    EXPECT_LE(r.x + textwidth(r.text.c_str()), 640) << "'" << r.text << "' on row " << r.y;
  }
}

class AberrationsTest : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    EnterAsFromMenus("ray/aberrations/chromatic");
  }
};

// ---- chromatic aberration ----

TEST_F(AberrationsTest, ChromaticPagesFollowTheTopicSequence) {
  const std::string esc(1, kEsc);
  const PageWalk cases[] = {
      {".", {1, 2}, false},
      {"..", {1, 2, 3}, false},
      {".,", {1, 2, 1}, false},
      {"..,", {1, 2, 3, 2}, false},
      {"..,,", {1, 2, 3, 2, 1}, false},
      {"..,.", {1, 2, 3, 2, 3}, false},
      {esc, {1}, true},
      {"q", {1}, true},
      {"." + esc, {1, 2}, true},
      {".q", {1, 2}, true},
      {".." + esc, {1, 2, 3}, true},
      {".. ", {1, 2, 3}, true},  // space on the last page leaves
      {"..,," + esc, {1, 2, 3, 2, 1}, true},
  };
  for (const PageWalk& c : cases) {
    SCOPED_TRACE("keys \"" + c.keys + "\"");
    SetUp();
    ExpectPageWalk(c, kGap, ChromaticAberrationTopic, ChromaticPage);
  }
}

// The demo edition's pages, with the notes where the complete edition draws.
TEST_F(AberrationsTest, ChromaticPagesPlaceTheirLines) {
  HeadlessOptions demo;
  demo.demo_edition = true;
  StartDisplay(demo);
  EnterAsFromMenus("ray/aberrations/chromatic");
  struct Line {
    int page, row;
    const char* text;  // nullptr: a prose line of our own wording
  };
  const Line lines[] = {
      {1, 52, nullptr},
      {1, 71, nullptr},
      {1, 90, nullptr},
      {1, 128, "     (Picture omitted for demo.)"},
      {2, 33, nullptr},
      {2, 52, nullptr},
      {2, 71, nullptr},
      {2, 90, nullptr},
      {2, 128, "1.  Use only mirrors, not lenses."},
      {2, 147, "      Mirrors reflect all colors at the same angles."},
      {2, 185, "2.  Use a doublet lens shown on the next screen."},
      {2, 223, "     (Picture omitted for demo.)"},
      {3, 33, nullptr},
      {3, 52, nullptr},
      {3, 80, nullptr},
      {3, 99, nullptr},
      {3, 118, "('crystal'), with high dispersion. For example, the focal"},
      {3, 137, "lengths could be  f1 = 5 cm and  f2 = -10 cm for a total"},
      {3, 156, "focal length of  10 cm in both red and blue light."},
  };
  // Rows that stay empty between the lines above.
  const struct {
    int page, row;
  } gaps[] = {{1, 33}, {1, 109}, {2, 109}, {2, 166}, {2, 204}, {3, 71}, {3, 175}};
  ScheduleKeys("..", kGap);
  RunTopic(ChromaticAberrationTopic);
  for (const Line& l : lines) {
    SCOPED_TRACE("page " + std::to_string(l.page) + " row " + std::to_string(l.row));
    const int64_t from = (l.page - 1) * kGap, to = from + kGap;
    const std::string drawn = Row(l.row, from, to);
    if (l.text) {
      EXPECT_EQ(drawn, l.text);
    } else {
      EXPECT_GT(drawn.size(), 20u);
    }
  }
  for (const auto& g : gaps) {
    const int64_t from = (g.page - 1) * kGap;
    EXPECT_EQ(Row(g.row, from, from + kGap), "") << "page " << g.page << " row " << g.row;
  }
  // The subscripts of f1 and f2 sit 6 pixels below their line.
  std::string lowered;
  for (const TextRecord& r : HeadlessTexts())
    if (r.t >= 2 * kGap && r.y == 143) lowered += r.text;
  EXPECT_EQ(lowered, "1122");
  ExpectLinesFit(0, 3 * kGap);
}

// In the complete edition the first two pages keep their text but draw a
// picture where the demo edition's note stood.
TEST_F(AberrationsTest, ChromaticPicturesTakeTheNotesPlace) {
  ScheduleKeys("..", kGap);
  RunTopic(ChromaticAberrationTopic);
  const struct {
    int page, row;
    const char* text;
  } lines[] = {
      {1, 128, ""},
      {2, 128, "1.  Use only mirrors, not lenses."},
      {2, 185, "2.  Use a doublet lens shown on the next screen."},
      {2, 223, ""},
  };
  for (const auto& l : lines) {
    const int64_t from = (l.page - 1) * kGap;
    EXPECT_EQ(Row(l.row, from, from + kGap), l.text) << "page " << l.page << " row " << l.row;
  }
  // The labels of the pictures, in the small font.
  for (const auto& [page, label] : {std::pair{1, "F blue"}, std::pair{1, "F red"},
                                    std::pair{2, "1. A concave mirror"},
                                    std::pair{2, "2. An achromatic doublet"}}) {
    const int64_t from = (page - 1) * kGap;
    bool found = false;
    for (const TextRecord& r : HeadlessTexts())
      if (r.t >= from && r.t < from + kGap && r.text == label) found = true;
    EXPECT_TRUE(found) << "page " << page << ": " << label;
  }
  ExpectLinesFit(0, 3 * kGap);
}

// The doublet's pixels: a window round the lens, row by row.
std::vector<uint8_t> LensPixels() {
  std::vector<uint8_t> out;
  for (int y = 200; y <= 376; ++y)
    for (int x = 300; x <= 380; ++x) out.push_back(static_cast<uint8_t>(getpixel(x, y)));
  return out;
}

// True when every pixel of the window shows the fill pattern 5 in `colour`.
bool Patterned(int colour, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const bool set = (FillPatterns[5][y & 7] >> (7 - (x & 7))) & 1;
      if (getpixel(x, y) != (set ? colour : 0)) return false;
    }
  }
  return true;
}

TEST_F(AberrationsTest, DoubletLensFillsStayInsideTheirElements) {
  // Shown, left with Go Back, shown again.
  std::vector<uint8_t> first;
  HeadlessAt(3 * kGap - 1, [&] { first = LensPixels(); });
  ScheduleKeys("..,.", kGap);
  EXPECT_FALSE(RunTopic(ChromaticAberrationTopic));
  ASSERT_EQ(ChromaticPage(4 * kGap, 5 * kGap), 3);
  EXPECT_EQ(LensPixels(), first);

  // Front vertex at (320, 288); the crown element reaches to the cemented
  // surface near x = 350, the flint element to the back surface near x = 358;
  // their rims lie about 70 pixels above and below the axis.
  EXPECT_TRUE(Patterned(5, 324, 268, 344, 308));
  EXPECT_TRUE(Patterned(2, 353, 276, 355, 300));
  EXPECT_EQ(getpixel(320, 288), 15);
  EXPECT_EQ(getpixel(350, 288), 15);
  EXPECT_EQ(getpixel(358, 288), 15);
  int crown = 0, flint = 0;
  for (int y = 0; y <= MaxY; ++y) {
    for (int x = 0; x <= MaxX; ++x) {
      const int c = getpixel(x, y);
      if (c != 5 && c != 2) continue;
      (c == 5 ? crown : flint) += 1;
      const bool inside = x >= 318 && x <= 362 && y >= 212 && y <= 364;
      EXPECT_TRUE(inside) << "colour " << c << " at (" << x << ", " << y << ")";
      if (!inside) return;
    }
  }
  // The fills reach along the whole lens: the crown's rim rows and the
  // flint's, well away from the seeds on the axis.
  EXPECT_GT(crown, 1500);
  EXPECT_GT(flint, 400);
  int crown_top = MaxY, flint_top = MaxY;
  for (int y = 0; y <= MaxY; ++y) {
    for (int x = 318; x <= 362; ++x) {
      if (getpixel(x, y) == 5) crown_top = std::min(crown_top, y);
      if (getpixel(x, y) == 2) flint_top = std::min(flint_top, y);
    }
  }
  EXPECT_LT(crown_top, 228);
  EXPECT_LT(flint_top, 228);
}

// ---- curvature of field ----

TEST_F(AberrationsTest, CurvatureOfFieldShowsItsTextUntilAnyKeyOrTheQuitBox) {
  struct Case {
    const char* name;
    std::function<void(int64_t)> input;
    bool leaves;
  };
  const Case cases[] = {
      {"Escape", [](int64_t t) { HeadlessKeysAt(t, std::string(1, kEsc)); }, true},
      {"x", [](int64_t t) { HeadlessKeysAt(t, "x"); }, true},
      {"2", [](int64_t t) { HeadlessKeysAt(t, "2"); }, true},
      {"Enter", [](int64_t t) { HeadlessKeysAt(t, "\r"); }, true},
      {"Down", [](int64_t t) { HeadlessExtKeyAt(t, kScanDown); }, true},
      {"click QUIT", [](int64_t t) { HeadlessClickAt(t, 1, 500, 460); }, true},
      {"click beside QUIT", [](int64_t t) { HeadlessClickAt(t, 1, 300, 460); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.input(kGap);
    HeadlessStopAt(2 * kGap);
    const bool returned = RunTopic(CurvatureOfFieldTopic);
    EXPECT_EQ(returned, c.leaves);
    if (returned) {
      EXPECT_EQ(CmdKey, ' ');
    }
    EXPECT_EQ(Heading(0, kGap), "Curvature  of  Field");
    EXPECT_EQ(Row(33, 0, kGap), "");
    for (int row = 71; row <= 147; row += 19) EXPECT_GT(Row(row, 0, kGap).size(), 30u) << row;
    EXPECT_EQ(Row(166, 0, kGap), "");
    ExpectLinesFit(0, kGap);
  }
}

}  // namespace
