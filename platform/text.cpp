// Text: the 8 x 8 bitmap font and the three stroked fonts, drawn from the
// compiled-in tables of platform/fonts.h. Strings are code page 437 bytes.
// Each character's pixels are worked out once per font and size and then
// stamped wherever it is drawn.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/fonts.h"
#include "platform/frontend.h"
#include "platform/raster.h"
#include "platform/screen_text.h"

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

// The stroked cell reaches down by the font's drop, so glyphs stay inside it.
int StrokeCellUnits(int font) { return kStrokeBottom + kStrokeDrop[font - 1] - kStrokeTop; }

int CellHeight(const GraphicsState& s) {
  if (s.font == DEFAULT_FONT) return 8 * s.charsize;
  return Scaled(StrokeCellUnits(s.font), StrokeScale(s.font, s.charsize)) + 1;
}

// True when a w x h box at (x, y) misses the screen entirely.
bool OffScreen(long long x, long long y, long long w, long long h) {
  return x + w <= 0 || y + h <= 0 || x >= kScreenWidth || y >= kScreenHeight;
}

// The pixels of one character drawn with its cell's top-left corner at
// (0, 0), each once, row by row. Drawing a character only translates them,
// so each (font, size, code) is worked out once and then stamped.
struct GlyphPixels {
  bool built = false;
  int advance = 0;  // how far the character moves the pen
  // The box that decides whether the character is drawn at all, from the
  // cell's corner: stroked glyphs may reach a little past their bearings,
  // so theirs has a generous margin on both sides.
  int box_left = 0, box_w = 0, box_h = 0;
  int min_x = 0, min_y = 0, max_x = -1, max_y = -1;  // bounds of the pixels
  std::vector<int16_t> xy;   // x, y of each pixel
  std::vector<int32_t> at;   // y * kScreenWidth + x of each pixel
};

GlyphPixels g_glyphs[4][8][256];  // by font, size - 1 and code

// The pixels of a thin stroke, as PlotThinLine sets them.
void TraceThinLine(int x1, int y1, int x2, int y2, std::vector<std::pair<int, int>>& out) {
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    out.emplace_back(y1, x1);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// Works out the pixels of one character (CachedGlyph does it once).
const GlyphPixels& BuildGlyph(int font, int size, unsigned char c) {
  GlyphPixels& gp = g_glyphs[font][size - 1][c];
  std::vector<std::pair<int, int>> pixels;  // (y, x)
  if (font == DEFAULT_FONT) {
    gp.advance = 8 * size;
    gp.box_w = gp.box_h = 8 * size;
    for (int row = 0; row < 8; ++row) {
      const uint8_t bits = kBitmapFont[c][row];
      for (int col = 0; col < 8; ++col) {
        if (!(bits & (0x80 >> col))) continue;
        for (int dy = 0; dy < size; ++dy) {
          for (int dx = 0; dx < size; ++dx) pixels.emplace_back(row * size + dy, col * size + dx);
        }
      }
    }
  } else {
    const StrokeGlyph& g = Glyph(font, c);
    const int milli = StrokeScale(font, size);
    gp.advance = Scaled(g.right - g.left, milli);
    const int reach = Scaled(g.right - g.left + 40, milli);
    gp.box_left = -reach;
    gp.box_w = 2 * reach;
    gp.box_h = Scaled(StrokeCellUnits(font), milli) + 1;
    bool pen = false;
    int px = 0, py = 0;
    for (uint32_t i = g.first; i < g.first + g.count; ++i) {
      const StrokePoint& p = kStrokePoints[i];
      if (p.x == kPenUp) {
        pen = false;
        continue;
      }
      const int nx = Scaled(p.x - g.left, milli), ny = Scaled(p.y - kStrokeTop, milli);
      const bool last = i + 1 == g.first + g.count || kStrokePoints[i + 1].x == kPenUp;
      if (pen) {
        TraceThinLine(px, py, nx, ny, pixels);
      } else if (last) {
        pixels.emplace_back(ny, nx);  // a stroke of one vertex is a dot
      }
      pen = true;
      px = nx;
      py = ny;
    }
  }
  std::sort(pixels.begin(), pixels.end());
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  if (!pixels.empty()) {
    gp.min_x = gp.max_x = pixels[0].second;
    gp.min_y = pixels.front().first;
    gp.max_y = pixels.back().first;
  }
  for (const auto& [y, x] : pixels) {
    gp.min_x = std::min(gp.min_x, x);
    gp.max_x = std::max(gp.max_x, x);
    gp.xy.push_back(static_cast<int16_t>(x));
    gp.xy.push_back(static_cast<int16_t>(y));
    gp.at.push_back(y * kScreenWidth + x);
  }
  gp.built = true;
  return gp;
}

// The pixels of one character of a font and size.
inline const GlyphPixels& CachedGlyph(int font, int size, unsigned char c) {
  const GlyphPixels& gp = g_glyphs[font][size - 1][c];
  return gp.built ? gp : BuildGlyph(font, size, c);
}

// Sets the glyph's pixels with its cell's corner at (x, y): at once when it
// lies wholly on the screen, else pixel by pixel, clipped.
void StampGlyph(const GlyphPixels& gp, int x, int y, int color) {
  if (gp.at.empty()) return;
  if (int64_t{x} + gp.min_x >= 0 && int64_t{x} + gp.max_x < kScreenWidth && int64_t{y} + gp.min_y >= 0 &&
      int64_t{y} + gp.max_y < kScreenHeight) {
    uint8_t* const base = ScreenPixelsMutable() + y * kScreenWidth + x;
    const uint8_t value = static_cast<uint8_t>(color & 15);
    for (const int32_t at : gp.at) base[at] = value;
    return;
  }
  for (size_t i = 0; i < gp.xy.size(); i += 2) {
    const int64_t px = int64_t{x} + gp.xy[i], py = int64_t{y} + gp.xy[i + 1];
    if (px >= 0 && py >= 0 && px < kScreenWidth && py < kScreenHeight) {
      PlotPixel(static_cast<int>(px), static_cast<int>(py), color);
    }
  }
}

// Draws one character with its cell's corner at (x, y).
void DrawChar(const GlyphPixels& gp, int x, int y, int color) {
  if (OffScreen(static_cast<long long>(x) + gp.box_left, y, gp.box_w, gp.box_h)) return;
  StampGlyph(gp, x, y, color);
}

int CharWidth(const GraphicsState& s, unsigned char c) { return CachedGlyph(s.font, s.charsize, c).advance; }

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
    const GlyphPixels& gp = CachedGlyph(s.font, s.charsize, *p);
    DrawChar(gp, static_cast<int>(cx), y, s.color);
    cx += gp.advance;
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
  ScreenTextOut(s.x, s.y, text);
  int width = DrawText(s.x, s.y, text);
  // Only left-justified text moves the current position.
  if (s.horiz == LEFT_TEXT) s.x = static_cast<int>(std::clamp<long long>(static_cast<long long>(s.x) + width, -(1 << 30), 1 << 30));
}

void outtextxy(int x, int y, const char* text) {
  if (!text) return;
  NoteText(x, y, text);
  ScreenTextOut(x, y, text);
  DrawText(x, y, text);
}

int textwidth(const char* text) { return text ? Width(Gfx(), text) : 0; }

int textheight(const char*) { return CellHeight(Gfx()); }
