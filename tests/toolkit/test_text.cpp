// Page text: the cursor and line steps, bold, spaced, small and markup text,
// the 255-character cut, titles, page clearing, the lambda and arrows.
#include <string>
#include <vector>

#include "fixture.h"

namespace {

// Characters drawn (each bold character is two records) with their offsets.
struct Drawn {
  char c;
  // dy counts rows from the line's own y, downward: 6 for a lowered character, -6 for a raised
  // one.
  int dx, dy;
};

// The result depends on the text style in force, so a test must set the font and size it expects
// before measuring.
int Width(const char* s) { return textwidth(s); }

}  // namespace

TEST_F(Toolkit, PageTitleThenLinesAdvanceByTheirSteps) {
  struct Case {
    const char* name;
    void (*line)(const char*);
    int next_y;
  };
  // PageTitle puts TextY back to 33 on each pass, so next_y is 33 plus one step: 33 + 19 = 52, 33
  // + 28 = 61 for the wide lines and 33 + 38 = 71 for the wider ones.
  const Case cases[] = {
      {"TextLine", TextLine, 52},         {"TextLineWide", TextLineWide, 61},
      {"TextLineWider", TextLineWider, 71}, {"MarkupLine", MarkupLine, 52},
      {"MarkupLineWide", MarkupLineWide, 61}, {"MarkupLineWider", MarkupLineWider, 71},
  };
  for (const Case& c : cases) {
    Mark();
    PageTitle("Refraction");
    const TextRecord* r = FindText("R");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x, 16);
    EXPECT_EQ(r->y, 4);
    EXPECT_EQ(r->font, SANS_SERIF_FONT);
    EXPECT_EQ(r->size, 2);
    EXPECT_EQ(r->color, TitleColor);
    EXPECT_EQ(TextY, 33);
    EXPECT_EQ(getx(), 8);
    EXPECT_EQ(gety(), 33);
    textsettingstype t;
    gettextsettings(&t);
    EXPECT_EQ(t.font, BodyFont);
    EXPECT_EQ(t.charsize, BodySize);
    EXPECT_EQ(getcolor(), TextColor);

    Mark();
    c.line("Wq");
    const TextRecord* w = FindText("W");
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(w->x, 8) << c.name;
    EXPECT_EQ(w->y, 33) << c.name;
    EXPECT_EQ(w->font, BodyFont) << c.name;
    EXPECT_EQ(w->size, BodySize) << c.name;
    EXPECT_EQ(TextY, c.next_y) << c.name;
    EXPECT_EQ(getx(), 8) << c.name;
    EXPECT_EQ(gety(), c.next_y) << c.name;
  }
}

// The current size is 4 while OutBold is asked for 7, which shows that the size argument rules
// both the records and the advance, not the caller's style.
TEST_F(Toolkit, OutBoldDrawsEachCharacterTwiceAndAdvancesByWidthOneAndGap) {
  for (int gap : {0, 1, 2}) {
    CharGap = static_cast<int16_t>(gap);
    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    moveto(100, 200);
    Mark();
    OutBold("AW", 7);
    // The widths must be measured at the size drawn; at size 4 they would be too small for the
    // positions below.
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    const int wa = Width("A"), ww = Width("W");
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    // Each character is drawn at x and again at x + 1, and the next one starts its width, one
    // pixel and the gap further on. With gap 2 the W therefore stands at 103 + wa and 104 + wa.
    const int xs[] = {100, 101, 100 + wa + 1 + gap, 101 + wa + 1 + gap};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(texts[i].x, xs[i]) << "gap " << gap << " record " << i;
      EXPECT_EQ(texts[i].y, 200);
      EXPECT_EQ(texts[i].size, 7);
    }
    EXPECT_EQ(getx(), 100 + wa + ww + 2 * (1 + gap));
    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
  }
  // The caller's style comes back.
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
  OutBold("x", 8);
  textsettingstype t;
  gettextsettings(&t);
  EXPECT_EQ(t.font, TRIPLEX_FONT);
  EXPECT_EQ(t.charsize, 3);
}

// Size 8 is asked for while 5 is set, so the last check also shows that a call with nothing to
// draw leaves the style alone.
TEST_F(Toolkit, EmptyOrMissingTextDrawsNothingAndChangesNothing) {
  settextstyle(SMALL_FONT, HORIZ_DIR, 5);
  moveto(50, 60);
  Mark();
  OutBold("", 8);
  OutBold(nullptr, 8);
  OutBoldSpaced("");
  OutSmall("");
  OutMarkup("");
  OutMarkup(nullptr);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(getx(), 50);
  EXPECT_EQ(gety(), 60);
  textsettingstype t;
  gettextsettings(&t);
  EXPECT_EQ(t.charsize, 5);
}

TEST_F(Toolkit, OutBoldSpacedAddsThreePixelsAndKeepsTheStyle) {
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
  moveto(40, 300);
  Mark();
  OutBoldSpaced("1.");
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  const int w1 = Width("1");
  EXPECT_EQ(texts[1].x, 41);
  // The 1 is the bold overprint and the 3 the extra spacing.
  EXPECT_EQ(texts[2].x, 40 + w1 + 1 + 3);
  for (const auto& r : texts) {
    EXPECT_EQ(r.y, 300);
    EXPECT_EQ(r.size, 3);
  }
  // Two characters at 1 + 3 pixels each make the 8. Width can be used directly here because the
  // call leaves the triplex style in force.
  EXPECT_EQ(getx(), 40 + w1 + Width(".") + 8);
}

TEST_F(Toolkit, OutSmallIsOnePlainBitmapText) {
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  moveto(10, 20);
  Mark();
  OutSmall("Hello");
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Hello");
  EXPECT_EQ(texts[0].font, DEFAULT_FONT);
  EXPECT_EQ(texts[0].size, 1);
  // The default font at size 1 is 8 pixels a character, so five characters end at 50, with no bold
  // pixel or gap added.
  EXPECT_EQ(getx(), 10 + 5 * 8);
  textsettingstype t;
  gettextsettings(&t);
  EXPECT_EQ(t.font, SMALL_FONT);
  EXPECT_EQ(t.charsize, 6);
}

// A tilde raises and a bar lowers just the character after it, and the mark itself takes no room.
// The mark has to be repeated for each character, as in "sin~-~1"; a doubled bar draws a lowered
// bar, and a mark at the end of the text draws nothing.
TEST_F(Toolkit, MarkupRaisesAndLowersOnlyTheNextCharacter) {
  struct Case {
    const char* text;
    std::vector<Drawn> drawn;  // dx -1: follows the previous character
  };
  const Case cases[] = {
      {"n|1", {{'n', 0, 0}, {'1', -1, 6}}},
      {"90~o", {{'9', 0, 0}, {'0', -1, 0}, {'o', -1, -6}}},
      {"sin~-~1", {{'s', 0, 0}, {'i', -1, 0}, {'n', -1, 0}, {'-', -1, -6}, {'1', -1, -6}}},
      {"x||y", {{'x', 0, 0}, {'|', -1, 6}, {'y', -1, 0}}},
      {"ab~", {{'a', 0, 0}, {'b', -1, 0}}},
      {"|", {}},
  };
  // The expected x below adds only width plus one, which holds only without a gap.
  CharGap = 0;
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  for (const Case& c : cases) {
    moveto(8, 100);
    Mark();
    OutMarkup(c.text);
    const auto texts = Texts();
    // Two records a character, so "|" must give none at all. This has to stop the test on failure,
    // since the loop indexes the records by the expected count.
    ASSERT_EQ(texts.size(), 2 * c.drawn.size()) << c.text;
    int x = 8;
    for (size_t i = 0; i < c.drawn.size(); ++i) {
      const Drawn& d = c.drawn[i];
      const TextRecord& first = texts[2 * i];
      const TextRecord& second = texts[2 * i + 1];
      EXPECT_EQ(first.text, std::string(1, d.c)) << c.text;
      EXPECT_EQ(second.text, first.text) << c.text;
      EXPECT_EQ(first.x, x) << c.text << " char " << i;
      EXPECT_EQ(second.x, x + 1) << c.text << " char " << i;
      EXPECT_EQ(first.y, 100 + d.dy) << c.text << " char " << i;
      EXPECT_EQ(first.size, BodySize);
      const char one[2] = {d.c, 0};
      x += Width(one) + 1;
    }
    // A shift moves only the drawn character: the cursor ends on the row it started from, even
    // after a raised or lowered last character.
    EXPECT_EQ(getx(), x) << c.text;
    EXPECT_EQ(gety(), 100) << c.text;
  }
}

TEST_F(Toolkit, TextsAreCutAt255Characters) {
  EXPECT_EQ(PageString(std::string(300, 'x').c_str()).size(), 255u);
  EXPECT_EQ(PageString("short"), "short");
  EXPECT_EQ(PageString(nullptr), "");

  // 255 characters and no terminator: nothing may be read past them.
  std::vector<char> unterminated(255, 'm');
  // The buffer holds exactly 255 characters, so looking for a terminator before applying the limit
  // would read beyond its end.
  EXPECT_EQ(PageString(unterminated.data()).size(), 255u);
  Mark();
  OutBold(unterminated.data(), 1);
  // 255 characters, two records each.
  EXPECT_EQ(Texts().size(), 510u);
  Mark();
  OutMarkup(unterminated.data());
  EXPECT_EQ(Texts().size(), 510u);
  Mark();
  OutSmall(unterminated.data());
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text.size(), 255u);
  Mark();
  TextLine(unterminated.data());
  OutBoldSpaced(unterminated.data());
  // TextLine and OutBoldSpaced both draw after the same Mark, so their 510 records each add up.
  EXPECT_EQ(Texts().size(), 1020u);
  // No result is compared for the titles; they are run so that their reading of the unterminated
  // buffer is exercised too.
  MenuTitle(unterminated.data());
  MenuTitleSmall(unterminated.data());
}

TEST_F(Toolkit, MenuTitlesPlaceTheirTextFromTheWidthEstimate) {
  struct Case {
    void (*title)(const char*);
    const char* text;
    int gap_before;
    int size;
    int x;
  };
  // The expected x is 321 less half the estimated width, at 40 pixels a character for MenuTitle
  // and 32 for MenuTitleSmall, with the estimate capped at 600. Ten large characters give 321 -
  // 200 = 121, six small ones 321 - 96 = 225, and the cap gives 321 - 300 = 21.
  const Case cases[] = {
      {MenuTitle, "RAY OPTICS", 1, 5, 121},           // the first title of a run, where later ones stand
      {MenuTitle, "RAY OPTICS", 0, 5, 121},
      {MenuTitle, "ABCDEFGHIJKLMNO", 0, 5, 21},       // 15 characters: at the cap
      {MenuTitle, "ABCDEFGHIJKLMN", 0, 5, 41},
      {MenuTitleSmall, "PRISMS", 0, 4, 225},
      {MenuTitleSmall, "OPTICAL ABERRATIONS", 0, 4, 21},  // 19 x 32 = 608: capped
  };
  for (const Case& c : cases) {
    CharGap = static_cast<int16_t>(c.gap_before);
    Mark();
    c.title(c.text);
    textsettingstype t;
    gettextsettings(&t);
    EXPECT_EQ(t.font, BodyFont);
    EXPECT_EQ(t.charsize, BodySize);
    const auto texts = Texts();
    // Records 0 and 1 are the first character's bold pair and record 2 starts the second
    // character, so the reads below need at least two characters drawn.
    ASSERT_GE(texts.size(), 4u) << c.text;
    EXPECT_EQ(texts[0].x, c.x) << c.text;
    EXPECT_EQ(texts[0].y, 5) << c.text;
    EXPECT_EQ(texts[0].font, TRIPLEX_FONT) << c.text;
    EXPECT_EQ(texts[0].size, c.size) << c.text;
    EXPECT_EQ(texts[0].color, 9) << c.text;
    // CharGap is 2 while the title is drawn.
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, c.size);
    const char first[2] = {c.text[0], 0};
    EXPECT_EQ(texts[2].x, c.x + Width(first) + 1 + 2) << c.text;
    // A title leaves the gap at 0 rather than restoring it: the first case enters with 1 and must
    // still end with 0.
    EXPECT_EQ(CharGap, 0) << c.text;
  }
}

TEST_F(Toolkit, MenuTitleBoxes) {
  putpixel(300, 300, 4);
  MenuTitle("WAVE OPTICS");
  EXPECT_EQ(getpixel(300, 300), 0) << "the screen is cleared";
  EXPECT_EQ(getpixel(10, 30), MenuTitleFill);
  EXPECT_EQ(getpixel(5, 30), 14);
  EXPECT_EQ(getpixel(632, 30), 14);
  EXPECT_EQ(getpixel(15, 61), 14);
  EXPECT_EQ(getpixel(15, 64), 0);

  MenuTitleSmall("MIRRORS");
  EXPECT_EQ(getpixel(15, 53), MenuTitleFrame);
  // The large title's frame coloured this pixel just above, so white here shows both that the
  // small box is lower in height and that the old one was cleared.
  EXPECT_EQ(getpixel(15, 61), 0);
  const int a = getpixel(10, 30), b = getpixel(11, 30), below = getpixel(10, 31);
  EXPECT_NE(a, b) << "checker fill";
  // One of two neighbours has the fill colour and the other is 0, so the sum holds whichever phase
  // the pattern starts in; the row below must have the opposite phase.
  EXPECT_EQ(a + b, MenuTitleFill);
  EXPECT_EQ(below, b);
}

TEST_F(Toolkit, ClearPageWhitensResetsAndHidesUntilTheNextFlush) {
  putpixel(600, 400, 4);
  // The step, the line position and a button box are all set to values ClearPage must replace.
  LineStep = 16;
  TextY = 300;
  Buttons[1] = {1, 2, 3, 4};
  ClearPage();
  EXPECT_EQ(getpixel(600, 400), 0);
  // The fields run top, left, bottom, right, so a reset box covers the whole screen.
  EXPECT_EQ(Buttons[1], (HitBox{0, 0, 479, 639}));
  EXPECT_EQ(TextY, 5);
  EXPECT_EQ(LineStep, 19);
  EXPECT_EQ(LineStepWide, 28);
  EXPECT_EQ(LineStepWider, 38);
  EXPECT_EQ(getx(), 8);
  EXPECT_EQ(gety(), 5);
  // A level below 0 means the pointer is hidden; it stays so until FlushInput brings the level
  // back to 0.
  EXPECT_LT(PointerCursorLevel(), 0);
  FlushInput();
  EXPECT_EQ(PointerCursorLevel(), 0);
}

TEST_F(Toolkit, ClearBoxWhitensTheBoxWithItsEdges) {
  setfillstyle(SOLID_FILL, 4);
  bar(90, 90, 210, 210);
  ClearBox(HitBox{100, 100, 200, 200});
  EXPECT_EQ(getpixel(100, 100), 0);
  EXPECT_EQ(getpixel(200, 200), 0);
  // One pixel outside the box on either axis must keep the old fill.
  EXPECT_EQ(getpixel(99, 150), 4);
  EXPECT_EQ(getpixel(150, 201), 4);
}

TEST_F(Toolkit, LambdaStrokesAndAdvance) {
  setcolor(15);
  moveto(100, 100);
  DrawLambda();
  // The advance is 8 although the long stroke ends at x 109, one pixel beyond the new cursor
  // position.
  EXPECT_EQ(getx(), 108);
  EXPECT_EQ(gety(), 100);
  const std::pair<int, int> ends[] = {{100, 103}, {109, 115}, {105, 109}, {101, 115}};
  for (auto [x, y] : ends) EXPECT_EQ(getpixel(x, y), 15) << x << "," << y;
  EXPECT_EQ(getpixel(104, 100), 0);
}

TEST_F(Toolkit, ArrowHeadsAreAFifthOfTheLengthWithinThreeToTen) {
  struct Case {
    const char* name;
    void (*arrow)(int, int, int);
    int len;
    std::pair<int, int> tip, corner_a, corner_b;
    std::pair<int, int> clear;  // where a head of another size would reach
  };
  // From (200, 200). Heads: len 10 -> 3, len 40 -> 8, len 100 -> 10. The
  // clear point lies where a larger head would put its corner.
  const Case cases[] = {
      {"down 10", ArrowDown, 10, {200, 210}, {199, 207}, {202, 207}, {196, 204}},
      {"down 100", ArrowDown, 100, {200, 300}, {195, 290}, {205, 290}, {206, 288}},
      {"right 40", ArrowRight, 40, {240, 200}, {232, 196}, {232, 204}, {228, 194}},
      {"right 100", ArrowRight, 100, {300, 200}, {290, 195}, {290, 205}, {288, 206}},
      {"up 10", ArrowUp, 10, {200, 190}, {199, 193}, {202, 193}, {196, 196}},
      {"up 100", ArrowUp, 100, {200, 100}, {195, 110}, {205, 110}, {206, 112}},
  };
  for (const Case& c : cases) {
    cleardevice();
    setcolor(4);
    setlinestyle(SOLID_LINE, 0, 1);
    // This must follow cleardevice, which moves the drawing position to the origin.
    moveto(17, 23);
    c.arrow(200, 200, c.len);
    EXPECT_EQ(getx(), 17) << c.name;
    EXPECT_EQ(gety(), 23) << c.name;
    for (auto [x, y] : {c.tip, c.corner_a, c.corner_b}) {
      EXPECT_EQ(getpixel(x, y), 4) << c.name << " at " << x << "," << y;
    }
    EXPECT_EQ(getpixel(c.clear.first, c.clear.second), 0) << c.name;
    linesettingstype l;
    getlinesettings(&l);
    // The position is given back but the line style is not: the thickness goes in as 1 and stays
    // at 2 afterwards.
    EXPECT_EQ(l.thickness, 2) << c.name;
  }
}
