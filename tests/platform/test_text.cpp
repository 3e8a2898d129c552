// Text services: advances, widths, the code page 437 glyphs the lessons use,
// bitmap scaling, clipping, and the fit of the real screen texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/graphics.h"
#include "platform/screen.h"

namespace {

// Draws and measures text in the four fonts and checks the results through the pixel buffer, the
// pen position and the style read back. Most checks come in pairs: one drawing is copied out as a
// reference, then a second one is compared with it pixel by pixel, after scaling, shifting or
// recolouring. Style, colour, write mode and pen position are global state that survives from one
// call to the next, so the style has to be set before a width is measured or a string drawn. The
// fixture resets that state before each test, and a table of real screen texts at the end applies
// the same measurements to fixed boxes.
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGraphicsState(); }
  // One test hooks in a FrontEnd that lives on its own stack. Unhooking here, which also happens
  // after a failed ASSERT, keeps later tests from drawing through a dead object.
  void TearDown() override { UseFrontEnd(nullptr); }
};

// Returns a copy because the next drawing changes the buffer behind ScreenPixels. There is one
// byte per pixel, row after row, so (x, y) is at y * kScreenWidth + x.
std::vector<uint8_t> Snapshot() {
  const uint8_t* p = ScreenPixels();
  return std::vector<uint8_t>(p, p + kScreenWidth * kScreenHeight);
}

// Subtracts the zero pixels from the total, so text drawn in colour 0 would count as no ink.
int InkCount() {
  const uint8_t* p = ScreenPixels();
  return kScreenWidth * kScreenHeight - static_cast<int>(std::count(p, p + kScreenWidth * kScreenHeight, 0));
}

struct Style {
  int font, size;
};
// Shared by the advance and clipping tests. The clipping test skips a style whose sample text is
// too large, so a big entry added here may be tested only for its advance.
const Style kStyles[] = {{0, 1}, {0, 2}, {0, 5}, {1, 1}, {1, 3}, {1, 5}, {1, 8},
                         {2, 1}, {2, 4}, {2, 6}, {2, 8}, {3, 2}, {3, 5}, {3, 8}};

std::string Printable() {
  std::string s;
  for (int c = 32; c < 127; ++c) s += static_cast<char>(c);
  return s;
}

TEST_F(TextTest, OuttextAdvancesByTextwidthAndWidthsAdd) {
  // A hex escape takes in every hex digit that follows it. The bar or space after \xE9 and \xF7
  // ends the escape; a letter from a to f there would become part of it.
  const std::string parts[] = {"A", "Snell's Law: n|1 sin \xE9|1 = n|2 sin \xE9|2", "\xF7 \xE9 \xB0",
                               Printable(), "\x01\x7F\xC9\xFE"};
  for (const Style& st : kStyles) {
    settextstyle(st.font, HORIZ_DIR, st.size);
    int sum = 0;
    std::string all;
    for (const std::string& s : parts) {
      SCOPED_TRACE(testing::Message() << "font " << st.font << " size " << st.size << " text " << s);
      // Starting away from the origin shows that outtext moves the pen relative to where it was,
      // and leaves the row alone.
      moveto(37, 91);
      outtext(s.c_str());
      EXPECT_EQ(getx(), 37 + textwidth(s.c_str()));
      EXPECT_EQ(gety(), 91);
      EXPECT_GT(textwidth(s.c_str()), 0);
      sum += textwidth(s.c_str());
      all += s;
    }
    // The joined string must be exactly as wide as its parts together, so no spacing may depend on
    // neighbouring characters or on where a string is split.
    EXPECT_EQ(textwidth(all.c_str()), sum) << "font " << st.font << " size " << st.size;
    EXPECT_EQ(textwidth(""), 0);
  }
}

TEST_F(TextTest, WiderSizesGiveWiderAndTallerText) {
  for (int font = 0; font <= 3; ++font) {
    for (int size = 2; size <= 8; ++size) {
      settextstyle(font, HORIZ_DIR, size - 1);
      int w = textwidth("Mirror"), h = textheight("Mirror");
      settextstyle(font, HORIZ_DIR, size);
      // Width must grow at each step, while height may stay the same between two neighbouring
      // sizes.
      EXPECT_GT(textwidth("Mirror"), w) << font << "/" << size;
      EXPECT_GE(textheight("Mirror"), h) << font << "/" << size;
    }
  }
}

TEST_F(TextTest, StyleSettingsClampAndIgnore) {
  // The rows run in order on one shared state. The last two are refused and expect font 0 size 4
  // only because the fourth row set it, so reordering them breaks the test. Size 0 is raised to 1
  // and size 20 lowered to 8.
  struct Case {
    int font, direction, size;
    int want_font, want_size;
  } cases[] = {
      {2, 0, 6, 2, 6}, {1, 0, 0, 1, 1}, {3, 0, 20, 3, 8}, {0, 1, 4, 0, 4},
      {9, 0, 3, 0, 4},  // unknown font: the previous style stays
      {-1, 0, 5, 0, 4},
  };
  for (const Case& c : cases) {
    settextstyle(c.font, c.direction, c.size);
    textsettingstype t;
    gettextsettings(&t);
    EXPECT_EQ(t.font, c.want_font) << c.font << "," << c.size;
    EXPECT_EQ(t.charsize, c.want_size) << c.font << "," << c.size;
    // The fourth row asks for direction 1: its font and size are taken, but the direction still
    // reads back as horizontal.
    EXPECT_EQ(t.direction, HORIZ_DIR);
  }
  settextjustify(CENTER_TEXT, BOTTOM_TEXT);
  settextjustify(7, -1);  // unknown: the previous justification stays
  textsettingstype t;
  gettextsettings(&t);
  EXPECT_EQ(t.horiz, CENTER_TEXT);
  EXPECT_EQ(t.vert, BOTTOM_TEXT);
}

// Pixels of one character drawn alone at (x, y).
std::vector<uint8_t> DrawAlone(int font, int size, int c) {
  // Clearing first leaves only this character in the snapshot. The style and the drawing stay in
  // place for the caller, which InkCount relies on afterwards.
  cleardevice();
  settextstyle(font, HORIZ_DIR, size);
  char s[2] = {static_cast<char>(c), 0};
  outtextxy(100, 100, s);
  return Snapshot();
}

TEST_F(TextTest, LessonSymbolsHaveGlyphsInEveryFont) {
  // Theta (233) and approximately-equal (247) must draw, and be glyphs of
  // their own rather than a blank or a neighbouring symbol.
  for (int font = 0; font <= 3; ++font) {
    int size = font == 0 ? 1 : 6;
    for (int c : {233, 247}) {
      std::vector<uint8_t> ink = DrawAlone(font, size, c);
      // InkCount reads the live screen, so it has to run before the inner loop draws other
      // characters over this one.
      EXPECT_GT(InkCount(), 3) << "font " << font << " char " << int(c);
      for (int other : {'0', 'O', '=', '~', '-', ' '}) {
        EXPECT_NE(ink, DrawAlone(font, size, other)) << "font " << font << " char " << int(c) << " vs " << char(other);
      }
    }
  }
}

TEST_F(TextTest, BitmapGreekAndMathsAreGlyphsOfTheirOwn) {
  // 224..254 (Greek, maths) must each differ from one another and from the
  // block and box-drawing characters 176..223, and must not be empty.
  auto cell = [](int c) {
    std::vector<uint8_t> screen = DrawAlone(0, 1, c), rows;
    // Copies columns 100 to 107 of rows 100 to 107, the whole 8 by 8 cell at size 1, giving 64
    // bytes to compare instead of a full screen.
    for (int y = 100; y < 108; ++y) rows.insert(rows.end(), &screen[y * kScreenWidth + 100], &screen[y * kScreenWidth + 108]);
    return rows;
  };
  // Indexed directly by character code; entries below 176 stay empty and are not read.
  std::vector<std::vector<uint8_t>> glyphs(256);
  for (int c = 176; c <= 254; ++c) glyphs[c] = cell(c);
  const std::vector<uint8_t> blank = cell(' ');
  for (int c = 224; c <= 254; ++c) {
    EXPECT_NE(glyphs[c], blank) << c;
    for (int other = 176; other <= 254; ++other) {
      if (other != c) {
        EXPECT_NE(glyphs[c], glyphs[other]) << c << " looks like " << other;
      }
    }
  }
}

TEST_F(TextTest, TextUsesCurrentColourInCopyModeWhateverLineSettings) {
  for (int font = 0; font <= 3; ++font) {
    std::vector<uint8_t> plain = DrawAlone(font, 4, 'W');
    cleardevice();
    setcolor(4);
    setwritemode(XOR_PUT);
    setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
    outtextxy(100, 100, "W");
    outtextxy(100, 100, "W");  // drawn twice: XOR would erase it
    std::vector<uint8_t> styled = Snapshot();
    for (size_t i = 0; i < plain.size(); ++i) {
      // Wherever the plain drawing has any ink the styled one must have colour 4, and 0 elsewhere.
      // ASSERT stops at the first wrong pixel instead of reporting thousands.
      ASSERT_EQ(styled[i], plain[i] ? 4 : 0) << "font " << font << " pixel " << i;
    }
    // Puts the settings back, because the next pass draws its plain reference with whatever is in
    // force.
    setwritemode(COPY_PUT);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setcolor(15);
  }
}

TEST_F(TextTest, BitmapSizeScalesEachPixel) {
  // The braces turn the letters into int, since a braced list in a range-for needs a single
  // element type.
  for (int c : {int{'A'}, int{'g'}, 233, 247, 219, 1}) {
    std::vector<uint8_t> one = DrawAlone(0, 1, c);
    for (int n = 2; n <= 8; ++n) {
      std::vector<uint8_t> big = DrawAlone(0, n, c);
      int mismatches = 0;
      for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
          bool in_cell = x >= 100 && y >= 100 && x < 100 + 8 * n && y < 100 + 8 * n;
          // Integer division maps each n by n block back to one source pixel. At size 3, x = 107
          // gives (107 - 100) / 3 = 2, so it must match column 102 of the size 1 drawing. Outside
          // the cell nothing may be drawn.
          uint8_t want = in_cell ? one[(100 + (y - 100) / n) * kScreenWidth + 100 + (x - 100) / n] : 0;
          mismatches += big[y * kScreenWidth + x] != want;
        }
      }
      EXPECT_EQ(mismatches, 0) << "char " << int(c) << " size " << n;
    }
  }
}

TEST_F(TextTest, EveryGlyphStaysInsideItsCell) {
  // A character drawn at (x, y) stays within rows y .. y + textheight - 1 and
  // columns x .. x + textwidth (one pixel of slack either side).
  std::string all = Printable();
  for (int c = 128; c < 256; ++c) all += static_cast<char>(c);
  for (const Style& st : {Style{0, 1}, Style{0, 3}, Style{1, 1}, Style{1, 8}, Style{2, 6}, Style{3, 2}, Style{3, 8}}) {
    settextstyle(st.font, HORIZ_DIR, st.size);
    // Measured once from "M" and used as the row limit for all the characters of this style.
    const int h = textheight("M");
    for (char ch : all) {
      cleardevice();
      const char s[2] = {ch, 0};
      const int w = textwidth(s);
      outtextxy(200, 100, s);
      const uint8_t* px = ScreenPixels();
      int inside = 0;
      for (int y = 100; y < 100 + h; ++y) {
        for (int x = 199; x <= 201 + w; ++x) inside += px[y * kScreenWidth + x] != 0;
      }
      // Equal counts mean that no ink fell outside the allowed rectangle. A blank glyph passes
      // too, with 0 on both sides.
      ASSERT_EQ(InkCount(), inside) << "font " << st.font << " size " << st.size << " char "
                                    << int(static_cast<unsigned char>(ch));
    }
  }
}

TEST_F(TextTest, ClippingAtTheEdgesKeepsTheVisiblePart) {
  const char* text = "W\xE9g\xF7";
  // Left, right, top and bottom edges in turn, then the top left and bottom right corners.
  struct Where {
    int x, y;
  } places[] = {{-25, 200}, {610, 200}, {300, -12}, {300, 465}, {-30, -30}, {625, 470}};
  for (const Style& st : kStyles) {
    settextstyle(st.font, HORIZ_DIR, st.size);
    // The reference copy at (200, 150) must itself be uncut, or it could not tell what the clipped
    // copies should show.
    if (textwidth(text) > 300 || textheight(text) > 200) continue;
    cleardevice();
    const int rx = 200, ry = 150;
    outtextxy(rx, ry, text);
    std::vector<uint8_t> ref = Snapshot();
    for (const Where& w : places) {
      cleardevice();
      outtextxy(w.x, w.y, text);
      std::vector<uint8_t> got = Snapshot();
      int mismatches = 0;
      for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
          // Shifts a screen pixel back to its place in the reference. For text at (-25, 200),
          // pixel (0, 210) comes from (225, 160), so the first 25 columns are the ones lost.
          int sx = x - w.x + rx, sy = y - w.y + ry;
          bool on = sx >= 0 && sy >= 0 && sx < kScreenWidth && sy < kScreenHeight;
          uint8_t want = on ? ref[sy * kScreenWidth + sx] : 0;
          mismatches += got[y * kScreenWidth + x] != want;
        }
      }
      EXPECT_EQ(mismatches, 0) << "font " << st.font << " size " << st.size << " at " << w.x << "," << w.y;
    }
  }
  // Far off the screen: nothing drawn, the position still advances exactly.
  settextstyle(1, HORIZ_DIR, 8);
  cleardevice();
  // These values do not fit in 16 bits, so a pen position stored in a short would fail the check
  // below.
  for (int x : {-100000, 100000}) {
    moveto(x, 2000000);
    outtext(text);
    EXPECT_EQ(getx(), x + textwidth(text));
  }
  EXPECT_EQ(InkCount(), 0);
}

struct Noted {
  int x, y, font, size, color;
  std::string text;
};
// Global so that the callback can reach it without capturing anything. It outlives the test, which
// therefore clears it before drawing.
std::vector<Noted> g_noted;

TEST_F(TextTest, EveryOuttextIsReportedToTheFrontEnd) {
  FrontEnd fe;
  fe.note_text = [](int x, int y, int font, int size, int color, const char* text) {
    g_noted.push_back({x, y, font, size, color, text});
  };
  UseFrontEnd(&fe);
  g_noted.clear();
  settextstyle(2, HORIZ_DIR, 6);
  setcolor(4);
  moveto(8, 33);
  outtext("n|1");
  // The pen position between the two strings. The second report must start here, showing that the
  // front end is told where a text begins, not where it ends.
  int after = getx();
  outtext("\xE9");
  settextstyle(0, HORIZ_DIR, 1);
  outtextxy(480, 65, "notice");
  // ASSERT rather than EXPECT, because the lines below index three entries.
  ASSERT_EQ(g_noted.size(), 3u);
  EXPECT_EQ(g_noted[0].x, 8);
  EXPECT_EQ(g_noted[0].y, 33);
  EXPECT_EQ(g_noted[0].font, 2);
  EXPECT_EQ(g_noted[0].size, 6);
  EXPECT_EQ(g_noted[0].color, 4);
  EXPECT_EQ(g_noted[0].text, "n|1");
  EXPECT_EQ(g_noted[1].x, after);
  EXPECT_EQ(g_noted[1].text, "\xE9");
  EXPECT_EQ(g_noted[2].x, 480);
  EXPECT_EQ(g_noted[2].font, 0);
  EXPECT_EQ(g_noted[2].text, "notice");
}

// The screens' real texts against the boxes they are drawn in. `gap` is the
// extra room each character takes beyond its width (1 for bold text, 1 + 3
// for menu labels, 1 + 2 for menu titles); the text must end before `right`
// and its cell end at or above `bottom`.
struct Fit {
  // Used only in failure messages, to name the screen a text belongs to.
  const char* where;
  int font, size, gap;
  std::string text;
  int x, y, right, bottom;
};

// Adds the gap once per character, the last one included: "5. Quit" has 7 characters and gap 4, so
// 28 pixels are added to its plain width. Leaves the text style set to that of the entry.
int EndOf(const Fit& f) {
  settextstyle(f.font, HORIZ_DIR, f.size);
  return f.x + textwidth(f.text.c_str()) + f.gap * static_cast<int>(f.text.size());
}

TEST_F(TextTest, ScreenTextsFitTheirBoxes) {
  // The button limits in the table are built from these widths, so they must be measured in the
  // bar's own style before EndOf starts changing it.
  settextstyle(2, HORIZ_DIR, 6);
  const int go_back = textwidth("< Go Back"), go_ahead_l = textwidth("< Go Ahead"),
            go_ahead_r = textwidth("> Go Ahead"), escape = textwidth("Escape");
  const Fit fits[] = {
      // Body text, small font size 6 bold, from the left margin, 19-pixel lines.
      {"body", 2, 6, 1, "4 diopters for a normal eye: Diopters=1/focal length(meters)", 8, 33, 640, 33 + 19},
      {"body", 2, 6, 1, "the distance from the slits to the screen is L = 1.2 meters.", 8, 52, 640, 52 + 19},
      {"body", 2, 6, 1, "The change in the lens is called ACCOMMODATION. It is about", 8, 71, 640, 71 + 19},
      {"body", 2, 6, 1, "lengths could be  f|1 = 5 cm and  f|2 = -10 cm for a total", 8, 90, 640, 90 + 19},
      {"body", 2, 6, 1, "so that the image of a distant object falls onto the retina at", 8, 90, 640, 90 + 19},
      // Menu labels, triplex size 3 with 3 extra pixels, inside the button frames.
      {"Menu7", 1, 3, 4, "1. Introduction-Kinds of Mirrors", 29, 207, 628, 207 + 29},
      {"Menu7", 1, 3, 4, "3. Concave Mirror Experiment", 29, 275, 628, 275 + 29},
      {"Menu4", 1, 3, 4, "2. Helium and Neon Energy Levels", 39, 287, 618, 287 + 35},
      {"Menu4", 1, 3, 4, "3. COLOR RANGES and NAMES", 39, 335, 618, 335 + 35},
      {"Menu4 main", 1, 3, 4, "3. EYES and COLORS", 39, 335, 618, 335 + 35},
      {"Menu4 quit", 1, 2, 4, "5. Quit", 39, 431, 618, 431 + 35},
      {"Menu5", 1, 3, 4, "5. OPTICAL ABERRATIONS", 39, 391, 618, 391 + 32},
      {"Menu5", 1, 3, 4, "1. Introduction: What is it?", 39, 215, 618, 215 + 32},
      {"Menu3", 1, 3, 4, "2. ANGLE OF DEVIATION", 125, 299, 618, 299 + 39},
      {"Menu3", 1, 3, 4, "2. Nearsightedness", 110, 299, 618, 299 + 39},
      {"Menu2", 1, 3, 4, "2. COLORS", 218, 353, 487, 353 + 41},
      {"QUIT box", 1, 3, 0, "QUIT", 479, 451, 639, 480},
      // Menu titles, triplex size 5 (and the small title's size 4), inside the 56-pixel box.
      {"title", 1, 5, 3, "OPTICAL ABERRATIONS", 21, 5, 632, 60},
      {"title", 1, 5, 3, "BASIC RAY OPTICS", 21, 5, 632, 60},
      {"title", 1, 5, 3, "POLARIZED LIGHT", 21, 5, 632, 60},
      {"title", 1, 5, 3, "COLOR VISION", 69, 5, 632, 60},
      {"small title", 1, 4, 3, "OPTICAL ABERRATIONS", 21, 5, 632, 52},
      // Page headings, sans-serif size 2 bold at (16, 4), above the first body line.
      {"heading", 3, 2, 1, "HELIUM-NEON  LASER  CONSTRUCTION", 16, 4, 640, 33},
      {"heading", 3, 2, 1, "Diffraction at a circular aperture", 16, 4, 640, 33},
      {"heading", 3, 2, 1, "Spherical  Aberration  -  Mirrors", 16, 4, 640, 33},
      {"heading", 3, 2, 1, "Total Internal Reflection", 16, 4, 640, 33},
      // Notices.
      {"notice", 2, 7, 1, "DISABLED  FOR  DEMO", 40, 100, 640, 480},
      {"quiz", 2, 8, 1, "QUIZ", 540, 60, 640, 480},
      // Navigation bar labels, small font size 6, in their buttons along 455..479.
      {"bar", 2, 6, 0, "< GO BACK", 24, 455, go_back + 66, 478},
      {"bar", 2, 6, 0, "ESCAPE", 221, 455, 216 + go_back + 30, 478},
      {"bar", 2, 6, 0, "> GO AHEAD", 434, 455, 423 + go_back + 60, 478},
      {"bar", 2, 6, 0, "Escape", 24, 455, 16 + go_ahead_l + 50, 478},
      {"bar", 2, 6, 0, "> Go Ahead", 327, 455, 319 + go_ahead_r + 50, 478},
      {"bar", 2, 6, 0, "< Go Back", 24, 455, 16 + go_back + 65, 478},
      {"bar", 2, 6, 0, "Escape", 327, 455, 319 + escape + 40, 478},
  };
  for (const Fit& f : fits) {
    int end = EndOf(f);
    settextstyle(f.font, HORIZ_DIR, f.size);
    // Strictly less, so at least one column stays free before the limit, whereas the cell's bottom
    // may touch its own limit.
    EXPECT_LT(end, f.right) << f.where << ": \"" << f.text << "\" ends at " << end;
    EXPECT_LE(f.y + textheight(f.text.c_str()), f.bottom) << f.where << ": \"" << f.text << "\"";
  }
  // Body prose: 62 characters of ordinary text fit the 632 pixels after the margin.
  const std::string prose = "so that the image of a distant object falls onto the retina at";
  ASSERT_EQ(prose.size(), 62u);
  settextstyle(1, HORIZ_DIR, 5);
  // Half of the room left over when the banner is centred with 100 pixels set aside. A width of
  // 530 gives 10 / 2 = 5 and passes; 531 gives 9 / 2 = 4 and fails.
  EXPECT_GE((640 - 100 - textwidth("RIGHT !")) / 2, 5) << "quiz banner leaves the screen";
}

}  // namespace
