// The screen's text model. Each outtext adds one piece with its box; bold
// text, drawn a character at a time and each character twice one pixel
// apart, merges the second copy into the first. Whatever paints over a box
// (a bar, a fill, an image put back, text drawn in colour 0 to erase) takes
// the pieces it hides away, so the model says what the screen shows.
//
// A picture's description (DescribePicture) is a piece too, with the
// picture's box, read as a line of its own. It has no pixels: text drawn over
// it, in any colour, and flood fills leave it alone, while a bar, a filled
// ellipse or an image put back over half of its box or more is the picture
// cleared to be drawn again, and takes it away. Listed in the grid like text,
// it costs nothing while no picture is described.
//
// Pieces are kept in drawing order and found through a grid of 64 x 32-pixel
// cells, so that adding a character or clearing a readout box looks only at
// its neighbours: the model costs a few comparisons per character drawn.
#include "platform/screen_text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <string_view>
#include <utility>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/screen.h"

namespace {

constexpr int kCellW = 64;
constexpr int kCellH = 32;
constexpr int kCols = kScreenWidth / kCellW;
constexpr int kRows = kScreenHeight / kCellH;
// Pieces of a line further apart than this many pixels are read with a space between.
constexpr int kApart = 3;
// How many saved images keep their text; the program saves one at a time.
constexpr size_t kMaxSaved = 8;

struct Piece {
  int x, y, w, h;
  int color;
  bool alive;
  bool merged;   // the bold second copy is in
  bool unicode;  // `text` is UTF-8 (a symbol); otherwise code page 437 as drawn
  bool picture;  // a picture's description (colour -1), read as "Picture: " and `text`
  std::string text;
  // With `picture`: a box of the program's own text inside a picture
  // (NoteTextPanel), read as the page's lines and not as labels; no reading.
  bool panel = false;
};

struct SavedImage {
  const void* buffer;
  int left, top;
  int width, height;
  uint64_t hash;
  std::vector<Piece> pieces;
};

std::vector<Piece> g_pieces;
// A piece as a cell lists it: its box, one pixel wider for a bold copy still
// to come, kept beside the index so that a search reads only the cell's own
// memory and looks at the piece itself only when the boxes meet.
struct Entry {
  int x, y, w, h;
  uint32_t index;
};
std::vector<Entry> g_cells[kRows][kCols];
size_t g_dead = 0;
long g_last = -1;  // the piece added last, which a bold copy may follow
uint64_t g_version = 0;
bool g_recheck = false;  // a flood fill has run since the last look
std::vector<SavedImage> g_saved;

// The program's note (Announce): drawn nowhere, read as a line at its top
// until the screen is cleared or another note takes its place.
struct Note {
  bool given = false;
  int top = 0;
  std::string text;  // code page 437
};
Note g_note;
// The screen's lines as they stood when the note was given, for a reader
// that reads only later.
ScreenTextNoted g_noted;

// The last outtext as it was called, to know its bold copy at once.
struct LastOut {
  int x, y, color, font, size, horiz, vert;
};
LastOut g_last_out;

// Widths of single characters by font and size, as textwidth gives them
// (0: not yet asked); most text is drawn a character at a time.
uint16_t g_char_width[4][9][256];

int TextWidth(const textsettingstype& s, const char* text) {
  if (text[1] != '\0' || s.font < 0 || s.font > 3 || s.charsize < 1 || s.charsize > 8) {
    return textwidth(text);
  }
  uint16_t& w = g_char_width[s.font][s.charsize][static_cast<unsigned char>(text[0])];
  if (w == 0) w = static_cast<uint16_t>(textwidth(text) + 1);
  return w - 1;
}

// What a piece reads as, in UTF-8.
std::string Reading(const Piece& p) {
  if (p.unicode) return p.text;
  std::string utf8 = p.picture ? "Picture: " : "";
  for (unsigned char c : p.text) {
    // The lessons write the angle theta as 233, the code page's capital: it reads as small theta.
    AppendUtf8(utf8, c == 0xE9 ? U'\u03B8' : Cp437ToUnicode(c));
  }
  return utf8;
}

// The note's reading, in UTF-8.
std::string NoteReading() {
  std::string utf8;
  for (unsigned char c : g_note.text) AppendUtf8(utf8, c == 0xE9 ? U'\u03B8' : Cp437ToUnicode(c));
  return utf8;
}

int Clamp(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

int64_t Area(const Piece& p) { return int64_t{p.w} * p.h; }

// Pixels that the piece and the box (x, y, w, h) have in common.
int64_t Overlap(const Piece& p, int64_t x, int64_t y, int64_t w, int64_t h) {
  const int64_t ox = std::min<int64_t>(int64_t{p.x} + p.w, x + w) - std::max<int64_t>(p.x, x);
  const int64_t oy = std::min<int64_t>(int64_t{p.y} + p.h, y + h) - std::max<int64_t>(p.y, y);
  return ox > 0 && oy > 0 ? ox * oy : 0;
}

// At least half of the piece lies in the box.
bool MostlyIn(const Piece& p, int x, int y, int w, int h) {
  return 2 * Overlap(p, x, y, w, h) >= Area(p);
}

bool OffScreen(int64_t x, int64_t y, int64_t w, int64_t h) {
  return w <= 0 || h <= 0 || x + w <= 0 || y + h <= 0 || x >= kScreenWidth || y >= kScreenHeight;
}

// The grid cells that box (x, y, w, h) touches, one pixel wider for a bold copy.
struct CellRange {
  int c0, c1, r0, r1;
};

CellRange Cells(int64_t x, int64_t y, int64_t w, int64_t h) {
  auto col = [](int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v / kCellW, 0, kCols - 1));
  };
  auto row = [](int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v / kCellH, 0, kRows - 1));
  };
  return {col(std::max<int64_t>(x, 0)), col(std::max<int64_t>(x + w, 0)),
          row(std::max<int64_t>(y, 0)), row(std::max<int64_t>(y + h - 1, 0))};
}

// Calls f(index) for every live piece whose listed box meets the box
// (x, y, w, h) (a piece may come more than once).
template <typename F>
void ForNear(int64_t x, int64_t y, int64_t w, int64_t h, F f) {
  const CellRange r = Cells(x, y, w, h);
  for (int row = r.r0; row <= r.r1; ++row) {
    for (int col = r.c0; col <= r.c1; ++col) {
      for (const Entry& e : g_cells[row][col]) {
        if (e.x >= x + w || e.y >= y + h || e.x + e.w <= x || e.y + e.h <= y) continue;
        if (g_pieces[e.index].alive) f(e.index);
      }
    }
  }
}

void Register(uint32_t i) {
  const Piece& p = g_pieces[i];
  const CellRange r = Cells(p.x, p.y, p.w, p.h);
  for (int row = r.r0; row <= r.r1; ++row) {
    for (int col = r.c0; col <= r.c1; ++col)
      g_cells[row][col].push_back({p.x, p.y, p.w + 1, p.h, i});
  }
}

void ClearCells() {
  for (auto& row : g_cells) {
    for (auto& cell : row) cell.clear();
  }
}

// Drops the dead pieces once they are the larger part.
void Compact() {
  if (g_dead < 256 || 2 * g_dead < g_pieces.size()) return;
  std::vector<Piece> live;
  live.reserve(g_pieces.size() - g_dead);
  long last = -1;
  for (size_t i = 0; i < g_pieces.size(); ++i) {
    if (!g_pieces[i].alive) continue;
    if (static_cast<long>(i) == g_last) last = static_cast<long>(live.size());
    live.push_back(std::move(g_pieces[i]));
  }
  g_pieces = std::move(live);
  g_dead = 0;
  g_last = last;
  ClearCells();
  for (uint32_t i = 0; i < g_pieces.size(); ++i) Register(i);
}

void Remove(uint32_t i) {
  if (!g_pieces[i].alive) return;
  g_pieces[i].alive = false;
  ++g_dead;
  ++g_version;
  if (static_cast<long>(i) == g_last) g_last = -1;
}

// Removes the pieces of which at least half lies in the box; text drawn to
// erase (`erasing_text`) leaves the descriptions of pictures, which have no
// pixels to erase.
void RemoveCovered(int x, int y, int w, int h, bool erasing_text) {
  ForNear(x, y, w, h, [&](uint32_t i) {
    const Piece& p = g_pieces[i];
    if (!(erasing_text && p.picture) && MostlyIn(p, x, y, w, h)) Remove(i);
  });
}

void Add(int x, int y, int w, int h, int color, std::string text, bool unicode) {
  if (OffScreen(x, y, w, h)) {
    g_last = -1;
    return;
  }
  if (g_last >= 0) {
    Piece& last = g_pieces[static_cast<size_t>(g_last)];
    // The second copy of a bold character, one pixel to the right of the first.
    if (!last.merged && x == last.x + 1 && y == last.y && w == last.w && h == last.h &&
        color == last.color && unicode == last.unicode && text == last.text) {
      last.w += 1;
      last.merged = true;
      ++g_version;
      return;
    }
  }
  Compact();
  // Text drawn over text at much the same place takes its place; a label
  // drawn in a picture leaves the picture's description.
  ForNear(x, y, w, h, [&](uint32_t i) {
    const Piece& p = g_pieces[i];
    if (p.picture) return;
    const int64_t common = Overlap(p, x, y, w, h);
    if (2 * common >= Area(p) || 2 * common >= int64_t{w} * h) Remove(i);
  });
  g_pieces.push_back({x, y, w, h, color, true, false, unicode, false, std::move(text)});
  const auto index = static_cast<uint32_t>(g_pieces.size() - 1);
  Register(index);
  g_last = static_cast<long>(index);
  ++g_version;
}

// Text in colour 0, the colour a cleared screen has, erases what it covers.
void Place(int x, int y, int w, int h, std::string text, bool unicode) {
  const int color = getcolor();
  if (color == 0) {
    RemoveCovered(x, y, w, h, true);
    g_last = -1;
  } else {
    Add(x, y, w, h, color, std::move(text), unicode);
  }
}

// Adds the description of the picture in the box (x, y, w, h), clipped to
// the screen; one given before for the same box gives way to it. The text
// drawn so far stays, and so does the bold copy still to come: describing
// draws nothing.
void AddPicture(int64_t x, int64_t y, int64_t w, int64_t h, std::string text, bool panel = false) {
  const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
  const int64_t x1 = std::min<int64_t>(x + w, kScreenWidth);
  const int64_t y1 = std::min<int64_t>(y + h, kScreenHeight);
  if ((text.empty() && !panel) || x0 >= x1 || y0 >= y1) return;
  const int left = static_cast<int>(x0), top = static_cast<int>(y0);
  const int width = static_cast<int>(x1 - x0), height = static_cast<int>(y1 - y0);
  Compact();
  // A piece is listed first in the cell of its top-left corner: one with the same box is there.
  const CellRange r = Cells(left, top, width, height);
  for (const Entry& e : g_cells[r.r0][r.c0]) {
    const Piece& p = g_pieces[e.index];
    if (!p.alive || !p.picture || p.panel != panel || p.x != left || p.y != top || p.w != width ||
        p.h != height) {
      continue;
    }
    if (p.text == text) return;  // described again as it was
    Remove(e.index);
  }
  g_pieces.push_back({left, top, width, height, -1, true, false, false, true, std::move(text), panel});
  Register(static_cast<uint32_t>(g_pieces.size() - 1));
  ++g_version;
}

// Pixels of the piece's box that the ellipse at (x, y) with radii a and b
// covers, counted row by row.
int64_t EllipseOverlap(const Piece& p, int x, int y, double a, double b) {
  int64_t covered = 0;
  for (int row = p.y; row < p.y + p.h; ++row) {
    const double dy = (row - y) / b;
    if (dy * dy > 1) continue;
    const double half = a * std::sqrt(1 - dy * dy);
    const int64_t lo = std::max<int64_t>(static_cast<int64_t>(std::ceil(x - half)), p.x);
    const int64_t hi =
        std::min<int64_t>(static_cast<int64_t>(std::floor(x + half)), int64_t{p.x} + p.w - 1);
    if (lo <= hi) covered += hi - lo + 1;
  }
  return covered;
}

// A hash of the pixels, eight at a time, to tell an image from another put in the same buffer.
uint64_t Hash(const uint8_t* data, size_t n) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, data + i, 8);
    h = (h ^ word) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ data[i]) * 0x100000001B3ull;
  return h;
}

// The width and height of an image buffer.
void ImageSize(const void* buffer, int* width, int* height) {
  const auto* in = static_cast<const uint8_t*>(buffer);
  *width = in[0] | (in[1] << 8);
  *height = in[2] | (in[3] << 8);
}

uint64_t ImageHash(const void* buffer, int width, int height) {
  return Hash(static_cast<const uint8_t*>(buffer) + 4,
              static_cast<size_t>(width) * static_cast<size_t>(height));
}

// After a flood fill: a piece of which no pixel of its colour is left was
// painted over. Done at the model's next use, once the fill has run.
void Settle() {
  if (!g_recheck) return;
  g_recheck = false;
  const uint8_t* pixels = ScreenPixels();
  for (uint32_t i = 0; i < g_pieces.size(); ++i) {
    const Piece& p = g_pieces[i];
    // Blanks have no pixels to look for, they only keep words apart; nor has
    // a picture's description.
    if (!p.alive || p.picture || p.text.find_first_not_of(' ') == std::string::npos) continue;
    const int x0 = std::max(p.x, 0), x1 = std::min(p.x + p.w, kScreenWidth);
    const int y0 = std::max(p.y, 0), y1 = std::min(p.y + p.h, kScreenHeight);
    bool seen = false;
    for (int y = y0; y < y1 && !seen; ++y) {
      const uint8_t* row = pixels + y * kScreenWidth;
      seen = std::find(row + x0, row + x1, static_cast<uint8_t>(p.color)) != row + x1;
    }
    if (!seen) Remove(i);
  }
}

// The reading of a line's pieces, sorted left to right.
std::string JoinLine(std::vector<const Piece*>& pieces) {
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Piece* a, const Piece* b) { return a->x < b->x; });
  std::string out;
  int64_t right = 0;
  bool first = true;
  const Piece* before = nullptr;
  for (const Piece* p : pieces) {
    std::string text = Reading(*p);
    // A small o raised above the text before it is the degree sign of "90~o".
    if (text == "o" && before != nullptr && p->h <= before->h && p->y <= before->y - kApart) {
      text = "\xC2\xB0";
    }
    before = p;
    if (!first && p->x - right > kApart && !out.empty() && out.back() != ' ' &&
        text.front() != ' ') {
      out += ' ';
    }
    out += text;
    right = first ? int64_t{p->x} + p->w : std::max<int64_t>(right, int64_t{p->x} + p->w);
    first = false;
  }
  const size_t begin = out.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return out.substr(begin, out.find_last_not_of(' ') - begin + 1);
}

// A line of text: the top of the group that founded it and its pieces.
struct TextLine {
  int top;
  std::vector<const Piece*> pieces;
};

// Lays text pieces out in lines, top to bottom. Pieces at the same top and
// height go together; the largest groups found the lines, and smaller ones
// (a raised or dropped character) join the line with a group that shares
// most of their height and stands within a line's height of it across:
// text further along the row (a button beside a readout) is a line of its own.
std::vector<TextLine> LayOut(const std::vector<const Piece*>& pieces) {
  std::map<std::pair<int, int>, std::vector<const Piece*>> groups;
  for (const Piece* p : pieces) groups[{p->y, p->h}].push_back(p);
  std::vector<std::pair<std::pair<int, int>, std::vector<const Piece*>>> order(groups.begin(),
                                                                               groups.end());
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
  struct Band {
    int top, h, left, right;
  };
  struct Line {
    int top;  // of the group that founded it
    std::vector<Band> bands;
    std::vector<const Piece*> pieces;
  };
  std::vector<Line> lines;
  for (const auto& [key, members] : order) {
    const auto [top, h] = key;
    int left = members.front()->x, right = left;
    for (const Piece* p : members) {
      left = std::min(left, p->x);
      right = std::max(right, p->x + p->w);
    }
    Line* best = nullptr;
    int best_common = 0;
    for (Line& line : lines) {
      for (const Band& band : line.bands) {
        const int common = std::min(top + h, band.top + band.h) - std::max(top, band.top);
        const int apart = std::max(left - band.right, band.left - right);
        if (2 * common > std::min(h, band.h) && apart <= std::min(h, band.h) && common > best_common) {
          best = &line;
          best_common = common;
        }
      }
    }
    if (best == nullptr) {
      lines.push_back({top, {}, {}});
      best = &lines.back();
    }
    best->bands.push_back({top, h, left, right});
    best->pieces.insert(best->pieces.end(), members.begin(), members.end());
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Line& a, const Line& b) { return a.top < b.top; });
  std::vector<TextLine> out;
  for (Line& line : lines) out.push_back({line.top, std::move(line.pieces)});
  return out;
}

}  // namespace

// ---- fed by the graphics modules ----

void ScreenTextOut(int x, int y, const char* text) {
  Settle();
  if (text == nullptr || *text == '\0') return;
  textsettingstype s;
  gettextsettings(&s);
  const int color = getcolor();
  // The second copy of bold text, told apart before any measuring: half of all text drawn.
  const LastOut& l = g_last_out;
  if (g_last >= 0 && !g_pieces[static_cast<size_t>(g_last)].merged && x == int64_t{l.x} + 1 &&
      y == l.y && color == l.color && s.font == l.font && s.charsize == l.size &&
      s.horiz == l.horiz && s.vert == l.vert && !g_pieces[static_cast<size_t>(g_last)].unicode &&
      g_pieces[static_cast<size_t>(g_last)].text == text) {
    Piece& last = g_pieces[static_cast<size_t>(g_last)];
    last.w += 1;
    last.merged = true;
    ++g_version;
    return;
  }
  g_last_out = {x, y, color, s.font, s.charsize, s.horiz, s.vert};
  const int w = TextWidth(s, text), h = textheight(text);
  // The same justification as the drawing.
  int64_t left = x, top = y;
  if (s.horiz == CENTER_TEXT) left -= w / 2;
  if (s.horiz == RIGHT_TEXT) left -= w;
  if (s.vert == 1) top -= h / 2;
  if (s.vert == BOTTOM_TEXT) top -= h;
  if (OffScreen(left, top, w, h)) {
    g_last = -1;
    return;
  }
  Place(static_cast<int>(left), static_cast<int>(top), w, h, text, false);
}

void NoteSymbol(int x, int y, int width, int height, const char* utf8) {
  Settle();
  if (utf8 == nullptr || *utf8 == '\0') return;
  Place(x, y, width, height, utf8, true);
  g_last = -1;
}

void DescribePicture(int left, int top, int right, int bottom, const char* text) {
  Settle();
  if (text == nullptr) return;
  // Read without the blanks at its ends, as a line is; blanks alone describe nothing.
  const std::string_view s(text);
  const size_t begin = s.find_first_not_of(' ');
  if (begin == std::string_view::npos) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  AddPicture(left, top, int64_t{right} - left + 1, int64_t{bottom} - top + 1,
             std::string(s.substr(begin, s.find_last_not_of(' ') - begin + 1)));
}

void NoteTextPanel(int left, int top, int right, int bottom) {
  Settle();
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  AddPicture(left, top, int64_t{right} - left + 1, int64_t{bottom} - top + 1, std::string(), true);
}

void Announce(int top, const char* text) {
  Settle();
  if (text == nullptr) return;
  const std::string_view s(text);
  const size_t begin = s.find_first_not_of(' ');
  if (begin == std::string_view::npos) return;
  g_note = {true, top, std::string(s.substr(begin, s.find_last_not_of(' ') - begin + 1))};
  ++g_version;
  g_noted.lines = ScreenTextLines();
  g_noted.version = g_version;
  ++g_noted.count;
}

void ScreenTextCover(int left, int top, int right, int bottom) {
  Settle();
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left <= 0 && top <= 0 && right >= kScreenWidth - 1 && bottom >= kScreenHeight - 1) {
    ScreenTextClear();
    return;
  }
  const int64_t w = int64_t{right} - left + 1, h = int64_t{bottom} - top + 1;
  if (OffScreen(left, top, w, h)) return;
  // Clipped to the screen; a piece's area counts only its part on the screen anyway.
  const int x0 = std::max(left, -1), y0 = std::max(top, -1);
  const int x1 = std::min(right, kScreenWidth), y1 = std::min(bottom, kScreenHeight);
  RemoveCovered(x0, y0, x1 - x0 + 1, y1 - y0 + 1, false);
}

void ScreenTextCoverEllipse(int x, int y, int xradius, int yradius) {
  Settle();
  if (xradius <= 0 || yradius <= 0) return;
  const double a = xradius, b = yradius;
  ForNear(int64_t{x} - xradius, int64_t{y} - yradius, 2 * int64_t{xradius} + 1,
          2 * int64_t{yradius} + 1, [&](uint32_t i) {
            const Piece& p = g_pieces[i];
            // A lens filled in the middle of a picture leaves its description;
            // an ellipse over half of it or more has cleared it.
            if (p.picture) {
              const int64_t bound = Overlap(p, int64_t{x} - xradius, int64_t{y} - yradius,
                                            2 * int64_t{xradius} + 1, 2 * int64_t{yradius} + 1);
              if (2 * bound >= Area(p) && 2 * EllipseOverlap(p, x, y, a, b) >= Area(p)) Remove(i);
              return;
            }
            const double dx = (p.x + p.w / 2.0 - x) / a, dy = (p.y + p.h / 2.0 - y) / b;
            if (dx * dx + dy * dy < 1) Remove(i);
          });
}

void ScreenTextFloodFill() { g_recheck = true; }

void ScreenTextSaveImage(int left, int top, int right, int bottom, const void* buffer) {
  Settle();
  if (buffer == nullptr) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  SavedImage saved{buffer, left, top, 0, 0, 0, {}};
  ImageSize(buffer, &saved.width, &saved.height);
  // The descriptions of pictures mostly inside go too: a picture in an image
  // put back is on the screen again, as its text is, and reads again.
  for (const Piece& p : g_pieces) {
    if (p.alive && MostlyIn(p, left, top, saved.width, saved.height)) saved.pieces.push_back(p);
  }
  std::erase_if(g_saved, [&](const SavedImage& s) { return s.buffer == buffer; });
  if (saved.pieces.empty()) return;  // nothing to bring back
  saved.hash = ImageHash(buffer, saved.width, saved.height);
  if (g_saved.size() >= kMaxSaved) g_saved.erase(g_saved.begin());
  g_saved.push_back(std::move(saved));
}

void ScreenTextPutImage(int left, int top, const void* buffer, int op) {
  Settle();
  if (buffer == nullptr) return;
  int width, height;
  ImageSize(buffer, &width, &height);
  if (width == 0 || height == 0) return;
  ScreenTextCover(left, top, Clamp(int64_t{left} + width - 1), Clamp(int64_t{top} + height - 1));
  if (op != COPY_PUT) return;  // combined, the image shows no text of its own
  for (const SavedImage& s : g_saved) {
    if (s.buffer != buffer || s.width != width || s.height != height) continue;
    if (s.hash != ImageHash(buffer, width, height)) return;
    for (const Piece& p : s.pieces) {
      g_last = -1;
      if (p.picture) {
        AddPicture(int64_t{p.x} - s.left + left, int64_t{p.y} - s.top + top, p.w, p.h, p.text, p.panel);
      } else {
        Add(p.x - s.left + left, p.y - s.top + top, p.w, p.h, p.color, p.text, p.unicode);
      }
    }
    g_last = -1;
    return;
  }
}

void ScreenTextClear() {
  g_recheck = false;
  if (g_note.given) {
    g_note = {};
    ++g_version;
  }
  if (g_pieces.empty()) return;
  g_pieces.clear();
  ClearCells();
  g_dead = 0;
  g_last = -1;
  ++g_version;
}

// ---- read by the front ends ----

std::vector<ScreenTextItem> ScreenTextItems() {
  Settle();
  std::vector<ScreenTextItem> out;
  for (const Piece& p : g_pieces) {
    if (p.alive && !p.panel) out.push_back({p.x, p.y, p.w, p.h, p.color, Reading(p), p.picture});
  }
  return out;
}

std::vector<std::string> ScreenTextLines() {
  Settle();
  std::vector<const Piece*> pictures, text;
  for (const Piece& p : g_pieces) {
    if (p.alive) (p.picture ? pictures : text).push_back(&p);
  }
  // Pictures side by side read left to right.
  std::stable_sort(pictures.begin(), pictures.end(),
                   [](const Piece* a, const Piece* b) { return a->x < b->x; });
  // The smallest picture holding half or more of the box, or -1: also when
  // that is a panel of the program's own text (NoteTextPanel).
  auto owner = [&](int x, int y, int w, int h) {
    const Piece box{x, y, w, h, 0, true, false, false, false, {}};
    long found = -1;
    for (size_t k = 0; k < pictures.size(); ++k) {
      const Piece& pic = *pictures[k];
      if (MostlyIn(box, pic.x, pic.y, pic.w, pic.h) &&
          (found < 0 || Area(pic) < Area(*pictures[static_cast<size_t>(found)]))) {
        found = static_cast<long>(k);
      }
    }
    return found >= 0 && pictures[static_cast<size_t>(found)]->panel ? -1 : found;
  };
  std::vector<std::pair<int, std::string>> lines;
  // The program's note first, so that it comes before the text at its top.
  if (g_note.given) lines.push_back({g_note.top, NoteReading()});
  std::vector<std::vector<std::string>> labels(pictures.size());
  for (TextLine& line : LayOut(text)) {
    std::stable_sort(line.pieces.begin(), line.pieces.end(),
                     [](const Piece* a, const Piece* b) { return a->x < b->x; });
    int height = 0;
    for (const Piece* p : line.pieces) height = std::max(height, p->h);
    // The line's runs: pieces no further apart than the line is high. A run
    // in a picture is one of its labels; the others stay the page's line.
    std::vector<const Piece*> page;
    size_t begin = 0;
    while (begin < line.pieces.size()) {
      size_t end = begin + 1;
      int left = line.pieces[begin]->x, top = line.pieces[begin]->y;
      int right = left + line.pieces[begin]->w, bottom = top + line.pieces[begin]->h;
      while (end < line.pieces.size() && line.pieces[end]->x - right <= height) {
        const Piece* p = line.pieces[end++];
        right = std::max(right, p->x + p->w);
        top = std::min(top, p->y);
        bottom = std::max(bottom, p->y + p->h);
      }
      std::vector<const Piece*> run(line.pieces.begin() + static_cast<long>(begin),
                                    line.pieces.begin() + static_cast<long>(end));
      const long k = owner(left, top, right - left, bottom - top);
      if (k < 0) {
        page.insert(page.end(), run.begin(), run.end());
      } else if (std::string label = JoinLine(run); !label.empty()) {
        labels[static_cast<size_t>(k)].push_back(std::move(label));
      }
      begin = end;
    }
    if (std::string joined = JoinLine(page); !joined.empty()) lines.push_back({line.top, joined});
  }
  for (size_t k = 0; k < pictures.size(); ++k) {
    if (pictures[k]->panel) continue;
    std::string reading = Reading(*pictures[k]);
    std::string joined;
    for (const std::string& label : labels[k]) {
      if (!joined.empty()) joined += "; ";
      joined += label;
    }
    if (!joined.empty()) {
      if (reading.back() != '.' && reading.back() != '!' && reading.back() != '?') reading += '.';
      reading += " Labels: " + joined;
      if (joined.back() != '.') reading += '.';
    }
    lines.push_back({pictures[k]->y, std::move(reading)});
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (auto& line : lines) out.push_back(std::move(line.second));
  return out;
}

std::string ScreenTextUtf8() {
  std::string out;
  for (const std::string& line : ScreenTextLines()) out += line + "\n";
  return out;
}

const ScreenTextNoted& ScreenTextLastNote() { return g_noted; }

uint64_t ScreenTextVersion() {
  Settle();
  return g_version;
}
