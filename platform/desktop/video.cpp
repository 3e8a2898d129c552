// The window, its renderer and the streaming texture the framebuffer goes
// through.
#include "platform/desktop/video.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/desktop/view.h"
#include "platform/graphics.h"
#include "platform/screen.h"

namespace {

struct Video {
  bool probed = false;
  DisplayProbe probe;
  std::string message;  // kept alive for the probe's message
  bool sdl_on = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<uint32_t> pixels;  // used when the texture's rows are padded
  int64_t frame_every = 1000000 / 60;
  bool active = false;   // between enter and leave graphics
  bool shown = false;
  bool pending = false;  // the framebuffer changed since the last frame
  bool redraw = false;   // the window needs drawing again
  int64_t last_frame = 0;
  int64_t changes = 0;
  bool want_cursor = true;
  int cursor_applied = -1;  // -1 unknown, else 0 hidden, 1 shown
};

Video g;

bool HasEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

void DestroyAll() {
  if (g.texture) SDL_DestroyTexture(g.texture);
  if (g.renderer) SDL_DestroyRenderer(g.renderer);
  if (g.window) SDL_DestroyWindow(g.window);
  g.texture = nullptr;
  g.renderer = nullptr;
  g.window = nullptr;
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

void Probe() {
  // Without a display to talk to there is nothing to try. An explicit
  // choice of video driver is honoured (a kiosk's framebuffer console).
  if (!HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY") && !HasEnv("SDL_VIDEODRIVER")) {
    g.probe.kind = DisplayKind::kNone;
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A 640 x 480 picture of 16 colours needs no graphics processor: the
  // plain software path starts fast, stays small and costs little, where a
  // GL context would load a whole driver (or emulate one on the processor).
  // SDL_RENDER_DRIVER in the environment still picks another renderer.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    g.probe.kind = DisplayKind::kNone;
    return;
  }
  g.sdl_on = true;

  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 && SDL_GetDisplayBounds(0, &area) != 0) {
    area = SDL_Rect{0, 0, kScreenWidth, kScreenHeight + kTitleBarRoom};
  }
  const int scale = FitScale(area.w, area.h);
  g.window = SDL_CreateWindow("LUMARIS DEMO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kScreenWidth * scale, kScreenHeight * scale,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!g.window) return Refuse();
  SDL_SetWindowMinimumSize(g.window, kScreenWidth, kScreenHeight);
  // No vertical sync: a present must never hold up a pause. Frames are
  // limited to the display's rate by the clock instead.
  g.renderer = SDL_CreateRenderer(g.window, -1, 0);
  if (!g.renderer) return Refuse();
  g.texture = SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                kScreenWidth, kScreenHeight);
  if (!g.texture) return Refuse();

  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
    g.frame_every = 1000000 / mode.refresh_rate;
  }
  g.probe.kind = DisplayKind::kVga;
}

void ApplyCursor() {
  const int want = g.want_cursor ? 1 : 0;
  if (want == g.cursor_applied) return;
  SDL_ShowCursor(want ? SDL_ENABLE : SDL_DISABLE);
  g.cursor_applied = want;
}

void Sizes(int* win_w, int* win_h, int* out_w, int* out_h) {
  SDL_GetWindowSize(g.window, win_w, win_h);
  if (SDL_GetRendererOutputSize(g.renderer, out_w, out_h) != 0) {
    *out_w = *win_w;
    *out_h = *win_h;
  }
}

void Draw() {
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(g.texture, nullptr, &locked, &pitch) == 0) {
    if (pitch == kScreenWidth * 4) {
      ScreenToRgba(static_cast<uint32_t*>(locked));
    } else {
      g.pixels.resize(kScreenWidth * kScreenHeight);
      ScreenToRgba(g.pixels.data());
      for (int y = 0; y < kScreenHeight; ++y) {
        std::memcpy(static_cast<uint8_t*>(locked) + y * pitch, &g.pixels[y * kScreenWidth],
                    kScreenWidth * 4);
      }
    }
    SDL_UnlockTexture(g.texture);
  }
  int win_w, win_h, out_w, out_h;
  Sizes(&win_w, &win_h, &out_w, &out_h);
  const View view = CentredView(out_w, out_h);
  const SDL_Rect dst{view.left, view.top, kScreenWidth * view.scale, kScreenHeight * view.scale};
  SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
  SDL_RenderClear(g.renderer);
  SDL_RenderCopy(g.renderer, g.texture, nullptr, &dst);
  SDL_RenderPresent(g.renderer);
}

}  // namespace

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
  g.redraw = true;
}

void VideoLeaveGraphics() {
  if (!g.window || !g.active) return;
  g.active = false;
  if (g.shown) SDL_HideWindow(g.window);
  g.shown = false;
}

bool VideoPresent(int64_t now_us) {
  if (!g.window || !g.active) return false;
  ApplyCursor();
  if (TakeScreenChanged()) {
    g.pending = true;
    ++g.changes;
  }
  if (!g.pending && !g.redraw) return false;
  if (g.shown && now_us - g.last_frame < g.frame_every) return false;
  if (!g.shown) {
    // The window appears with its first frame, not as an empty black box.
    SDL_ShowWindow(g.window);
    SDL_RaiseWindow(g.window);
    g.shown = true;
  }
  Draw();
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
  WindowToScreen(CentredView(out_w, out_h), win_w, win_h, out_w, out_h, wx, wy, x, y);
}

void VideoScreenToWindow(int x, int y, int* wx, int* wy) {
  if (!g.window) {
    *wx = x;
    *wy = y;
    return;
  }
  int win_w, win_h, out_w, out_h;
  Sizes(&win_w, &win_h, &out_w, &out_h);
  ScreenToWindow(CentredView(out_w, out_h), win_w, win_h, out_w, out_h, x, y, wx, wy);
}

void VideoWarp(int wx, int wy) {
  if (g.window) SDL_WarpMouseInWindow(g.window, wx, wy);
}

void VideoShutdown() {
  DestroyAll();
  if (g.sdl_on) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  g.sdl_on = false;
  g.active = false;
  g.shown = false;
}
