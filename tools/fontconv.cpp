// Build-time font converter. Reads an 8 x 8 PSF console font (gzip or plain)
// and the Hershey .jhf stroked fonts, and writes the C++ tables declared in
// platform/fonts.h, so that the program itself reads no font file.
//
// usage: lumaris_fontconv OUT.cpp PSF_8X8 PSF_8X16 HERSHEY_DIR
//
// The 8 x 8 font gives every code page 437 glyph it has. The 8-pixel VGA fonts
// of Debian's console-setup carry wrong glyphs for the Greek block (224..239:
// alpha shows as sharp s, pi as the identity sign, Theta as a box corner), so
// that block, and any glyph the 8 x 8 font lacks, comes from the 8 x 16 font
// of the same family, squeezed to 8 rows.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/fonts.h"

namespace {

// ---- code page 437 ----

// Code points to try when a font lacks the usual one.
const std::map<uint32_t, std::vector<uint32_t>> kAlternatives = {
    {0x25BA, {0x25B6}},          // black right-pointing pointer / triangle
    {0x25C4, {0x25C0}},          // black left-pointing pointer / triangle
    {0x00A0, {0x0020}},          // no-break space
    {0x2219, {0x00B7, 0x22C5}},  // bullet operator
    {0x00B5, {0x03BC}},          // micro sign / mu
    {0x03A9, {0x2126}},          // omega / ohm sign
};

// ---- input ----

std::vector<uint8_t> ReadGzip(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");  // also reads files that are not compressed
  if (!f) throw std::runtime_error("cannot open " + path);
  std::vector<uint8_t> data;
  uint8_t buf[65536];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
  bool failed = n < 0;
  gzclose(f);
  if (failed) throw std::runtime_error("cannot decompress " + path);
  return data;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// ---- PSF console fonts ----

struct BitmapGlyphs {
  std::vector<std::vector<uint8_t>> rows;  // 8 or 16 rows per glyph
  std::map<uint32_t, size_t> by_code;      // Unicode code point -> glyph
};

uint32_t Le32(const std::vector<uint8_t>& d, size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

BitmapGlyphs ParsePsf(const std::vector<uint8_t>& d, const std::string& name) {
  BitmapGlyphs out;
  auto need = [&](size_t n) {
    if (d.size() < n) throw std::runtime_error(name + ": truncated font");
  };
  size_t count = 0, height = 0, stride = 0, glyphs_at = 0, table_at = 0;
  bool has_table = false, psf2 = false;
  need(4);
  if (d[0] == 0x36 && d[1] == 0x04) {  // PSF1: 8 pixels wide
    count = (d[2] & 1) ? 512 : 256;
    height = stride = d[3];
    has_table = (d[2] & 6) != 0;
    glyphs_at = 4;
  } else if (Le32(d, 0) == 0x864AB572) {  // PSF2
    need(32);
    psf2 = true;
    uint32_t header = Le32(d, 8), flags = Le32(d, 12);
    count = Le32(d, 16);
    stride = Le32(d, 20);
    height = Le32(d, 24);
    uint32_t width = Le32(d, 28);
    if (width != 8) throw std::runtime_error(name + ": glyphs are not 8 pixels wide");
    has_table = flags & 1;
    glyphs_at = header;
  } else {
    throw std::runtime_error(name + ": not a PSF font");
  }
  if ((height != 8 && height != 16) || stride != height) {
    throw std::runtime_error(name + ": glyphs are not 8 x 8 or 8 x 16");
  }
  table_at = glyphs_at + count * stride;
  need(table_at);
  for (size_t g = 0; g < count; ++g) {
    out.rows.emplace_back(d.begin() + glyphs_at + g * stride, d.begin() + glyphs_at + (g + 1) * stride);
  }
  if (!has_table) {  // glyph n is character n
    for (size_t g = 0; g < count && g < 256; ++g) out.by_code.emplace(Cp437ToUnicode(static_cast<uint8_t>(g)), g);
    return out;
  }
  size_t at = table_at;
  for (size_t g = 0; g < count && at < d.size(); ++g) {
    bool in_sequence = false;  // only single code points count, not combining sequences
    if (!psf2) {
      while (at + 1 < d.size()) {
        uint32_t u = d[at] | d[at + 1] << 8;
        at += 2;
        if (u == 0xFFFF) break;
        if (u == 0xFFFE) in_sequence = true;
        if (!in_sequence) out.by_code.emplace(u, g);
      }
    } else {
      while (at < d.size() && d[at] != 0xFF) {
        if (d[at] == 0xFE) {
          in_sequence = true;
          ++at;
          continue;
        }
        uint32_t b = d[at], u = 0;
        size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (at + len > d.size()) throw std::runtime_error(name + ": bad Unicode table");
        u = len == 1 ? b : b & (0x3F >> (len - 1));
        for (size_t k = 1; k < len; ++k) u = u << 6 | (d[at + k] & 0x3F);
        at += len;
        if (!in_sequence) out.by_code.emplace(u, g);
      }
      ++at;
    }
  }
  return out;
}

// An 8 x 16 glyph as 8 rows: the cap line (row 2) goes to row 0, the x-height
// (row 5) to row 2, the baseline (row 11) to row 6 and the descender to row 7;
// merged rows are OR-ed so that no horizontal stroke is lost.
std::vector<uint8_t> Squeeze(const std::vector<uint8_t>& tall) {
  static const std::vector<int> kFrom[8] = {{2, 3}, {4}, {5}, {6, 7}, {8, 9}, {10}, {11}, {12, 13}};
  std::vector<uint8_t> rows(8, 0);
  for (int r = 0; r < 8; ++r) {
    for (int from : kFrom[r]) rows[r] |= tall[from];
  }
  return rows;
}

// The glyph for a code page 437 character, trying the alternative code
// points too; null when the font has none.
const std::vector<uint8_t>* Find(const BitmapGlyphs& font, int c) {
  const uint32_t code = Cp437ToUnicode(static_cast<uint8_t>(c));
  std::vector<uint32_t> tries = {code};
  auto alt = kAlternatives.find(code);
  if (alt != kAlternatives.end()) tries.insert(tries.end(), alt->second.begin(), alt->second.end());
  for (uint32_t u : tries) {
    auto hit = font.by_code.find(u);
    if (hit != font.by_code.end()) return &font.rows[hit->second];
  }
  return nullptr;
}

// ---- Hershey .jhf fonts ----

struct Stroked {
  bool present = false;
  int left = 0, right = 0;
  std::vector<std::pair<int, int>> points;  // x == kPenUp lifts the pen
};
constexpr int kPenUp = -128;

// A .jhf file: one glyph a record, in character order from 32. A record is a
// 5-column number, a 3-column vertex count (the bearing pair included), then
// that many character pairs, each coordinate a character minus 'R'; " R"
// lifts the pen. Long records continue on the following lines.
std::vector<Stroked> ParseJhf(const std::string& path) {
  std::vector<std::string> lines = ReadLines(path);
  std::vector<Stroked> glyphs;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& head = lines[i];
    if (head.find_first_not_of(' ') == std::string::npos) continue;
    if (head.size() < 10) throw std::runtime_error(path + ": short record at line " + std::to_string(i + 1));
    int count = std::stoi(head.substr(5, 3));
    std::string body = head.substr(8);
    while (static_cast<int>(body.size()) < 2 * count && i + 1 < lines.size()) body += lines[++i];
    if (count < 1 || static_cast<int>(body.size()) < 2 * count) {
      throw std::runtime_error(path + ": bad record at line " + std::to_string(i + 1));
    }
    Stroked g;
    g.present = true;
    g.left = body[0] - 'R';
    g.right = body[1] - 'R';
    for (int k = 1; k < count; ++k) {
      char a = body[2 * k], b = body[2 * k + 1];
      if (a == ' ' && b == 'R') {
        g.points.emplace_back(kPenUp, 0);
      } else {
        g.points.emplace_back(a - 'R', b - 'R');
      }
    }
    // A glyph with ink but no width (the triplex "J" has equal bearings) gets
    // bearings two units clear of its ink.
    if (g.right <= g.left) {
      int lo = 0, hi = 0;
      bool any = false;
      for (auto [x, y] : g.points) {
        if (x == kPenUp) continue;
        lo = any ? std::min(lo, x) : x;
        hi = any ? std::max(hi, x) : x;
        any = true;
      }
      if (any) {
        g.left = lo - 2;
        g.right = hi + 2;
      }
    }
    glyphs.push_back(std::move(g));
  }
  return glyphs;
}

// The glyph of ASCII character c in a .jhf font (which starts at 32).
const Stroked& JhfChar(const std::vector<Stroked>& font, int c, const std::string& name) {
  size_t at = static_cast<size_t>(c - 32);
  if (c < 32 || at >= font.size()) throw std::runtime_error(name + ": no glyph for " + std::to_string(c));
  return font[at];
}

// Where a code page 437 glyph above 127 comes from: up to three glyphs of
// the font's own, Greek or mathematical .jhf file, each moved by (0, dy).
enum Source { kOwn, kGreek, kMath };
struct Piece {
  Source source;
  char c;
  int dy;
  // Drop the short vertical ticks at the ends of the glyph (the Hershey
  // tilde starts and ends with one, to look heavier).
  bool trim_ticks = false;
};
struct Extra {
  int code;
  std::vector<Piece> pieces;  // the first one gives the bearings
};

// Greek letters sit on A..X and a..x of the Greek files in alphabet order.
const std::vector<Extra> kExtras = {
    {224, {{kGreek, 'a', 0}}},  // alpha
    {225, {{kGreek, 'b', 0}}},  // sharp s, drawn as beta as on the classic screen
    {226, {{kGreek, 'C', 0}}},  // Gamma
    {227, {{kGreek, 'p', 0}}},  // pi
    {228, {{kGreek, 'R', 0}}},  // Sigma
    {229, {{kGreek, 'r', 0}}},  // sigma
    {230, {{kGreek, 'l', 0}}},  // micro / mu
    {231, {{kGreek, 's', 0}}},  // tau
    {232, {{kGreek, 'U', 0}}},  // Phi
    {233, {{kGreek, 'H', 0}}},  // Theta
    {234, {{kGreek, 'X', 0}}},  // Omega
    {235, {{kGreek, 'd', 0}}},  // delta
    {237, {{kGreek, 'u', 0}}},  // phi
    {238, {{kGreek, 'e', 0}}},  // epsilon
    {240, {{kMath, '@', 0}}},   // identical to
    {241, {{kMath, '!', 0}}},   // plus-minus
    {242, {{kMath, '\'', 0}}},  // greater than or equal
    {243, {{kMath, '&', 0}}},   // less than or equal
    {246, {{kOwn, '-', 0}, {kOwn, '.', -14}, {kOwn, '.', -2}}},  // division: minus between two dots
    // Approximately equal: two tildes without their end ticks, which at body
    // size joined the two waves with a vertical stroke on the left.
    {247, {{kOwn, '~', -4, true}, {kOwn, '~', 4, true}}},
    {248, {{kMath, '`', 0}}},   // degree (a small raised ring)
    {249, {{kMath, '$', 0}}},   // bullet operator
    {250, {{kMath, '$', 0}}},   // middle dot
    {255, {{kOwn, ' ', 0}}},    // no-break space
};

struct StrokedFont {
  std::string own, greek, math;  // file names in the Hershey folder
  int drop;                      // font units every glyph moves down (kStrokeDrop)
};
// Triplex from the triplex roman, with the complex Greek (the nearest weight);
// small from the simplex roman; sans-serif from the Futura-like simplex.
const StrokedFont kStrokedFonts[3] = {
    {"rowmant.jhf", "greekc.jhf", "mathlow.jhf", kStrokeDrop[0]},
    {"rowmans.jhf", "greeks.jhf", "mathlow.jhf", kStrokeDrop[1]},
    {"futural.jhf", "greeks.jhf", "mathlow.jhf", kStrokeDrop[2]},
};

// A glyph's points without a vertical segment at its very start or end.
std::vector<std::pair<int, int>> TrimTicks(std::vector<std::pair<int, int>> points) {
  if (points.size() >= 3 && points[0].first == points[1].first && points[2].first != kPenUp) {
    points.erase(points.begin());
  }
  const size_t n = points.size();
  if (n >= 3 && points[n - 1].first == points[n - 2].first && points[n - 3].first != kPenUp) {
    points.pop_back();
  }
  return points;
}

std::vector<Stroked> BuildStroked(const std::string& dir, const StrokedFont& spec) {
  std::vector<Stroked> own = ParseJhf(dir + "/" + spec.own);
  std::vector<Stroked> greek = ParseJhf(dir + "/" + spec.greek);
  std::vector<Stroked> math = ParseJhf(dir + "/" + spec.math);
  std::vector<Stroked> out(256);
  for (int c = 32; c <= 126; ++c) out[c] = JhfChar(own, c, spec.own);
  for (const Extra& e : kExtras) {
    Stroked g;
    for (size_t k = 0; k < e.pieces.size(); ++k) {
      const Piece& p = e.pieces[k];
      const std::vector<Stroked>& from = p.source == kOwn ? own : p.source == kGreek ? greek : math;
      const std::string& name = p.source == kOwn ? spec.own : p.source == kGreek ? spec.greek : spec.math;
      const Stroked& piece = JhfChar(from, p.c, name);
      if (k == 0) {
        g.left = piece.left;
        g.right = piece.right;
      } else {
        g.points.emplace_back(kPenUp, 0);
      }
      const auto points = p.trim_ticks ? TrimTicks(piece.points) : piece.points;
      for (auto [x, y] : points) g.points.emplace_back(x, x == kPenUp ? 0 : y + p.dy);
    }
    g.present = true;
    out[e.code] = std::move(g);
  }
  for (int c = 0; c < 256; ++c) {
    for (auto& [x, y] : out[c].points) {
      if (x == kPenUp) continue;
      y += spec.drop;
      if (y < kStrokeTop || y > kStrokeBottom + spec.drop || x < -100 || x > 100) {
        throw std::runtime_error(spec.own + ": glyph " + std::to_string(c) + " leaves the font's cell");
      }
    }
  }
  return out;
}

// ---- output ----

std::string Hex(unsigned v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02X", v);
  return buf;
}

void Write(const std::string& path, const std::vector<std::vector<uint8_t>>& bitmap,
           const std::vector<std::vector<Stroked>>& stroked, const std::string& sources) {
  std::ostringstream o;
  o << "// Generated at build time by lumaris_fontconv from " << sources << ". Do not edit.\n";
  o << "#include \"platform/fonts.h\"\n\n";
  o << "const uint8_t kBitmapFont[256][8] = {\n";
  for (int c = 0; c < 256; ++c) {
    o << "    {";
    for (int r = 0; r < 8; ++r) o << (r ? ", " : "") << Hex(bitmap[c][r]);
    o << "},  // " << c << "\n";
  }
  o << "};\n\n";
  std::ostringstream glyphs;
  o << "const StrokePoint kStrokePoints[] = {\n";
  size_t first = 0;
  o << "    {0, 0},  // keeps the array non-empty\n";
  first = 1;
  glyphs << "const StrokeGlyph kStrokeGlyphs[3][256] = {\n";
  for (size_t f = 0; f < stroked.size(); ++f) {
    glyphs << "    {\n";
    for (int c = 0; c < 256; ++c) {
      const Stroked& g = stroked[f][c];
      glyphs << "        {" << first << ", " << g.points.size() << ", " << g.left << ", " << g.right << ", "
             << (g.present ? 1 : 0) << "},  // " << c << "\n";
      if (!g.points.empty()) {
        o << "   ";
        for (auto [x, y] : g.points) o << " {" << x << ", " << y << "},";
        o << "  // font " << f + 1 << " code " << c << "\n";
      }
      first += g.points.size();
    }
    glyphs << "    },\n";
  }
  o << "};\n\n" << glyphs.str() << "};\n";
  std::ofstream out(path, std::ios::binary);
  out << o.str();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s OUT.cpp PSF_8X8 PSF_8X16 HERSHEY_DIR\n", argv[0]);
    return 2;
  }
  try {
    const std::string out = argv[1], small = argv[2], tall = argv[3], dir = argv[4];
    BitmapGlyphs small_glyphs = ParsePsf(ReadGzip(small), small);
    BitmapGlyphs tall_glyphs = ParsePsf(ReadGzip(tall), tall);
    if (small_glyphs.rows.empty() || small_glyphs.rows[0].size() != 8) throw std::runtime_error(small + ": not 8 x 8");
    if (tall_glyphs.rows.empty() || tall_glyphs.rows[0].size() != 16) throw std::runtime_error(tall + ": not 8 x 16");
    std::vector<std::vector<uint8_t>> bitmap(256, std::vector<uint8_t>(8, 0));
    for (int c = 1; c < 256; ++c) {
      const std::vector<uint8_t>* g = (c >= 224 && c <= 239) ? nullptr : Find(small_glyphs, c);
      if (g) {
        bitmap[c] = *g;
      } else if ((g = Find(tall_glyphs, c))) {
        bitmap[c] = Squeeze(*g);
      }
    }
    std::vector<std::vector<Stroked>> stroked;
    for (const StrokedFont& spec : kStrokedFonts) stroked.push_back(BuildStroked(dir, spec));
    auto base = [](const std::string& path) { return path.substr(path.find_last_of('/') + 1); };
    Write(out, bitmap, stroked, base(small) + ", " + base(tall) + " and the Hershey fonts");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lumaris_fontconv: %s\n", e.what());
    return 1;
  }
  return 0;
}
