// The exactness guard: screen hashes that must stay as recorded.
//
// - the walks: every NAME.walk under lessons/, menus/ and shell/ is a replay
//   script through one topic (its pages both ways, its experiment's limits,
//   its quiz's outcomes) or through the menus of one edition, run fresh by
//   lumaris-replay with the options its second line names; NAME.golden
//   beside it keeps a hash and the screen's text of each `shot`. A change in
//   one topic re-records that topic's walk alone.
// - tests/golden/primitives.txt: for each graphics primitive a long random sequence of
//   calls under random settings (write modes, thicknesses, line styles, fill
//   patterns, fonts and sizes, on and off the screen), the screen hashed
//   after each call; and the same for the frame conversions.
//
// Making the layer faster must never change these. Only a commit that
// changes a drawing on purpose records them again, with
//   LUMARIS_GOLDEN_RECORD=1 build/bin/golden_tests
// (every walk and table) or LUMARIS_GOLDEN_RECORD=lessons/ray/basic/refraction
// (the walks named, comma-separated)
// and names the screens that changed and why (README, "Golden screens").
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen.h"
#include "platform/shared/frame.h"
#include "tests/golden/indexed_png.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(LUMARIS_SOURCE_DIR) / "tests" / "golden";

bool Recording() {
  const char* v = std::getenv("LUMARIS_GOLDEN_RECORD");
  return v != nullptr && *v != '\0' && std::string(v) != "0";
}

// ---- hashing ----

// A 64-bit hash of bytes, eight at a time (enough to tell screens apart;
// not for security).
struct Hasher {
  uint64_t h = 0x9E3779B97F4A7C15ull;

  void Word(uint64_t w) {
    h ^= w;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  }
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      Word(w);
    }
    uint64_t tail = n;
    for (; i < n; ++i) tail = (tail << 8) | p[i];
    Word(tail);
  }
  void Int(int64_t v) { Word(static_cast<uint64_t>(v)); }
  std::string Hex() const {
    uint64_t x = h;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(x));
    return buf;
  }
};

// ---- the golden files: "NAME HASH" a line, # comments ----

using Hashes = std::vector<std::pair<std::string, std::string>>;

Hashes ReadGolden(const fs::path& path) {
  Hashes out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t space = line.rfind(' ');
    if (space == std::string::npos) continue;
    out.emplace_back(line.substr(0, space), line.substr(space + 1));
  }
  return out;
}

void WriteGolden(const fs::path& path, const std::string& header, const Hashes& hashes) {
  std::ofstream out(path, std::ios::binary);
  out << header;
  for (const auto& [name, hash] : hashes) out << name << ' ' << hash << '\n';
}

// Records the hashes when recording, else checks them against the file:
// reports the first few that differ by name, and any missing or extra.
void CheckOrRecord(const fs::path& path, const std::string& header, const Hashes& now) {
  if (Recording()) {
    WriteGolden(path, header, now);
    std::printf("recorded %zu hashes in %s\n", now.size(), path.c_str());
    return;
  }
  const Hashes golden = ReadGolden(path);
  ASSERT_FALSE(golden.empty()) << path << " is missing or empty";
  int reported = 0;
  for (size_t i = 0; i < std::min(golden.size(), now.size()); ++i) {
    EXPECT_EQ(now[i].first, golden[i].first) << "entry " << i << " of " << path;
    if (now[i].first != golden[i].first) return;
    if (now[i].second != golden[i].second && reported++ < 10) {
      ADD_FAILURE() << now[i].first << " differs from " << path.filename() << " (first differences listed)";
    }
  }
  EXPECT_EQ(now.size(), golden.size()) << "entries in " << path;
  EXPECT_EQ(reported, 0) << "hashes that differ from " << path;
}

// ---- the walk through the replay runner ----

// ---- the walks: one per topic, and one per edition for the menus ----

// A walk: a replay script NAME.walk beside the topic (or the menus) it walks
// through, whose second line names the runner's options ("# lumaris-replay
// --edition demo --seed 1"), and NAME.golden beside it with a hash and the
// screen's text of every shot.
struct WalkFile {
  fs::path path;
  std::string name;     // the path from the source folder, without ".walk"
  std::string options;  // the runner's options
};

void PrintTo(const WalkFile& w, std::ostream* os) { *os << w.name; }

std::vector<WalkFile> FindWalks() {
  std::vector<WalkFile> walks;
  const fs::path root = LUMARIS_SOURCE_DIR;
  for (const char* folder : {"lessons", "menus", "shell"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".walk") continue;
      WalkFile w;
      w.path = entry.path();
      w.name = fs::relative(entry.path(), root).replace_extension().string();
      std::ifstream in(entry.path());
      const std::string mark = "# lumaris-replay ";
      for (std::string line; std::getline(in, line);) {
        if (line.rfind(mark, 0) == 0) {
          w.options = line.substr(mark.size());
          break;
        }
      }
      walks.push_back(std::move(w));
    }
  }
  std::sort(walks.begin(), walks.end(), [](const WalkFile& a, const WalkFile& b) { return a.name < b.name; });
  return walks;
}

// Recording this walk: LUMARIS_GOLDEN_RECORD=1 records every walk, a list of
// names (comma-separated, "lessons/ray/basic/refraction") only those.
bool RecordingWalk(const WalkFile& w) {
  if (!Recording()) return false;
  const std::string v = std::getenv("LUMARIS_GOLDEN_RECORD");
  if (v == "1") return true;
  std::istringstream names(v);
  for (std::string name; std::getline(names, name, ',');) {
    if (name == w.name) return true;
  }
  return false;
}

// One screen of a walk: its shot's name, hash and text.
struct Screen {
  std::string name, hash, text;
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The golden file: "shot NAME HASH" lines, each followed by the screen's
// text lines, each as "| LINE"; "#" lines are comments.
std::vector<Screen> ReadWalkGolden(const fs::path& path) {
  std::vector<Screen> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("shot ", 0) == 0) {
      const size_t space = line.rfind(' ');
      out.push_back({line.substr(5, space - 5), line.substr(space + 1), ""});
    } else if (line.rfind("| ", 0) == 0 && !out.empty()) {
      out.back().text += line.substr(2) + "\n";
    }
  }
  return out;
}

void WriteWalkGolden(const fs::path& path, const WalkFile& w, const std::vector<Screen>& screens) {
  std::ofstream out(path, std::ios::binary);
  out << "# The screens of " << w.path.filename().string() << " as lumaris-replay " << w.options
      << " shows them:\n# a hash and the screen's text for each shot. Recorded only by a commit\n"
      << "# that changes these screens on purpose (README, \"Golden screens\").\n";
  for (const Screen& s : screens) {
    out << "shot " << s.name << ' ' << s.hash << '\n';
    std::istringstream lines(s.text);
    for (std::string line; std::getline(lines, line);) out << "| " << line << '\n';
  }
}

class GoldenWalk : public ::testing::TestWithParam<WalkFile> {};

TEST_P(GoldenWalk, ScreensAndTheirTextStayAsRecorded) {
  const WalkFile& w = GetParam();
  ASSERT_FALSE(w.options.empty()) << w.path << " names no options (# lumaris-replay ...)";
  const fs::path dir = fs::temp_directory_path() /
                       ("lumaris-golden-" + std::to_string(::getpid()) + "-" + fs::path(w.name).filename().string());
  fs::remove_all(dir);
  fs::create_directories(dir);

  // The walk as written, with the screen's text written beside each shot.
  std::vector<std::string> shots;
  std::string script;
  {
    std::ifstream in(w.path);
    for (std::string line; std::getline(in, line);) {
      script += line + "\n";
      std::istringstream words(line);
      std::string command, file;
      if (!(words >> command >> file) || command != "shot") continue;
      const std::string name = fs::path(file).stem().string();
      ASSERT_EQ(std::count(shots.begin(), shots.end(), name), 0) << name << " shot twice";
      shots.push_back(name);
      script += "text " + name + ".txt\n";
    }
  }
  ASSERT_FALSE(shots.empty()) << w.path << " takes no shot";
  std::ofstream(dir / "walk.txt") << script;
  const std::string command = "cd '" + dir.string() + "' && '" + LUMARIS_REPLAY_EXE + "' " + w.options +
                              " --max-seconds 600 walk.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

  std::vector<Screen> now;
  for (const std::string& shot : shots) {
    std::vector<uint8_t> pixels;
    std::vector<png_color> palette;
    ASSERT_TRUE(ReadIndexedPng(dir / (shot + ".png"), &pixels, &palette)) << shot;
    Hasher h;
    h.Bytes(pixels.data(), pixels.size());
    h.Bytes(palette.data(), palette.size() * sizeof(png_color));
    now.push_back({shot, h.Hex(), ReadText(dir / (shot + ".txt"))});
  }
  fs::remove_all(dir);

  fs::path golden = w.path;
  golden.replace_extension(".golden");
  if (RecordingWalk(w)) {
    WriteWalkGolden(golden, w, now);
    std::printf("recorded %zu screens in %s\n", now.size(), golden.c_str());
    return;
  }
  const std::vector<Screen> want = ReadWalkGolden(golden);
  ASSERT_FALSE(want.empty()) << golden << " is missing or empty (LUMARIS_GOLDEN_RECORD=" << w.name << ")";
  int reported = 0;
  for (size_t i = 0; i < std::min(want.size(), now.size()); ++i) {
    ASSERT_EQ(now[i].name, want[i].name) << "shot " << i << " of " << w.name;
    if (now[i].hash != want[i].hash && reported++ < 10) {
      ADD_FAILURE() << now[i].name << ": the screen differs from " << golden.filename();
    }
    if (now[i].text != want[i].text && reported++ < 10) {
      ADD_FAILURE() << now[i].name << ": its text differs from " << golden.filename() << ":\n"
                    << now[i].text << "recorded:\n" << want[i].text;
    }
  }
  EXPECT_EQ(now.size(), want.size()) << "shots of " << w.name;
}

INSTANTIATE_TEST_SUITE_P(Walks, GoldenWalk, ::testing::ValuesIn(FindWalks()), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

// ---- random sequences of primitive calls ----

// A small portable generator, so that the sequences are the same with every
// standard library.
struct Rng {
  uint64_t s;
  uint64_t Next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number in [lo, hi].
  int In(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(int64_t{hi} - lo + 1));
  }
  bool Chance(int percent) { return In(0, 99) < percent; }
};

// A coordinate: mostly on or near the screen, sometimes far off it, now and
// then at the ends of the int range.
int Coord(Rng& r, int size) {
  const int k = r.In(0, 99);
  if (k < 80) return r.In(-40, size + 40);
  if (k < 95) return r.In(-3000, size + 3000);
  if (k < 98) return r.In(-2000000, 2000000);
  return r.Chance(50) ? INT_MIN + r.In(0, 2) : INT_MAX - r.In(0, 2);
}

// A coordinate as Coord gives, without the ends of the int range (text
// arithmetic on the position is plain int).
int TextCoord(Rng& r, int size) {
  const int c = Coord(r, size);
  return c < -2000000 || c > 2000000 ? c / 1024 : c;
}

// A length for radii: mostly small, sometimes large or negative.
int Radius(Rng& r) {
  const int k = r.In(0, 99);
  if (k < 70) return r.In(0, 120);
  if (k < 85) return r.In(0, 3);
  if (k < 95) return r.In(100, 3000);
  if (k < 98) return r.In(-5, -1);
  return r.In(100000, 5000000);
}

int Angle(Rng& r) {
  const int k = r.In(0, 99);
  if (k < 70) return r.In(0, 360);
  if (k < 85) return 90 * r.In(-4, 4);
  return r.In(-1000, 1000);
}

// Random drawing settings: colour, write mode, line style and thickness,
// fill style or pattern, font, size and justification.
void RandomSettings(Rng& r) {
  setcolor(r.In(0, 31));
  setwritemode(r.Chance(50) ? COPY_PUT : XOR_PUT);
  static const int kStyles[] = {SOLID_LINE, DOTTED_LINE, 2, DASHED_LINE, 4};
  setlinestyle(kStyles[r.In(0, 4)], static_cast<unsigned>(r.Next()), r.In(1, 3));
  if (r.Chance(5)) setlinestyle(r.In(5, 9), 0, r.In(0, 5));  // refused
  switch (r.In(0, 3)) {
    case 0: setfillstyle(EMPTY_FILL, r.In(0, 15)); break;
    case 1: setfillstyle(r.In(1, 11), r.In(0, 15)); break;
    default: {
      uint8_t pattern[8];
      for (uint8_t& row : pattern) row = static_cast<uint8_t>(r.Next());
      if (r.Chance(20)) std::memset(pattern, r.Chance(50) ? 0xFF : 0x00, 8);
      setfillpattern(pattern, r.In(0, 15));
    }
  }
  settextstyle(r.In(0, 3), HORIZ_DIR, r.Chance(90) ? r.In(1, 8) : r.In(-2, 12));
  settextjustify(r.In(0, 2), r.In(0, 2));
}

// Text of random code page 437 bytes, sometimes long.
std::string RandomText(Rng& r) {
  std::string s(static_cast<size_t>(r.Chance(90) ? r.In(0, 12) : r.In(40, 120)), ' ');
  for (char& c : s) c = static_cast<char>(r.Chance(70) ? r.In(32, 126) : r.In(1, 255));
  return s;
}

// The screen and the state the calls leave behind.
std::string ScreenHash() {
  Hasher h;
  h.Bytes(ScreenPixels(), static_cast<size_t>(kScreenWidth) * kScreenHeight);
  arccoordstype arc;
  getarccoords(&arc);
  for (int v : {getx(), gety(), arc.x, arc.y, arc.xstart, arc.ystart, arc.xend, arc.yend}) h.Int(v);
  return h.Hex();
}

struct Sequence {
  const char* name;
  int calls;
  std::function<void(Rng&)> call;
};

// One figure in colour 14 for the flood fills to stop at.
void BorderFigure(Rng& r) {
  setwritemode(COPY_PUT);
  setcolor(14);
  setlinestyle(SOLID_LINE, 0, r.In(1, 3));
  const int x = r.In(-50, 690), y = r.In(-50, 530);
  switch (r.In(0, 3)) {
    case 0: circle(x, y, r.In(5, 300)); break;
    case 1: rectangle(x, y, r.In(-50, 690), r.In(-50, 530)); break;
    case 2: line(x, y, r.In(-50, 690), r.In(-50, 530)); break;
    default: ellipse(x, y, Angle(r), Angle(r), r.In(5, 300), r.In(5, 300)); break;
  }
}

std::vector<uint8_t> g_image;

const std::vector<Sequence>& Sequences() {
  static const std::vector<Sequence> kSequences = {
      {"putpixel", 400, [](Rng& r) { putpixel(Coord(r, 640), Coord(r, 480), r.In(0, 300)); }},
      {"line", 600, [](Rng& r) { line(Coord(r, 640), Coord(r, 480), Coord(r, 640), Coord(r, 480)); }},
      {"lineto", 400,
       [](Rng& r) {
         switch (r.In(0, 3)) {
           case 0: moveto(Coord(r, 640), Coord(r, 480)); break;
           case 1: {
             // moverel on a position at the end of the int range would overflow.
             const int dx = r.In(-100, 100), dy = r.In(-100, 100);
             if (std::abs(getx()) < (1 << 30) && std::abs(gety()) < (1 << 30)) {
               moverel(dx, dy);
             } else {
               moveto(dx + 320, dy + 240);
             }
             break;
           }
           case 2: linerel(r.In(-300, 300), r.In(-300, 300)); break;
           default: lineto(Coord(r, 640), Coord(r, 480)); break;
         }
       }},
      {"rectangle", 400, [](Rng& r) { rectangle(Coord(r, 640), Coord(r, 480), Coord(r, 640), Coord(r, 480)); }},
      {"bar", 400, [](Rng& r) { bar(Coord(r, 640), Coord(r, 480), Coord(r, 640), Coord(r, 480)); }},
      {"circle", 500, [](Rng& r) { circle(Coord(r, 640), Coord(r, 480), Radius(r)); }},
      {"arc", 500, [](Rng& r) { arc(Coord(r, 640), Coord(r, 480), Angle(r), Angle(r), Radius(r)); }},
      {"ellipse", 500,
       [](Rng& r) { ellipse(Coord(r, 640), Coord(r, 480), Angle(r), Angle(r), Radius(r), Radius(r)); }},
      {"fillellipse", 400, [](Rng& r) { fillellipse(Coord(r, 640), Coord(r, 480), Radius(r), Radius(r)); }},
      {"floodfill", 200,
       [](Rng& r) {
         const int figures = r.In(0, 4);
         for (int i = 0; i < figures; ++i) BorderFigure(r);
         RandomSettings(r);
         floodfill(Coord(r, 640), Coord(r, 480), r.Chance(80) ? 14 : r.In(0, 15));
       }},
      {"outtext", 600,
       [](Rng& r) {
         const std::string text = RandomText(r);
         if (r.Chance(50)) {
           moveto(TextCoord(r, 640), TextCoord(r, 480));
           outtext(text.c_str());
         } else {
           outtextxy(TextCoord(r, 640), TextCoord(r, 480), text.c_str());
         }
       }},
      {"image", 300,
       [](Rng& r) {
         const int left = TextCoord(r, 640), top = TextCoord(r, 480);
         const int right = left + r.In(-200, 200), bottom = top + r.In(-200, 200);
         const unsigned size = imagesize(left, top, right, bottom);
         if (size == 0) return;
         g_image.assign(size, 0);
         getimage(left, top, right, bottom, g_image.data());
         putimage(Coord(r, 640), Coord(r, 480), g_image.data(), r.In(0, 4));
       }},
  };
  return kSequences;
}

TEST(Golden, PrimitiveSequencesStayAsRecorded) {
  Hashes now;
  uint64_t seed = 1;
  for (const Sequence& s : Sequences()) {
    ResetGraphicsState();
    Rng r{seed++ * 7919};
    for (int i = 0; i < s.calls; ++i) {
      if (i % 60 == 0) {
        cleardevice();
        // A few figures to draw over, so that XOR and fills meet other colours.
        for (int k = 0; k < 4; ++k) {
          RandomSettings(r);
          setwritemode(COPY_PUT);
          bar(r.In(0, 600), r.In(0, 440), r.In(0, 640), r.In(0, 480));
          line(r.In(0, 639), r.In(0, 479), r.In(0, 639), r.In(0, 479));
        }
      }
      RandomSettings(r);
      s.call(r);
      now.emplace_back(std::string(s.name) + " " + std::to_string(i), ScreenHash());
    }
  }
  CheckOrRecord(kGoldenDir / "primitives.txt",
                "# Screen hashes after each call of the random primitive sequences.\n"
                "# Recorded only by a commit that changes a drawing on purpose (README).\n",
                now);
}

// ---- frame conversion ----

// A screen with every colour in every position class, and a palette shuffled.
void BusyScreen(Rng& r) {
  ResetGraphicsState();
  uint8_t* pixels = ScreenPixelsMutable();
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) pixels[i] = static_cast<uint8_t>(r.In(0, 15));
  for (int e = 0; e < 16; ++e) setpalette(e, r.In(0, 15));
}

TEST(Golden, FrameConversionsStayAsRecorded) {
  Hashes now;
  Rng r{99};
  std::vector<uint32_t> rgba(kScreenWidth * kScreenHeight);
  for (int i = 0; i < 8; ++i) {
    BusyScreen(r);
    ScreenToRgba(rgba.data());
    Hasher h;
    h.Bytes(rgba.data(), rgba.size() * 4);
    now.emplace_back("ScreenToRgba " + std::to_string(i), h.Hex());
  }
  BusyScreen(r);
  uint32_t colours[16];
  for (uint32_t& c : colours) c = static_cast<uint32_t>(r.Next());
  std::vector<uint32_t> dst;
  for (int i = 0; i < 120; ++i) {
    const int scale = 1 + i % 3;
    const int dst_w = r.Chance(50) ? kScreenWidth * scale + r.In(0, 40) : r.In(1, 2000);
    const int dst_h = r.Chance(50) ? kScreenHeight * scale + r.In(0, 40) : r.In(1, 1500);
    const int pad = r.In(0, 3);  // pitch beyond the width, in pixels
    dst.assign(static_cast<size_t>(dst_w + pad) * dst_h, 0x12345678u);
    Box box;
    box.x = r.In(0, kScreenWidth - 1);
    box.y = r.In(0, kScreenHeight - 1);
    box.w = r.Chance(30) ? kScreenWidth - box.x : r.In(1, kScreenWidth - box.x);
    box.h = r.Chance(30) ? kScreenHeight - box.y : r.In(1, kScreenHeight - box.y);
    if (r.Chance(20)) box = Box{0, 0, kScreenWidth, kScreenHeight};
    const int left = r.Chance(60) ? r.In(0, 20) : r.In(-700, 700);
    const int top = r.Chance(60) ? r.In(0, 20) : r.In(-500, 500);
    const Box done = ScaleInto(ScreenPixels(), colours, box, scale, left, top, dst.data(), dst_w, dst_h,
                               (dst_w + pad) * 4);
    Hasher h;
    h.Bytes(dst.data(), dst.size() * 4);
    for (int v : {done.x, done.y, done.w, done.h}) h.Int(v);
    now.emplace_back("ScaleInto " + std::to_string(i), h.Hex());
  }
  CheckOrRecord(kGoldenDir / "frames.txt",
                "# Hashes of ScreenToRgba and ScaleInto results on random screens and boxes.\n"
                "# Recorded only by a commit that changes a conversion on purpose (README).\n",
                now);
}

}  // namespace
