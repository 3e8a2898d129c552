// The window and its surface: each frame writes only the part of the screen
// that changed since the last one, scaled, and sends only that part.
#include "platform/desktop/video.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/shared/frame.h"
#include "platform/shared/view.h"
#include "platform/graphics.h"
#include "platform/screen.h"

namespace {

struct Video {
  bool probed = false;
  DisplayProbe probe;
  std::string message;  // kept alive for the probe's message
  bool sdl_on = false;
  SDL_Window* window = nullptr;
  // What the window shows now: the screen and palette of the last frame,
  // on this surface at this size.
  std::vector<uint8_t> shown_pixels;
  Rgb shown_palette[16] = {};
  SDL_Surface* shown_surface = nullptr;
  int shown_w = 0, shown_h = 0;
  SDL_Surface* staging = nullptr;  // for windows whose pixels are not 32-bit
  int64_t frame_every = 1000000 / 60;
  bool active = false;   // between enter and leave graphics
  bool started = false;  // graphics has been entered at least once
  bool shown = false;
  bool pending = false;  // the framebuffer changed since the last frame
  bool redraw = false;   // the window needs drawing again
  int64_t last_frame = 0;
  int64_t changes = 0;
  bool want_cursor = true;
  int cursor_applied = -1;  // -1 unknown, else 0 hidden, 1 shown
  int scale = 0;            // asked for on the command line; 0 = fit the desktop
  bool whole_pixels = false;  // whole-number scales only (--scale, F11); else the screen fills the window
  bool fullscreen = false;
  std::string title = "LUMARIS DEMO";
};

Video g;

bool HasEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

void DestroyAll() {
  if (g.staging) SDL_FreeSurface(g.staging);
  if (g.window) SDL_DestroyWindow(g.window);
  g.staging = nullptr;
  g.window = nullptr;
  g.shown_surface = nullptr;
}

// A display was found but the window cannot be made: a graphics error whose
// text is the window system's own.
void Refuse() {
  g.message = SDL_GetError();
  if (g.message.empty()) g.message = "The window could not be opened";
  DestroyAll();
  g.probe.kind = DisplayKind::kVga;
  g.probe.error = grError;
  g.probe.message = g.message.c_str();
}

// Starts the video system on a window system the environment names, in
// the library's usual order. Its other drivers are never tried: they would
// "succeed" with no screen at all (an off-screen or dummy display), and the
// tutorial would run where nobody sees it. An explicit SDL_VIDEODRIVER is
// honoured as it stands (a kiosk's framebuffer console).
bool StartVideo() {
  if (HasEnv("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const char* const names[][2] = {{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}};
  for (const auto& n : names) {
    if (!HasEnv(n[0])) continue;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, n[1], SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) continue;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, n[1]) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  return false;
}

void Probe() {
  // A 640 x 480 picture of 16 colours needs no graphics processor: the
  // window's own pixels are written directly (a GL context would load a
  // whole driver, or emulate one on the processor).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!StartVideo()) {
    g.probe.kind = DisplayKind::kNone;
    return;
  }
  g.sdl_on = true;

  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 && SDL_GetDisplayBounds(0, &area) != 0) {
    area = SDL_Rect{0, 0, kScreenWidth, kScreenHeight + kTitleBarRoom};
  }
  int win_w, win_h;
  StartSize(area.w, area.h, &win_w, &win_h);
  // --scale N, unless its window would not fit the desktop: then, as
  // without it, the start size that fits.
  if (g.scale > 0 && kScreenWidth * g.scale < win_w) {
    win_w = kScreenWidth * g.scale;
    win_h = kScreenHeight * g.scale;
  }
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (g.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  g.window = SDL_CreateWindow(g.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, win_w, win_h,
                              flags);
  if (!g.window) return Refuse();
  SDL_SetWindowMinimumSize(g.window, kMinWindowW, kMinWindowH);
  if (!SDL_GetWindowSurface(g.window)) return Refuse();
  g.shown_pixels.assign(kScreenWidth * kScreenHeight, 0);

  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
    g.frame_every = 1000000 / mode.refresh_rate;
  }
  g.probe.kind = DisplayKind::kVga;
}

// Where the screen sits in a drawable of w x h pixels, in the mode chosen.
View ViewIn(int w, int h) { return g.whole_pixels ? CentredView(w, h) : FitView(w, h); }

void ApplyCursor() {
  const int want = g.want_cursor ? 1 : 0;
  if (want == g.cursor_applied) return;
  SDL_ShowCursor(want ? SDL_ENABLE : SDL_DISABLE);
  g.cursor_applied = want;
}

void Sizes(int* win_w, int* win_h, int* out_w, int* out_h) {
  SDL_GetWindowSize(g.window, win_w, win_h);
  SDL_Surface* surface = SDL_GetWindowSurface(g.window);
  *out_w = surface ? surface->w : *win_w;
  *out_h = surface ? surface->h : *win_h;
}

// Draws what changed (everything when `full`) and sends it to the screen.
// There is no waiting for the display's vertical sync: a frame must never
// hold up a pause; frames are kept to the display's rate by the clock.
void Draw(bool full) {
  SDL_Surface* surface = SDL_GetWindowSurface(g.window);
  if (!surface) return;
  Rgb palette[16];
  ScreenPalette(palette);
  full = full || surface != g.shown_surface || surface->w != g.shown_w || surface->h != g.shown_h ||
         std::memcmp(palette, g.shown_palette, sizeof palette) != 0;
  Box box{0, 0, kScreenWidth, kScreenHeight};
  if (!full && !ChangedBox(ScreenPixels(), g.shown_pixels.data(), &box)) return;

  const View view = ViewIn(surface->w, surface->h);
  if (full) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  Box sent;
  // Shrinking averages the four bytes of a pixel one by one: only for
  // formats of 8 bits a channel.
  const bool bytes_a_channel = SDL_PIXELLAYOUT(surface->format->format) == SDL_PACKEDLAYOUT_8888;
  const bool direct = surface->format->BytesPerPixel == 4 && (view.w >= kScreenWidth || bytes_a_channel);
  if (direct) {
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = SDL_MapRGB(surface->format, palette[i].r, palette[i].g, palette[i].b);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    if (view.w < kScreenWidth) {
      // A window smaller than the screen shows all of it, shrunk.
      sent = ShrinkInto(ScreenPixels(), colours, box, view.w, view.h, view.left, view.top,
                        static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch);
    } else if (view.scale == 0) {
      // Between whole-number scales: square pixels with soft edges.
      sent = SharpScaleInto(ScreenPixels(), colours, box, view.w, view.h, view.left, view.top,
                            static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch);
    } else {
      sent = ScaleInto(ScreenPixels(), colours, box, view.scale, view.left, view.top,
                       static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  } else {
    // Another pixel format: through a 32-bit copy that the library converts.
    if (!g.staging) {
      g.staging = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    if (!g.staging) return;
    ScreenToRgba(static_cast<uint32_t*>(g.staging->pixels));
    SDL_Rect from{box.x, box.y, box.w, box.h};
    SDL_Rect to{view.left + box.x * view.scale, view.top + box.y * view.scale, box.w * view.scale,
                box.h * view.scale};
    if (view.scale == 0) {
      from = SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
      to = SDL_Rect{view.left, view.top, view.w, view.h};
    }
    SDL_BlitScaled(g.staging, &from, surface, &to);
    sent = Box{0, 0, surface->w, surface->h};
  }
  if (full) {
    SDL_UpdateWindowSurface(g.window);
  } else if (sent.w > 0) {
    const SDL_Rect rect{sent.x, sent.y, sent.w, sent.h};
    SDL_UpdateWindowSurfaceRects(g.window, &rect, 1);
  }
  std::memcpy(g.shown_pixels.data(), ScreenPixels(), g.shown_pixels.size());
  std::memcpy(g.shown_palette, palette, sizeof palette);
  g.shown_surface = surface;
  g.shown_w = surface->w;
  g.shown_h = surface->h;
}

}  // namespace

void VideoSetWindowOptions(int scale, bool fullscreen) {
  g.scale = scale;
  g.whole_pixels = scale > 0;
  g.fullscreen = fullscreen;
}

void VideoSetTitle(const std::string& title) {
  if (title == g.title) return;
  g.title = title;
  if (g.window) SDL_SetWindowTitle(g.window, g.title.c_str());
}

DisplayProbe VideoProbe() {
  if (!g.probed) {
    g.probed = true;
    Probe();
  }
  return g.probe;
}

bool VideoAvailable() { return g.sdl_on; }

void VideoEnterGraphics() {
  if (!g.window) return;
  g.active = true;
  g.started = true;
  g.redraw = true;
}

bool VideoStarted() { return g.started; }

void VideoLeaveGraphics() {
  if (!g.window || !g.active) return;
  g.active = false;
  if (g.shown) SDL_HideWindow(g.window);
  g.shown = false;
}

bool VideoPresent(int64_t now_us, bool at_once) {
  if (!g.window || !g.active) return false;
  ApplyCursor();
  if (TakeScreenChanged()) {
    g.pending = true;
    ++g.changes;
  }
  if (!g.pending && !g.redraw) return false;
  if (g.shown && !at_once && now_us - g.last_frame < g.frame_every) return false;
  if (!g.shown) {
    // The window appears with its first frame, not as an empty black box.
    SDL_ShowWindow(g.window);
    SDL_RaiseWindow(g.window);
    g.shown = true;
  }
  Draw(g.redraw);
  g.pending = false;
  g.redraw = false;
  g.last_frame = now_us;
  return true;
}

int64_t VideoChanges() { return g.changes; }

int64_t VideoNextFrameDue() {
  if (!g.active || !(g.pending || g.redraw)) return std::numeric_limits<int64_t>::max();
  return g.last_frame + g.frame_every;
}

void VideoRedraw() { g.redraw = true; }

void VideoToggleFullScreen() {
  if (!g.window) return;
  const bool full = (SDL_GetWindowFlags(g.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(g.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  g.redraw = true;
}

void VideoToggleWholePixels() {
  g.whole_pixels = !g.whole_pixels;
  g.redraw = true;
}

bool VideoWholePixels() { return g.whole_pixels; }

void VideoShowCursor(bool visible) { g.want_cursor = visible; }

bool VideoHasFocus() {
  return g.window && g.shown && (SDL_GetWindowFlags(g.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool VideoPointerOver() { return g.window && g.shown && SDL_GetMouseFocus() == g.window; }

void VideoWindowToScreen(int wx, int wy, int* x, int* y) {
  if (!g.window) {
    *x = wx;
    *y = wy;
    return;
  }
  int win_w, win_h, out_w, out_h;
  Sizes(&win_w, &win_h, &out_w, &out_h);
  WindowToScreen(ViewIn(out_w, out_h), win_w, win_h, out_w, out_h, wx, wy, x, y);
}

void VideoScreenToWindow(int x, int y, int* wx, int* wy) {
  if (!g.window) {
    *wx = x;
    *wy = y;
    return;
  }
  int win_w, win_h, out_w, out_h;
  Sizes(&win_w, &win_h, &out_w, &out_h);
  ScreenToWindow(ViewIn(out_w, out_h), win_w, win_h, out_w, out_h, x, y, wx, wy);
}

bool VideoWarp(int wx, int wy) {
  if (!g.window) return false;
  // A point off every display cannot take the pointer: the window system
  // leaves it at the screen's edge, and asking again for each motion that
  // reports it there would spin (a window hanging below the screen's edge).
  int x, y;
  SDL_GetWindowPosition(g.window, &x, &y);
  const SDL_Point at{x + wx, y + wy};
  bool on_screen = false;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n && !on_screen; ++i) {
    SDL_Rect bounds;
    on_screen = SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&at, &bounds);
  }
  if (!on_screen) return false;
  SDL_WarpMouseInWindow(g.window, wx, wy);
  return true;
}

void VideoShutdown() {
  DestroyAll();
  if (g.sdl_on) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  g.sdl_on = false;
  g.active = false;
  g.shown = false;
}
