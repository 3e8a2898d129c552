// Text: the 8 x 8 bitmap font and the three stroked fonts, drawn from the
// compiled-in tables of platform/fonts.h. Strings are code page 437 bytes.
#include <algorithm>
#include <cstdint>

#include "platform/fonts.h"
#include "platform/frontend.h"
#include "platform/raster.h"

namespace {

// Stroked-font scale per character size, in thousandths of a pixel per font
// unit: size times the font's factor. The factors are chosen so that the
// screens' texts fit their boxes: body text (small, size 6) carries about 62
// bold characters in 632 pixels on a 19-pixel line step, triplex size 3 menu
// labels fit 30-pixel buttons, triplex size 5 titles fit the 56-pixel title
// box, sans-serif size 2 page headings fit between y = 4 and y = 33.
constexpr int kScaleFactor[4] = {0, 230, 87, 420};  // by font; font 0 is a bitmap

int StrokeScale(int font, int size) { return kScaleFactor[font] * size; }

// units * milli / 1000, rounded half away from zero, without overflow.
int Scaled(int units, int milli) {
  long long v = static_cast<long long>(units) * milli;
  return static_cast<int>(v >= 0 ? (v + 500) / 1000 : -((-v + 500) / 1000));
}

const StrokeGlyph& Glyph(int font, unsigned char c) {
  const StrokeGlyph& g = kStrokeGlyphs[font - 1][c];
  // A code the font has no glyph for draws nothing and advances like a blank.
  return g.present ? g : kStrokeGlyphs[font - 1][static_cast<unsigned char>(' ')];
}

int CharWidth(const GraphicsState& s, unsigned char c) {
  if (s.font == DEFAULT_FONT) return 8 * s.charsize;
  const StrokeGlyph& g = Glyph(s.font, c);
  return Scaled(g.right - g.left, StrokeScale(s.font, s.charsize));
}

int CellHeight(const GraphicsState& s) {
  if (s.font == DEFAULT_FONT) return 8 * s.charsize;
  return Scaled(kStrokeBottom - kStrokeTop, StrokeScale(s.font, s.charsize)) + 1;
}

// True when a w x h box at (x, y) misses the screen entirely.
bool OffScreen(long long x, long long y, long long w, long long h) {
  return x + w <= 0 || y + h <= 0 || x >= kScreenWidth || y >= kScreenHeight;
}

void DrawBitmapChar(int x, int y, int n, unsigned char c, int color) {
  if (OffScreen(x, y, 8LL * n, 8LL * n)) return;
  for (int row = 0; row < 8; ++row) {
    uint8_t bits = kBitmapFont[c][row];
    for (int col = 0; bits && col < 8; ++col) {
      if (!(bits & (0x80 >> col))) continue;
      for (int dy = 0; dy < n; ++dy) {
        for (int dx = 0; dx < n; ++dx) PlotPixel(x + col * n + dx, y + row * n + dy, color);
      }
    }
  }
}

void DrawStrokeChar(int x, int y, int font, int size, unsigned char c, int color) {
  const StrokeGlyph& g = Glyph(font, c);
  int milli = StrokeScale(font, size);
  // Glyphs may reach a little past their bearings; allow a generous margin.
  int w = Scaled(g.right - g.left + 40, milli), h = Scaled(kStrokeBottom - kStrokeTop, milli) + 1;
  if (OffScreen(static_cast<long long>(x) - w, y, 2LL * w, h)) return;
  bool pen = false;
  int px = 0, py = 0;
  for (uint32_t i = g.first; i < g.first + g.count; ++i) {
    const StrokePoint& p = kStrokePoints[i];
    if (p.x == kPenUp) {
      pen = false;
      continue;
    }
    int nx = x + Scaled(p.x - g.left, milli), ny = y + Scaled(p.y - kStrokeTop, milli);
    bool last = i + 1 == g.first + g.count || kStrokePoints[i + 1].x == kPenUp;
    if (pen) {
      PlotThinLine(px, py, nx, ny, color);
    } else if (last) {
      PlotPixel(nx, ny, color);  // a stroke of one vertex is a dot
    }
    pen = true;
    px = nx;
    py = ny;
  }
}

int Width(const GraphicsState& s, const char* text) {
  long long w = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) w += CharWidth(s, *p);
  return static_cast<int>(std::min<long long>(w, 1 << 30));
}

// Draws text with its justification box anchored at (x, y); returns its width.
int DrawText(int x, int y, const char* text) {
  const GraphicsState& s = Gfx();
  int width = Width(s, text);
  if (s.horiz == CENTER_TEXT) x -= width / 2;
  if (s.horiz == RIGHT_TEXT) x -= width;
  int height = CellHeight(s);
  if (s.vert == 1) y -= height / 2;  // vertical centre
  if (s.vert == BOTTOM_TEXT) y -= height;
  long long cx = x;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (cx >= kScreenWidth) break;  // the rest lies right of the screen
    int xi = static_cast<int>(cx);
    if (s.font == DEFAULT_FONT) {
      DrawBitmapChar(xi, y, s.charsize, *p, s.color);
    } else {
      DrawStrokeChar(xi, y, s.font, s.charsize, *p, s.color);
    }
    cx += CharWidth(s, *p);
  }
  return width;
}

void NoteText(int x, int y, const char* text) {
  const FrontEnd& fe = CurrentFrontEnd();
  const GraphicsState& s = Gfx();
  if (fe.note_text) fe.note_text(x, y, s.font, s.charsize, s.color, text);
}

}  // namespace

void settextstyle(int font, int, int charsize) {
  GraphicsState& s = Gfx();
  if (font < DEFAULT_FONT || font > SANS_SERIF_FONT) {
    s.result = grInvalidFontNum;
    return;
  }
  s.font = font;
  s.direction = HORIZ_DIR;  // text is always horizontal
  s.charsize = std::clamp(charsize, 1, 8);
}

void settextjustify(int horiz, int vert) {
  GraphicsState& s = Gfx();
  if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
    s.result = grError;
    return;
  }
  s.horiz = horiz;
  s.vert = vert;
}

void gettextsettings(textsettingstype* settings) {
  const GraphicsState& s = Gfx();
  settings->font = s.font;
  settings->direction = s.direction;
  settings->charsize = s.charsize;
  settings->horiz = s.horiz;
  settings->vert = s.vert;
}

void outtext(const char* text) {
  if (!text) return;
  GraphicsState& s = Gfx();
  NoteText(s.x, s.y, text);
  int width = DrawText(s.x, s.y, text);
  // Only left-justified text moves the current position.
  if (s.horiz == LEFT_TEXT) s.x = static_cast<int>(std::clamp<long long>(static_cast<long long>(s.x) + width, -(1 << 30), 1 << 30));
}

void outtextxy(int x, int y, const char* text) {
  if (!text) return;
  NoteText(x, y, text);
  DrawText(x, y, text);
}

int textwidth(const char* text) { return text ? Width(Gfx(), text) : 0; }

int textheight(const char*) { return CellHeight(Gfx()); }
