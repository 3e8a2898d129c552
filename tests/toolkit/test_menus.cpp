// Menu screens: the layout of every menu operation from its label lengths,
// the button frame, the three-button row and the menu loop.
#include "toolkit/menus.h"

#include <algorithm>
#include <functional>

#include "fixture.h"

namespace {

// What one menu must look like. The boxes share left and right and follow one another downwards,
// gap pixels from one bottom to the next top. label_dy is the distance of a label below the top of
// its own box.
struct MenuCase {
  const char* name;
  std::function<void()> draw;
  int items;
  int gap_before;  // CharGap when the menu is drawn
  int left, right, top, height, gap;
  int label_x;
  std::vector<int> label_dy;  // per box, the Quit box last
  int quit_size;
};

const std::string k9 = "1. COLORS";      // 9 characters
const std::string k10 = "2. ABCDEFG";    // 10 characters
const std::string kLong = "1. REFLECTING PRISMS AND MORE";  // 29

std::vector<int> Same(int n, int dy) { return std::vector<int>(n, dy); }

// The expected widths follow the longest label. In Menu2, 9 characters at 25 pixels make 225,
// times 3 / 2 is 337, centred at (639 - 337) / 2 = 151. A CharGap of 1 adds a pixel per character:
// 234 gives 351, from 144 to 495. Menu7 leaves out the 3 / 2, so 10 characters give 250.
const std::vector<MenuCase>& MenuCases() {
  static const std::vector<MenuCase> cases = {
      // The main menu: L 18, 450 x 3 / 2 = 675, capped at 600.
      {"main menu", [] { Menu4("1. RAY  OPTICS", "2. WAVE OPTICS", "3. EYES and COLORS", "4. ORDERING"); },
       4, 0, 19, 619, 239, 36, 12, 39, Same(5, 0), 2},
      {"Menu4 narrow", [] { Menu4("1. A", k10.c_str(), "3. B", "4. C"); },
       4, 0, 132, 507, 239, 36, 12, 132 + 75, Same(5, 0), 2},
      {"Menu2 short labels", [] { Menu2(k9.c_str(), "2. EYES"); },
       2, 0, 151, 488, 290, 42, 21, 218, Same(3, 0), 3},
      {"Menu2 before the first title", [] { Menu2(k9.c_str(), "2. EYES"); },
       2, 1, 144, 495, 290, 42, 21, 214, Same(3, 0), 3},
      {"Menu2 capped", [] { Menu2(kLong.c_str(), "2. B"); },
       2, 0, 19, 619, 290, 42, 21, 19 + 120, Same(3, 0), 3},
      {"Menu3 at the cap", [] { Menu3(kLong.c_str(), "2. B", "3. C"); },
       3, 0, 20, 619, 239, 40, 20, 40, Same(4, 10), 3},
      {"Menu3 narrow", [] { Menu3("1. A", k10.c_str(), "3. C"); },
       3, 0, 132, 507, 239, 40, 20, 182, Same(4, 0), 3},
      {"Menu3 wide but under the cap", [] { Menu3("1. Normal Eyes", "2. Nearsightedness", "3. Farsightedness"); },
       3, 0, 20, 619, 239, 40, 20, 20 + 90, Same(4, 0), 3},
      {"Menu5 capped", [] { Menu5("1. BASIC  LAWS", "2. PRISMS", "3. MIRRORS", "4. THIN  LENSES", "5. OPTICAL ABERRATIONS"); },
       5, 0, 19, 619, 215, 33, 11, 39, Same(6, 0), 3},
      {"Menu5 narrow", [] { Menu5("1. A", k10.c_str(), "3. C", "4. D", "5. E"); },
       5, 0, 132, 507, 215, 33, 11, 207, {8, 8, 8, 8, 0, 8}, 3},
      {"Menu7 capped at 620", [] { Menu7("1. Introduction-Kinds of Mirrors", "2. B", "3. C", "4. D", "5. E", "6. F", "7. G"); },
       7, 0, 9, 629, 207, 30, 4, 29, Same(8, 0), 3},
      {"Menu7 narrow", [] { Menu7("1. A", k10.c_str(), "3. C", "4. D", "5. E", "6. F", "7. G"); },
       7, 0, 194, 444, 207, 30, 4, 214, Same(8, 0), 3},
  };
  return cases;
}

}  // namespace

TEST_F(Toolkit, MenusLayOutTheirBoxesAndLabelsFromTheLabelLengths) {
  for (const MenuCase& c : MenuCases()) {
    ClearPage();
    FlushInput();
    // CharGap widens the boxes, so each case sets it; otherwise the layout would depend on what
    // was drawn before.
    CharGap = static_cast<int16_t>(c.gap_before);
    // FindText returns the first match after the mark; without it, the digit of an earlier menu
    // would be found.
    Mark();
    c.draw();
    const int boxes = c.items + 1;
    int top = c.top;
    for (int k = 1; k <= boxes; ++k) {
      // Buttons is counted from 1, so that a box's index is also the digit that chooses it.
      EXPECT_EQ(Buttons[k], (HitBox{static_cast<int16_t>(top), static_cast<int16_t>(c.left),
                                    static_cast<int16_t>(top + c.height),
                                    static_cast<int16_t>(c.right)}))
          << c.name << " box " << k;
      // Labels are recorded one character at a time, so the leading digit alone finds a label and
      // gives its starting point.
      const TextRecord* label = FindText(std::string(1, static_cast<char>('0' + k)));
      ASSERT_NE(label, nullptr) << c.name << " label " << k;
      EXPECT_EQ(label->x, c.label_x) << c.name << " label " << k;
      EXPECT_EQ(label->y, top + c.label_dy[k - 1]) << c.name << " label " << k;
      EXPECT_EQ(label->font, TRIPLEX_FONT);
      EXPECT_EQ(label->size, k == boxes ? c.quit_size : 3) << c.name << " label " << k;
      EXPECT_EQ(label->color, ButtonTextColor);
      top += c.height + c.gap;
    }
    // The Quit label, drawn bold and spaced.
    const auto texts = Texts();
    std::string quit;
    bool in_quit = false;
    // Bold text is recorded twice per character, hence the step of 2. Collecting starts at the
    // Quit digit, '5' for four items, and runs to the end because Quit is drawn last.
    for (size_t i = 0; i < texts.size(); i += 2) {
      in_quit = in_quit || texts[i].text == std::string(1, static_cast<char>('1' + c.items));
      if (in_quit) quit += texts[i].text;
    }
    EXPECT_EQ(quit, std::to_string(c.items + 1) + ". Quit") << c.name;
    EXPECT_EQ(PointerCursorLevel(), 0) << c.name;
    // The labels use the triplex font, so the menu has to put the body font back for whatever is
    // written next.
    textsettingstype t;
    gettextsettings(&t);
    EXPECT_EQ(t.font, BodyFont) << c.name;
    EXPECT_EQ(t.charsize, BodySize) << c.name;
  }
}

TEST_F(Toolkit, MenuButtonsAreCheckeredWithCutCorners) {
  CharGap = 0;
  Menu2(k9.c_str(), "2. EYES");
  const HitBox b = Buttons[3];
  EXPECT_EQ(getpixel(b.Left, b.Top), 0) << "the corner is cut";
  EXPECT_EQ(getpixel(b.Right, b.Bottom), 0);
  EXPECT_EQ(getpixel(b.Left + 4, b.Top), FrameColor);
  EXPECT_EQ(getpixel(b.Left + 40, b.Bottom), FrameColor);
  EXPECT_EQ(getpixel(b.Right, b.Top + 20), FrameColor);
  // A point inside the frame near the lower right corner. In a checkered fill one of two
  // neighbours is 0 and the other the fill colour, so they differ and their sum is that colour,
  // whichever comes first.
  const int y = b.Bottom - 6, x = b.Right - 10;
  EXPECT_NE(getpixel(x, y), getpixel(x + 1, y));
  EXPECT_EQ(getpixel(x, y) + getpixel(x + 1, y), ButtonFillColor);
}

TEST_F(Toolkit, ButtonFrameCutsEachCornerByFourPixels) {
  setcolor(4);
  setlinestyle(SOLID_LINE, 0, 1);
  ButtonFrame(100, 100, 150, 130);
  // The arguments are left, top, right, bottom. The cut at the top left runs from (104, 100) to
  // (100, 104), through (102, 102); (148, 128) lies on the opposite cut.
  const std::pair<int, int> on[] = {{104, 100}, {146, 100}, {150, 104}, {150, 126}, {146, 130},
                                    {104, 130}, {100, 126}, {100, 104}, {102, 102}, {148, 128}};
  for (auto [x, y] : on) EXPECT_EQ(getpixel(x, y), 4) << x << "," << y;
  const std::pair<int, int> off[] = {{100, 100}, {150, 100}, {100, 130}, {150, 130}, {125, 115}};
  for (auto [x, y] : off) EXPECT_EQ(getpixel(x, y), 0) << x << "," << y;
  // The outline closes where it began, and the current drawing position stays there.
  EXPECT_EQ(getx(), 104);
  EXPECT_EQ(gety(), 100);
}

TEST_F(Toolkit, OnlyMenu3SetsItemHeight) {
  CharGap = 0;
  // Zeroed so that a write shows: Menu4, with boxes 36 high, leaves it, and Menu3 stores its own
  // box height of 40.
  ItemHeight = 0;
  Menu4("1. A", "2. B", "3. C", "4. D");
  EXPECT_EQ(ItemHeight, 0);
  Menu3("1. A", "2. B", "3. C");
  EXPECT_EQ(ItemHeight, 40);
}

TEST_F(Toolkit, ButtonBar3SpreadsThreeEqualButtonsAlongTheBottom) {
  ClearPage();
  // The bottom of the screen is painted first, so that the last two checks can tell the cleared
  // strip from the rows above it.
  setfillstyle(SOLID_FILL, 4);
  bar(0, 430, 639, 479);
  // A font other than the one used for the button labels, to show that the bar restores its
  // caller's font, where the menus set the body font.
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
  Mark();
  ButtonBar3("Move", "Focus", "Quit");
  textsettingstype t;
  gettextsettings(&t);
  EXPECT_EQ(t.font, TRIPLEX_FONT);
  EXPECT_EQ(t.charsize, 3);
  EXPECT_EQ(TextY, 5 + 57);

  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  // The widest label sets the width of all three, with 28 pixels on either side. The rest is split
  // into four gaps, two outer and two between: a widest label of 44 gives w = 100 and gap = 340 /
  // 4 = 85, so the buttons start at 85, 270 and 455.
  const int w = std::max({textwidth("Move"), textwidth("Focus"), textwidth("Quit")}) + 56;
  const int gap = (640 - 3 * w) / 4;
  int left = gap;
  const char* labels[] = {"M", "F", "Q"};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Buttons[k], (HitBox{445, static_cast<int16_t>(left), 473,
                                  static_cast<int16_t>(left + w)}))
        << k;
    const TextRecord* r = FindText(labels[k - 1]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x, left + 28);
    EXPECT_EQ(r->y, 449);
    EXPECT_EQ(r->font, SMALL_FONT);
    EXPECT_EQ(r->size, BodySize);
    EXPECT_EQ(getpixel(left + 5, 470), ButtonFillColor);
    left += w + gap;
  }
  EXPECT_EQ(getpixel(2, 441), 0) << "the strip is cleared";
  EXPECT_EQ(getpixel(2, 438), 4) << "above the strip nothing changes";
}

namespace {

struct LoopCase {
  int items;
  Input input;
  int result;
};

// Draws a menu of 2, 4 or 7 items; any other count falls to Menu7, so a new count needs its own
// case. CharGap is zeroed because the click cases depend on exact box positions.
void DrawMenuOf(int items) {
  CharGap = 0;
  switch (items) {
    case 2: Menu2("1. EYES", "2. COLORS"); break;
    case 4: Menu4("1. RAY  OPTICS", "2. WAVE OPTICS", "3. EYES and COLORS", "4. ORDERING"); break;
    default: Menu7("1. A", "2. B", "3. C", "4. D", "5. E", "6. F", "7. G"); break;
  }
}

}  // namespace

TEST_F(Toolkit, MenuLoopTakesDigitsUpToQuitAndTheQuitKeys) {
  // The accepted digits run from 1 to items + 1, the last being Quit, and Escape or q gives that
  // same digit. Arrow keys arrive as keypad digits, so Up is '8': past the end of a four-item
  // menu, but Quit in a seven-item one.
  const LoopCase cases[] = {
      {4, Input::Keys("1"), '1'},
      {4, Input::Keys("4"), '4'},
      {4, Input::Keys("5"), '5'},
      {4, Input::Keys("\x1b"), '5'},
      {4, Input::Keys("q"), '5'},
      {4, Input::Keys("Q"), '5'},
      {4, Input::Ext(kScanDown), '2'},
      {4, Input::Ext(kScanEnd), '1'},
      {4, Input::Ext(kScanPgDn), '3'},
      {4, Input::Ext(kScanLeft), '4'},
      {4, Input::Ext(kScanCenter), '5'},
      {4, Input::Keys("6"), kNoChoice},
      {4, Input::Keys("0"), kNoChoice},
      {4, Input::Ext(kScanUp), kNoChoice},  // "8" is above Quit
      {4, Input::Keys("\r"), kNoChoice},
      {2, Input::Keys("3"), '3'},
      {2, Input::Keys("4"), kNoChoice},
      {2, Input::Ext(kScanDown), '2'},
      {7, Input::Ext(kScanUp), '8'},
      {7, Input::Ext(kScanHome), '7'},
      {7, Input::Keys("\x1b"), '8'},
      {7, Input::Keys("9"), kNoChoice},
      // Clicks on the main menu: boxes 239-275, 287-323, 335-371, 383-419, 431-467, x 19-619.
      {4, Input::Click(320, 340), '3'},
      {4, Input::Click(320, 340, 2), '3'},
      {4, Input::Click(320, 440), '5'},
      {4, Input::Click(320, 276), '1'},  // row 34: y 272, in the first box
      {4, Input::Click(320, 280), kNoChoice},  // row 35: y 280, in the gap
      {4, Input::Click(320, 287), kNoChoice},  // the cell only overlaps the second box's top
      {4, Input::Click(320, 288), '2'},
      {4, Input::Click(23, 300), kNoChoice},  // column 2: x 16, left of the box
      {4, Input::Click(24, 300), '2'},
      {4, Input::Click(320, 100), kNoChoice},
  };
  for (const LoopCase& c : cases) {
    // Outcome leaves a stop set on the timeline, and a rejected input ends by running into it, so
    // each case needs a fresh start.
    Start(HeadlessOptions{});
    DrawMenuOf(c.items);
    char returned = 0;
    // The input falls due 20 ms on, when the loop is already waiting; queued at once, it would be
    // lost to the loop's opening flush.
    const int result = Outcome(c.input, [&] { returned = RunMenuLoop(c.items); });
    EXPECT_EQ(result, c.result) << c.items << " items, " << c.input;
    // A stopped loop never returns, so returned is still 0 and there is nothing to compare.
    if (result != kNoChoice) {
      EXPECT_EQ(returned, static_cast<char>(CmdKey)) << c.items << " items, " << c.input;
    }
  }
}

TEST_F(Toolkit, MenuLoopFlushesFirstAndTheLastBoxHitWins) {
  DrawMenuOf(4);
  ASSERT_TRUE(QueueKey('1'));  // typed before the menu reads: dropped
  HeadlessKeysAt(Soon(), "3");
  EXPECT_EQ(RunMenuLoop(4), '3');

  // Boxes 2 and 4 now coincide. The click at (320, 300) is in row 37, y 296, inside both, and the
  // higher number must win.
  Buttons[4] = Buttons[2];
  HeadlessClickAt(Soon(), 1, 320, 300);
  EXPECT_EQ(RunMenuLoop(4), '4');
}
