// The screen's text model: small drawings and the lines the model reads
// after each, for bold and marked-up text, reading order, everything that
// covers or erases text (bars, fills, images put back, text in colour 0), and
// the descriptions of pictures.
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
  // The x position is read before the first copy because outtext moves it. The second copy starts
  // one pixel right of that, so its end is also where the next character begins, and a caller can
  // go on from there.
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
  // Bold leaves y on the shifted row and x after the text, so the closing moverel undoes only the
  // shift. Calls can thus be chained, each with its offset counted from the same base line.
  moverel(0, dy);
  const int x = getx(), y = gety();
  Bold(x, y, s);
  moverel(0, -dy);
}

void BoldHere(const std::string& s) { BoldShifted(s, 0); }

// How far bold text advances.
int BoldWidth(const std::string& s) {
  // The extra pixel per character is the offset of the second copy in Bold. The widths come from
  // the current text style, so call this with the style the text is drawn in.
  int w = 0;
  for (char c : s) w += textwidth(std::string(1, c).c_str()) + 1;
  return w;
}

// Shared by the cases that save and put back images. Each of them calls SaveImage first, so none
// depends on what an earlier case left here.
std::vector<uint8_t> g_image;

void SaveImage(int left, int top, int right, int bottom) {
  // The buffer is sized for these exact corners before getimage writes into it. The previous image
  // is lost.
  g_image.assign(imagesize(left, top, right, bottom), 0);
  getimage(left, top, right, bottom, g_image.data());
}

// The drawing is kept as a function so that it runs in the test body, after the fixture has set
// the graphics state. The lines in want are compared exactly, including order and blanks.
struct Case {
  const char* name;
  std::function<void()> draw;
  Lines want;
};

// googletest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"bold text reads once", [] { Bold(8, 33, "Snell's law"); }, {"Snell's law"}},
    {"a dropped index joins its letter",
     [] {
       Bold(8, 33, "n");
       BoldShifted("1", 6);
       BoldHere(" sin (");
       // Byte 0xE9 is theta in code page 437 and is expected as the two UTF-8 bytes CE B8. The
       // expected literal is split after \xB8 because a hex escape would take the following 1 as
       // another digit.
       BoldHere("\xE9");
       BoldShifted("1", 6);
       BoldHere(")");
     },
     {"n1 sin (\xCE\xB8"
      "1)"}},
    {"a raised o is the degree sign",
     [] {
       // Six pixels up turns the letter o into the degree sign, where other raised characters,
       // such as the -1 in the next case, keep their own form.
       Bold(8, 33, "90");
       BoldShifted("o", -6);
     },
     {"90\xC2\xB0"}},
    {"a raised -1 follows its function",
     [] {
       Bold(8, 33, "sin");
       // Each call returns to the base line, so the 1 needs its own shift of -6 to stand beside
       // the minus sign.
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
       // The line alone adds no text to the model. This call supplies the character and the box it
       // fills, 8 pixels wide from x, and drawing then resumes at x + 8 so that " = d" follows
       // directly.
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
       // Two rows lower than its neighbours, yet still part of their line.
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
       // Left alignment has to be restored here, or "left" would be centred on x = 8 and run off
       // the edge of the screen.
       settextjustify(LEFT_TEXT, TOP_TEXT);
       outtextxy(8, 200, "left");
     },
     {"left middle"}},
    {"a bar over text takes it away",
     [] {
       Bold(8, 33, "gone");
       Bold(8, 52, "kept");
       setfillstyle(SOLID_FILL, 0);
       // Bar corners are inclusive: rows 30 to 51 are covered, and "kept" starts on row 52, just
       // below.
       bar(0, 30, 200, 51);
     },
     {"kept"}},
    {"a bar over part of a line takes only what it covers",
     [] {
       Bold(8, 33, "angle  45");
       setfillstyle(SOLID_FILL, 0);
       // The bar starts at the first blank after "angle", so the two blanks and the number go and
       // the line ends without trailing blanks.
       bar(8 + BoldWidth("angle"), 30, 200, 52);
     },
     {"angle"}},
    {"a bar grazing the top of a line leaves it",
     [] {
       Bold(8, 33, "Image size");
       setfillstyle(SOLID_FILL, 0);
       // The text starts on row 33, so the bar covers just its top two rows, 33 and 34.
       bar(0, 20, 200, 34);
     },
     {"Image size"}},
    {"a readout cleared and drawn anew",
     [] {
       Bold(8, 400, "Angle =  45");
       const int x = 8 + BoldWidth("Angle =");
       setfillstyle(SOLID_FILL, 0);
       // Clears from just after the equals sign. The new value brings its own two leading blanks,
       // which is why the expected line has two.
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
       // One pixel right and one down, a whole word at a time, unlike the character by character
       // copies that Bold makes.
       Bold(9, 34, "BANNER");
     },
     {"BANNER"}},
    {"an image put back over text hides it",
     [] {
       // Saved while the area is still empty, so putting it back covers the text and has none of
       // its own to restore.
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
       // The text lay 3 rows below the top of the saved area, so its copy appears at row 303 while
       // the original stays at row 33.
       putimage(10, 300, g_image.data(), COPY_PUT);
     },
     {"copy", "copy"}},
    {"an image changed after it was saved brings no text back",
     [] {
       Bold(20, 33, "stale");
       SaveImage(10, 30, 200, 55);
       // One flipped bit makes the buffer differ from what was saved. Its text is then not
       // restored, but the image still hides the text beneath it.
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
       // The fill starts inside the rectangle and stops at colour 14. The letters are in colour 15
       // and do not bound it, and row 200 lies outside the rectangle.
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
       // Here the border colour is that of the letters, so the fill flows around them and they
       // stay visible.
       floodfill(5, 5, 15);
     },
     {"border"}},
    {"a filled ellipse over text takes it away",
     [] {
       Bold(100, 100, "eye");
       Bold(100, 300, "label");
       setfillstyle(SOLID_FILL, 7);
       // Spans x 67 to 163 and y 62 to 158, which takes in "eye" but stays well above the label at
       // row 300.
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
    {"a picture's description is a line of its own at the top of its box",
     [] {
       Bold(8, 33, "Refraction");
       Bold(8, 100, "Figure 1:");
       Bold(150, 160, "air");
       // One label is drawn before this call and one after, and both are read with the picture.
       // "Figure 1:" starts on the same row but left of the box, so it keeps its own line.
       DescribePicture(150, 100, 500, 300, "A ray bends toward the normal: \xE9" "2 < \xE9" "1");
       Bold(150, 250, "glass");
       Bold(8, 320, "Press a key");
     },
     {"Refraction", "Figure 1:",
      "Picture: A ray bends toward the normal: \xCE\xB8" "2 < \xCE\xB8" "1. Labels: air; glass.",
      "Press a key"}},
    {"labels inside a picture are read with it, the smallest picture's when pictures nest",
     [] {
       Bold(8, 20, "Mirrors");
       DescribePicture(0, 60, 639, 400, "Two mirrors side by side");
       // This text already ends in a full stop, and none is added before the labels. Labels on one
       // row are joined by a space, those on different rows by a semicolon.
       DescribePicture(20, 80, 300, 380, "A concave mirror.");
       Bold(40, 100, "CENTER");
       Bold(120, 100, "C");
       Bold(40, 300, "FOCUS");
       DescribePicture(320, 80, 620, 380, "A convex mirror");
       Bold(340, 120, "virtual");
       Bold(340, 150, "image");
       Bold(8, 420, "Press a key");
     },
     {"Mirrors", "Picture: Two mirrors side by side",
      "Picture: A concave mirror. Labels: CENTER C; FOCUS.",
      "Picture: A convex mirror. Labels: virtual; image.", "Press a key"}},
    {"the program's note reads at its top before the text there; only a new note or a cleared screen ends it",
     [] {
       Bold(8, 20, "QUIZ");
       Bold(8, 300, "W R O N G");
       Announce(300, "Wrong.  You chose B. ");
       // Replaces the note above it. The bar below then erases the drawn "W R O N G" but not the
       // note, and the blank and null notes at the end neither replace it nor add a line.
       Announce(300, "Wrong. You chose B: 45\xF8.");
       setfillstyle(SOLID_FILL, 0);
       bar(0, 290, 639, 340);
       Bold(8, 300, "sin 45\xF8");
       Announce(200, "   ");
       Announce(200, nullptr);
     },
     {"QUIZ", "Wrong. You chose B: 45\xC2\xB0.", "sin 45\xC2\xB0"}},
    {"text in a panel of the program's own inside a picture stays the page's lines; a cover takes the panel away",
     [] {
       DescribePicture(0, 60, 639, 400, "A lens bench");
       Bold(300, 100, "F");
       NoteTextPanel(8, 240, 247, 399);
       Bold(8, 250, "f = 20.0 cm");
       Bold(8, 274, "M = -0.67");
       // A panel given again where it was, then covered with the text
       // beside it: that text is a label again.
       NoteTextPanel(8, 240, 247, 399);
       DescribePicture(400, 60, 639, 300, "A second bench");
       NoteTextPanel(400, 100, 639, 160);
       setfillstyle(SOLID_FILL, 0);
       // Covers the second panel exactly, so "G" becomes a label. The bar takes 61 of the second
       // picture's 241 rows, under half, so the description stays.
       bar(400, 100, 639, 160);
       Bold(420, 120, "G");
     },
     {"Picture: A lens bench. Labels: F.", "Picture: A second bench. Labels: G.", "f = 20.0 cm",
      "M = -0.67"}},
    {"text mostly outside a picture stays a line of the page",
     [] {
       DescribePicture(100, 100, 300, 200, "A prism");
       // The picture ends at x = 300, so only the first 41 columns of this long text can lie
       // inside it.
       Bold(260, 190, "spectrum on the wall");
       Bold(120, 120, "white");
     },
     {"Picture: A prism. Labels: white.", "spectrum on the wall"}},
    {"text drawn in a picture, or erased there, leaves its description",
     [] {
       Bold(120, 140, "F");
       DescribePicture(100, 100, 300, 200, "A lens and its focus F");
       Bold(120, 140, "F");
       // A label erased over all of a small picture.
       DescribePicture(200, 100, 210, 105, "An arrow");
       outtextxy(200, 100, "lens");
       setcolor(0);
       outtextxy(200, 100, "lens");
       // Without this, "label" would be drawn in colour 0 and would erase instead of adding text.
       setcolor(15);
       outtextxy(100, 100, "label");
     },
     {"Picture: A lens and its focus F. Labels: label; F.", "Picture: An arrow"}},
    {"a flood fill over a picture leaves its description",
     [] {
       setcolor(14);
       rectangle(100, 100, 300, 200);
       DescribePicture(100, 100, 300, 200, "A mirror");
       setcolor(15);
       Bold(120, 140, "M");
       setfillstyle(SOLID_FILL, 3);
       // The first fill covers the inside of the box and takes the label "M"; the second covers
       // the area around it. Neither removes the description.
       floodfill(110, 110, 14);
       floodfill(5, 5, 14);
     },
     {"Picture: A mirror"}},
    {"a bar over half of a picture or more takes its description away",
     [] {
       DescribePicture(100, 100, 299, 199, "half covered");
       DescribePicture(100, 250, 299, 349, "less than half covered");
       setfillstyle(SOLID_FILL, 0);
       // Each picture is 200 by 100 pixels, 20000 in all. This bar covers 100 columns, 10000
       // pixels, exactly half, which is enough. The next covers 99 columns, 9900 pixels, and is
       // not.
       bar(100, 100, 199, 199);
       bar(100, 250, 198, 349);
     },
     {"Picture: less than half covered"}},
    {"a filled ellipse over a picture takes its description away, a lens in it not",
     [] {
       DescribePicture(100, 100, 299, 199, "A lens");
       DescribePicture(100, 250, 299, 349, "covered");
       setfillstyle(SOLID_FILL, 7);
       // At most 41 by 97 pixels, far below half of the 200 by 100 picture. The second ellipse
       // reaches past all four corners of its picture.
       fillellipse(200, 150, 20, 48);
       fillellipse(200, 300, 150, 80);
     },
     {"Picture: A lens"}},
    {"an image put back over a picture takes its description away",
     [] {
       SaveImage(400, 300, 620, 420);
       DescribePicture(100, 100, 300, 200, "covered");
       // The saved area is 221 by 121 pixels, so it lands on x 90 to 310 and y 90 to 210 and
       // covers the whole picture.
       putimage(90, 90, g_image.data(), COPY_PUT);
     },
     {}},
    {"an image put back brings back the description it held",
     [] {
       setcolor(14);
       line(100, 150, 300, 150);
       DescribePicture(100, 100, 300, 200, "A ray");
       SaveImage(90, 90, 310, 210);
       setfillstyle(SOLID_FILL, 0);
       bar(90, 90, 310, 210);
       putimage(90, 90, g_image.data(), COPY_PUT);
       // The second copy starts at row 250, below the first, which ends at row 210, so both
       // descriptions remain.
       putimage(90, 250, g_image.data(), COPY_PUT);
     },
     {"Picture: A ray", "Picture: A ray"}},
    {"clearing the screen takes descriptions away",
     [] {
       DescribePicture(100, 100, 300, 200, "page one");
       cleardevice();
       DescribePicture(10, 10, 20, 20, "page two");
       setfillstyle(SOLID_FILL, 0);
       // A bar over the full screen removes descriptions just as cleardevice does.
       bar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
       DescribePicture(100, 100, 300, 200, "page three");
     },
     {"Picture: page three"}},
    {"a picture described again replaces its description, another box adds one",
     [] {
       DescribePicture(100, 100, 300, 200, "old");
       // The same box with its corners swapped, so it replaces "old". The next box differs only in
       // its left edge and counts as another picture.
       DescribePicture(300, 200, 100, 100, "new");
       DescribePicture(120, 100, 300, 200, "another box");
     },
     {"Picture: new", "Picture: another box"}},
    {"no text or a box off the screen describes nothing",
     [] {
       DescribePicture(100, 100, 300, 200, "");
       DescribePicture(100, 100, 300, 200, nullptr);
       DescribePicture(100, 100, 300, 200, "   ");
       DescribePicture(-50, -50, -1, -1, "above and left");
       DescribePicture(kScreenWidth, 0, kScreenWidth + 60, 100, "right");
       DescribePicture(0, kScreenHeight + 20, 100, kScreenHeight, "below");
       // The corners are out of order and partly off the screen. The box is put in order and
       // clipped, and the blanks around the text are dropped.
       DescribePicture(100, kScreenHeight + 20, -20, 400, "  partly on the screen ");
     },
     {"Picture: partly on the screen"}},
};

class ScreenTextTable : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // The graphics state and the text model are shared by the whole program, so each case starts
    // from a reset. Colour 15 matters too, since drawing in colour 0 erases.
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
                           // Test names may not hold blanks or punctuation, so "bold text reads
                           // once" becomes "bold_text_reads_once". Two case names must not become
                           // equal this way.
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
  // Both copies share one box, wider by the one pixel between them.
  EXPECT_EQ(items[0].w, textwidth("a") + 1);
  EXPECT_EQ(items[0].h, textheight("a"));
  EXPECT_EQ(items[1].x, 8 + textwidth("a") + 1);
}

TEST(ScreenText, ADescriptionIsAnItemWithItsPicturesBoxOnTheScreen) {
  ResetGraphicsState();
  outtextxy(120, 60, "x");
  DescribePicture(300, 200, 100, 50, "lens");
  DescribePicture(-20, kScreenHeight + 9, 99, 400, "corner");
  const std::vector<ScreenTextItem> items = ScreenTextItems();
  ASSERT_EQ(items.size(), 3u);
  // The text on row 60 comes before the picture whose top is row 50, so items, unlike lines, are
  // not sorted from top to bottom.
  EXPECT_FALSE(items[0].picture);
  const ScreenTextItem& lens = items[1];
  EXPECT_TRUE(lens.picture);
  EXPECT_EQ(lens.text, "Picture: lens");
  EXPECT_EQ(lens.color, -1);
  // Both edges count: 300 - 100 + 1 = 201 wide and 200 - 50 + 1 = 151 high.
  EXPECT_EQ((std::vector<int>{lens.x, lens.y, lens.w, lens.h}), (std::vector<int>{100, 50, 201, 151}));
  const ScreenTextItem& corner = items[2];
  // Clipping leaves columns 0 to 99, which is 100, and the rows from 400 to the bottom of the
  // screen.
  EXPECT_EQ((std::vector<int>{corner.x, corner.y, corner.w, corner.h}),
            (std::vector<int>{0, 400, 100, kScreenHeight - 400}));
  // Described again as it was, the model does not change.
  const uint64_t version = ScreenTextVersion();
  // The same box with its corners in the other order and the same text, so the version must hold
  // still. New text in that box must move it.
  DescribePicture(100, 50, 300, 200, "lens");
  EXPECT_EQ(ScreenTextVersion(), version);
  DescribePicture(100, 50, 300, 200, "a lens");
  EXPECT_NE(ScreenTextVersion(), version);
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
  // A bar counts as a change only when it affects text, so readers can compare versions to skip
  // needless work.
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
  // The last value of v is 4999, which leaves 999. Three items, one per digit, show that the
  // erased digits of earlier rounds do not pile up in the model.
  EXPECT_EQ(ScreenTextLines(), Lines{"999"});
  EXPECT_EQ(ScreenTextItems().size(), 3u);
}

}  // namespace
