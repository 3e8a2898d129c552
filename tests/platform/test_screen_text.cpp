// The screen's text model: small drawings and the lines the model reads
// after each, for bold and marked-up text, reading order, and everything
// that covers or erases text (bars, fills, images put back, text in colour 0).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "platform/screen_text.h"

namespace {

using Lines = std::vector<std::string>;

// Body text as the pages draw it: each character twice, one pixel apart.
void Bold(int x, int y, const std::string& s) {
  moveto(x, y);
  for (char c : s) {
    const char one[2] = {c, '\0'};
    const int cx = getx();
    outtext(one);
    moveto(cx + 1, y);
    outtext(one);
  }
}

// Continues bold text at the current position, `dy` pixels up or down.
void BoldShifted(const std::string& s, int dy) {
  moverel(0, dy);
  const int x = getx(), y = gety();
  Bold(x, y, s);
  moverel(0, -dy);
}

void BoldHere(const std::string& s) { BoldShifted(s, 0); }

// How far bold text advances.
int BoldWidth(const std::string& s) {
  int w = 0;
  for (char c : s) w += textwidth(std::string(1, c).c_str()) + 1;
  return w;
}

std::vector<uint8_t> g_image;

void SaveImage(int left, int top, int right, int bottom) {
  g_image.assign(imagesize(left, top, right, bottom), 0);
  getimage(left, top, right, bottom, g_image.data());
}

struct Case {
  const char* name;
  std::function<void()> draw;
  Lines want;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"bold text reads once", [] { Bold(8, 33, "Snell's law"); }, {"Snell's law"}},
    {"a dropped index joins its letter",
     [] {
       Bold(8, 33, "n");
       BoldShifted("1", 6);
       BoldHere(" sin (");
       BoldHere("\xE9");
       BoldShifted("1", 6);
       BoldHere(")");
     },
     {"n1 sin (\xCE\xB8"
      "1)"}},
    {"a raised o is the degree sign",
     [] {
       Bold(8, 33, "90");
       BoldShifted("o", -6);
     },
     {"90\xC2\xB0"}},
    {"a raised -1 follows its function",
     [] {
       Bold(8, 33, "sin");
       BoldShifted("-", -6);
       BoldShifted("1", -6);
       BoldHere(" x");
     },
     {"sin-1 x"}},
    {"code page symbols as Unicode",
     [] { Bold(8, 33, "d \xF7 2 \xF8"); },
     {"d \xE2\x89\x88 2 \xC2\xB0"}},
    {"a symbol drawn with lines in its place",
     [] {
       Bold(8, 33, "m ");
       const int x = getx();
       line(x, 35, x + 8, 47);
       NoteSymbol(x, 33, 8, textheight("M"), "\xCE\xBB");
       moveto(x + 8, 33);
       BoldHere(" = d");
     },
     {"m \xCE\xBB = d"}},
    {"lines top to bottom whatever the drawing order",
     [] {
       Bold(8, 52, "second");
       Bold(8, 33, "first");
     },
     {"first", "second"}},
    {"pieces apart on a line joined by one space",
     [] {
       Bold(300, 100, "right");
       Bold(8, 100, "left");
       Bold(100, 102, "middle");
     },
     {"left middle right"}},
    {"whole strings in the bitmap font",
     [] {
       settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
       moveto(480, 64);
       outtext("A program from");
       moveto(480, 78);
       outtext("Lumaris Learning");
     },
     {"A program from", "Lumaris Learning"}},
    {"centred text is where it is drawn",
     [] {
       settextjustify(CENTER_TEXT, TOP_TEXT);
       outtextxy(320, 200, "middle");
       settextjustify(LEFT_TEXT, TOP_TEXT);
       outtextxy(8, 200, "left");
     },
     {"left middle"}},
    {"a bar over text takes it away",
     [] {
       Bold(8, 33, "gone");
       Bold(8, 52, "kept");
       setfillstyle(SOLID_FILL, 0);
       bar(0, 30, 200, 51);
     },
     {"kept"}},
    {"a bar over part of a line takes only what it covers",
     [] {
       Bold(8, 33, "angle  45");
       setfillstyle(SOLID_FILL, 0);
       bar(8 + BoldWidth("angle"), 30, 200, 52);
     },
     {"angle"}},
    {"a bar grazing the top of a line leaves it",
     [] {
       Bold(8, 33, "Image size");
       setfillstyle(SOLID_FILL, 0);
       bar(0, 20, 200, 34);
     },
     {"Image size"}},
    {"a readout cleared and drawn anew",
     [] {
       Bold(8, 400, "Angle =  45");
       const int x = 8 + BoldWidth("Angle =");
       setfillstyle(SOLID_FILL, 0);
       bar(x, 398, x + 60, 420);
       Bold(x, 400, "  46");
     },
     {"Angle =  46"}},
    {"text drawn again in colour 0 is erased",
     [] {
       Bold(8, 33, "Image");
       Bold(8, 52, "Object");
       setcolor(0);
       Bold(8, 33, "Image");
     },
     {"Object"}},
    {"bitmap text erased in colour 0",
     [] {
       settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
       outtextxy(100, 100, "Image");
       setcolor(0);
       outtextxy(100, 100, "Image");
     },
     {}},
    {"text drawn over text at the same place takes its place",
     [] {
       Bold(8, 33, "BANNER");
       Bold(9, 34, "BANNER");
     },
     {"BANNER"}},
    {"an image put back over text hides it",
     [] {
       SaveImage(0, 30, 300, 60);
       Bold(8, 33, "drawn later");
       putimage(0, 30, g_image.data(), COPY_PUT);
     },
     {}},
    {"an image put back brings back its text",
     [] {
       Bold(20, 33, "Go Ahead");
       SaveImage(10, 30, 200, 55);
       setfillstyle(SOLID_FILL, 15);
       bar(10, 30, 200, 55);
       putimage(10, 30, g_image.data(), COPY_PUT);
     },
     {"Go Ahead"}},
    {"an image put back elsewhere shows its text there too",
     [] {
       Bold(20, 33, "copy");
       SaveImage(10, 30, 200, 55);
       putimage(10, 300, g_image.data(), COPY_PUT);
     },
     {"copy", "copy"}},
    {"an image changed after it was saved brings no text back",
     [] {
       Bold(20, 33, "stale");
       SaveImage(10, 30, 200, 55);
       g_image.back() ^= 1;
       putimage(10, 30, g_image.data(), COPY_PUT);
     },
     {}},
    {"a flood fill over text takes it away",
     [] {
       setcolor(14);
       rectangle(0, 0, 300, 100);
       setcolor(15);
       Bold(20, 33, "inside");
       Bold(20, 200, "outside");
       setfillstyle(SOLID_FILL, 3);
       floodfill(5, 5, 14);
     },
     {"outside"}},
    {"a flood fill elsewhere keeps the blanks between words",
     [] {
       Bold(20, 33, "RAY  OPTICS");
       setcolor(14);
       rectangle(0, 200, 100, 300);
       setfillstyle(SOLID_FILL, 3);
       floodfill(50, 250, 14);
     },
     {"RAY  OPTICS"}},
    {"a flood fill bounded by the text's colour leaves it",
     [] {
       Bold(20, 33, "border");
       setfillstyle(SOLID_FILL, 3);
       floodfill(5, 5, 15);
     },
     {"border"}},
    {"a filled ellipse over text takes it away",
     [] {
       Bold(100, 100, "eye");
       Bold(100, 300, "label");
       setfillstyle(SOLID_FILL, 7);
       fillellipse(115, 110, 48, 48);
     },
     {"label"}},
    {"text off the screen is not read, nor its bold copy as another's",
     [] {
       Bold(8, 33, "a");
       Bold(-40, 33, "a");
       Bold(8, 500, "b");
     },
     {"a"}},
    {"clearing the screen empties the model",
     [] {
       Bold(8, 33, "page one");
       cleardevice();
       Bold(8, 52, "page two");
     },
     {"page two"}},
};

class ScreenTextTable : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ResetGraphicsState();
    settextstyle(SMALL_FONT, HORIZ_DIR, 6);
    setcolor(15);
  }
};

TEST_P(ScreenTextTable, ReadsWhatTheScreenShows) {
  GetParam().draw();
  EXPECT_EQ(ScreenTextLines(), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Drawings, ScreenTextTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name;
                           for (char c : std::string(info.param.name)) name += isalnum(c) ? c : '_';
                           return name;
                         });

TEST(ScreenText, BoldCopiesMergeIntoOneBoxPerCharacter) {
  ResetGraphicsState();
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  Bold(8, 33, "ab");
  const std::vector<ScreenTextItem> items = ScreenTextItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text, "a");
  EXPECT_EQ(items[0].x, 8);
  EXPECT_EQ(items[0].y, 33);
  EXPECT_EQ(items[0].w, textwidth("a") + 1);
  EXPECT_EQ(items[0].h, textheight("a"));
  EXPECT_EQ(items[1].x, 8 + textwidth("a") + 1);
}

TEST(ScreenText, VersionMovesWithEveryChangeOnly) {
  ResetGraphicsState();
  const uint64_t empty = ScreenTextVersion();
  line(0, 0, 100, 100);
  EXPECT_EQ(ScreenTextVersion(), empty) << "a line changes no text";
  outtextxy(10, 10, "x");
  const uint64_t one = ScreenTextVersion();
  EXPECT_NE(one, empty);
  setfillstyle(SOLID_FILL, 0);
  bar(300, 300, 400, 400);
  EXPECT_EQ(ScreenTextVersion(), one) << "a bar away from the text";
  cleardevice();
  EXPECT_NE(ScreenTextVersion(), one);
  EXPECT_TRUE(ScreenTextLines().empty());
  EXPECT_EQ(ScreenTextUtf8(), "");
}

TEST(ScreenText, ManyRedrawsInPlaceKeepOnePiece) {
  ResetGraphicsState();
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  setfillstyle(SOLID_FILL, 0);
  for (int v = 0; v < 5000; ++v) {
    bar(100, 100, 160, 120);
    Bold(100, 100, std::to_string(v % 1000));
  }
  EXPECT_EQ(ScreenTextLines(), Lines{"999"});
  EXPECT_EQ(ScreenTextItems().size(), 3u);
}

}  // namespace
