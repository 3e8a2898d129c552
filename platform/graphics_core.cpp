// Graphics core: the framebuffer, the palette, set-up and detection, colour,
// line and fill settings, the current position and single pixels.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/frontend.h"
#include "platform/raster.h"
#include "platform/screen_text.h"

namespace {

// Keeps the framebuffer, one byte a pixel and row after row, beside the single drawing state that
// the setters below fill in and the drawing code reads. Pixels hold palette entries, not colours,
// and become RGB only through ScreenPalette. Whatever alters the picture raises a changed flag,
// which TakeScreenChanged reports and lowers. Set-up calls from detection to mode changes leave
// their outcome in the state's result, which graphresult hands out once. Wherever the whole
// framebuffer is wiped, the screen's text is wiped with it, so the two stay in step.
uint8_t g_pixels[kScreenWidth * kScreenHeight];
bool g_changed = true;
GraphicsState g_state;
DisplayProbe g_probe;  // what the last detection found

constexpr Rgb kStandard[16] = {
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
};

// Keeps the low four bits, so 16 wraps to 0 and -1 becomes 15; a stored colour can therefore index
// a 16-entry table.
int Colour(int c) { return c & 15; }

// Pixel patterns of the line styles, one bit a pixel from the top bit.
unsigned StylePattern(int style, unsigned user) {
  // Style 2 is accepted by setlinestyle but has no case here, so it gets the solid pattern. The
  // user's bits count for style 4 alone.
  switch (style) {
    case DOTTED_LINE: return 0xCCCC;
    case DASHED_LINE: return 0xF8F8;
    case 4: return user & 0xFFFF;
    default: return 0xFFFF;
  }
}

DisplayProbe Probe() {
  const FrontEnd& fe = CurrentFrontEnd();
  return fe.probe_display ? fe.probe_display() : DisplayProbe{};
}

}  // namespace

GraphicsState& Gfx() { return g_state; }

// ---- framebuffer ----

const uint8_t* ScreenPixels() { return g_pixels; }

uint8_t* ScreenPixelsMutable() {
  // Raised when the pointer is handed out, before the caller writes. Code that keeps the pointer
  // and writes after a later TakeScreenChanged has to call MarkScreenChanged itself.
  g_changed = true;
  return g_pixels;
}

void MarkScreenChanged() { g_changed = true; }

bool TakeScreenChanged() {
  bool was = g_changed;
  g_changed = false;
  return was;
}

void ScreenPalette(Rgb out[16]) {
  // Looked up afresh on each call, so a palette change recolours pixels that are already drawn.
  for (int i = 0; i < 16; ++i) out[i] = kStandard[g_state.palette[i] & 15];
}

Rgb StandardColor(int color) { return kStandard[color & 15]; }

void ResetGraphicsState() {
  g_state = GraphicsState{};
  g_probe = DisplayProbe{};
  std::memset(g_pixels, 0, sizeof g_pixels);
  ScreenTextClear();
  g_changed = true;
}

// ---- pixel primitives ----

void PlotPixel(int x, int y, int color) {
  if (!OnScreen(x, y)) return;
  g_pixels[y * kScreenWidth + x] = static_cast<uint8_t>(Colour(color));
  g_changed = true;
}

void PlotPixelMode(int x, int y, int color) {
  if (!OnScreen(x, y)) return;
  uint8_t& p = g_pixels[y * kScreenWidth + x];
  // XOR with the same colour twice restores the pixel: 5 ^ 15 = 10, then 10 ^ 15 = 5.
  p = static_cast<uint8_t>(g_state.write_mode == XOR_PUT ? (p ^ Colour(color)) : Colour(color));
  g_changed = true;
}

void PlotThinLine(int x1, int y1, int x2, int y2, int color) {
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // Bresenham's method for every slope: dy is held negative and err tracks the drift from the true
  // line. From (0,0) to (3,1), err starts at 3 - 1 = 2 and the pixels are (0,0), (1,0), (2,1),
  // (3,1).
  int err = dx + dy;
  for (;;) {
    PlotPixel(x1, y1, color);
    if (x1 == x2 && y1 == y2) break;
    // Taken once, before err changes, so both tests judge the same error and one pass can step
    // diagonally.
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

int FillColorAt(int x, int y) {
  if (g_state.fill_style == EMPTY_FILL) return 0;
  // The pattern is anchored to the screen, not to the figure, so adjoining fills line up. At x =
  // 10 the bit tested is 0x80 >> 2 = 0x20.
  uint8_t row = g_state.fill_pattern[y & 7];
  return (row & (0x80 >> (x & 7))) ? Colour(g_state.fill_color) : 0;
}

void FillSpan(int y, int x1, int x2) {
  if (y < 0 || y >= kScreenHeight) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  // Catches spans wholly off one side: -9 to -3 is clamped to 0 to -3 and dropped.
  if (x1 > x2) return;
  uint8_t* row = g_pixels + y * kScreenWidth;
  for (int x = x1; x <= x2; ++x) row[x] = static_cast<uint8_t>(FillColorAt(x, y));
  g_changed = true;
}

// ---- set-up ----

int registerbgidriver(int driver) {
  // The failure goes back only as the return value; graphresult doesn't see it.
  if (CurrentFrontEnd().fail_registration || driver != EGAVGA_DRIVER) return grInvalidDriver;
  return 0;
}

int registerbgifont(int font) {
  if (CurrentFrontEnd().fail_registration || font < TRIPLEX_FONT || font > SANS_SERIF_FONT) {
    return grInvalidFont;
  }
  return font;
}

void detectgraph(int* driver, int* mode) {
  // Kept after the call because grapherrormsg takes the probe's own message from it.
  g_probe = Probe();
  switch (g_probe.kind) {
    case DisplayKind::kVga:
      *driver = VGA;
      *mode = VGAHI;
      g_state.result = g_probe.error;
      break;
    case DisplayKind::kOther:
      *driver = EGA;
      *mode = EGAHI;
      g_state.result = g_probe.error;
      break;
    case DisplayKind::kNone:
      *driver = grNotDetected;
      *mode = 0;
      g_state.result = grNotDetected;
      break;
  }
}

void initgraph(int* driver, int* mode, const char*) {
  if (*driver == DETECT) {
    int d = 0, m = 0;
    detectgraph(&d, &m);
    // A display that is found but reports an error stops here too: the caller gets its driver
    // number, and graphics stays inactive.
    if (g_state.result != grOk || d < 0) {
      *driver = d;
      return;
    }
    *driver = d;
    // With VGA the mode the caller passed in stands; only another driver's detected mode replaces
    // it.
    if (d != VGA) *mode = m;
  }
  if (*driver != VGA && *driver != EGA) {
    g_state.result = grInvalidDriver;
    return;
  }
  g_state.driver = *driver;
  g_state.mode = *mode;
  g_state.active = true;
  g_state.result = grOk;
  std::memset(g_pixels, 0, sizeof g_pixels);
  ScreenTextClear();
  g_changed = true;
  const FrontEnd& fe = CurrentFrontEnd();
  // Called last, so the front end finds the state active and the screen already cleared.
  if (fe.enter_graphics) fe.enter_graphics();
}

void setgraphmode(int mode) {
  if (!g_state.active) {
    g_state.result = grNoInitGraph;
    return;
  }
  // Only VGA can switch modes; for EGA every mode is refused, and the screen is left as it was.
  if (g_state.driver != VGA || mode < VGALO || mode > VGAHI) {
    g_state.result = grInvalidMode;
    return;
  }
  g_state.mode = mode;
  std::memset(g_pixels, 0, sizeof g_pixels);
  ScreenTextClear();
  g_changed = true;
  g_state.x = g_state.y = 0;
  g_state.result = grOk;
}

int graphresult() {
  int r = g_state.result;
  // A second call returns grOk, so a caller that needs the code twice must save it.
  g_state.result = grOk;
  return r;
}

const char* grapherrormsg(int code) {
  // The probe's message comes before the table, which lets a display explain codes the table
  // lacks.
  if (code != grOk && code == g_probe.error && g_probe.message) return g_probe.message;
  switch (code) {
    case grOk: return "No error";
    case grNoInitGraph: return "Graphics not initialized";
    case grNotDetected: return "Graphics hardware not detected";
    case grFileNotFound: return "Device driver file not found";
    case grInvalidDriver: return "Invalid device driver";
    case grNoLoadMem: return "Not enough memory to load driver";
    case grNoScanMem: return "Out of memory in scan fill";
    case grNoFloodMem: return "Out of memory in flood fill";
    case grFontNotFound: return "Font file not found";
    case grNoFontMem: return "Not enough memory to load font";
    case grInvalidMode: return "Invalid graphics mode for selected driver";
    case grError: return "Graphics error";
    case grIOerror: return "Graphics I/O error";
    case grInvalidFont: return "Invalid font file";
    case grInvalidFontNum: return "Invalid font number";
    case grInvalidVersion: return "Invalid version number";
    default: return "Unknown graphics error";
  }
}

void closegraph() {
  // A repeated call does nothing, so leave_graphics runs once for each activation.
  if (!g_state.active) return;
  g_state.active = false;
  const FrontEnd& fe = CurrentFrontEnd();
  if (fe.leave_graphics) fe.leave_graphics();
}

// ---- colour ----

void setcolor(int color) { g_state.color = Colour(color); }

int getcolor() { return g_state.color; }

void setbkcolor(int color) { g_state.bkcolor = Colour(color); }

int getbkcolor() { return g_state.bkcolor; }

void setpalette(int entry, int color) {
  if (entry < 0 || entry > 15) return;
  g_state.palette[entry] = Colour(color);
  // No pixel byte changes, but the colours shown do, so the screen must be presented again.
  g_changed = true;
}

int getpalette(int entry) { return entry < 0 || entry > 15 ? 0 : g_state.palette[entry]; }

// ---- state ----

void setlinestyle(int style, unsigned pattern, int thickness) {
  bool known = style == SOLID_LINE || style == DOTTED_LINE || style == 2 || style == DASHED_LINE ||
               style == 4;
  // Checked before anything is stored, so a bad argument leaves all three line settings alone.
  // Success doesn't clear an earlier error.
  if (!known || thickness < 1 || thickness > 3) {
    g_state.result = grError;
    return;
  }
  g_state.line_style = style;
  g_state.line_pattern = StylePattern(style, pattern);
  g_state.thickness = thickness;
}

void getlinesettings(linesettingstype* settings) {
  settings->linestyle = g_state.line_style;
  settings->upattern = g_state.line_pattern;
  settings->thickness = g_state.thickness;
}

void setfillstyle(int pattern, int color) {
  g_state.fill_color = Colour(color);
  if (pattern == EMPTY_FILL) {
    g_state.fill_style = EMPTY_FILL;
    std::memset(g_state.fill_pattern, 0, 8);
  } else {
    // Only empty and solid are used; every other style fills solid.
    g_state.fill_style = SOLID_FILL;
    std::memset(g_state.fill_pattern, 0xFF, 8);
  }
}

void setfillpattern(const uint8_t* pattern, int color) {
  g_state.fill_style = USER_FILL;
  g_state.fill_color = Colour(color);
  // Copies the eight rows, so the caller's array needn't outlive the call.
  std::memcpy(g_state.fill_pattern, pattern, 8);
}

void getfillsettings(fillsettingstype* settings) {
  settings->pattern = g_state.fill_style;
  settings->color = g_state.fill_color;
}

void setwritemode(int mode) { g_state.write_mode = mode == XOR_PUT ? XOR_PUT : COPY_PUT; }

// ---- position ----

void moveto(int x, int y) {
  // Not clipped: the position may lie off the screen.
  g_state.x = x;
  g_state.y = y;
}

void moverel(int dx, int dy) {
  g_state.x += dx;
  g_state.y += dy;
}

int getx() { return g_state.x; }

int gety() { return g_state.y; }

int getmaxx() { return kScreenWidth - 1; }

int getmaxy() { return kScreenHeight - 1; }

// ---- pixels ----

void putpixel(int x, int y, int color) { PlotPixel(x, y, color); }

int getpixel(int x, int y) { return OnScreen(x, y) ? g_pixels[y * kScreenWidth + x] : 0; }

void cleardevice() {
  std::memset(g_pixels, 0, sizeof g_pixels);
  ScreenTextClear();
  g_changed = true;
  // Only the position goes home; colours, palette, line and fill settings survive.
  g_state.x = g_state.y = 0;
}
