// Driving the tutorial in-process on the headless front end, and reading
// back what it drew: the lines of text (bold text arrives one character at
// a time, each drawn twice one pixel apart) and the headings among them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/replay/headless.h"

namespace menus_test {

// The headless front end in the demo edition, which most of the tree's
// behaviour was first written for.
inline const HeadlessOptions kDemo = [] {
  HeadlessOptions o;
  o.demo_edition = true;
  return o;
}();

// One line of drawn text: where its first character started, its style and
// the characters joined (the bold echo of each character dropped).
struct Line {
  int64_t t;
  int x, y, font, size, color;
  std::string text;
};

inline std::vector<Line> Lines(const std::vector<TextRecord>& records) {
  std::vector<Line> lines;
  const TextRecord* prev = nullptr;
  bool prev_was_echo = false;
  for (const TextRecord& r : records) {
    const bool same_line = prev != nullptr && r.y == prev->y && r.font == prev->font &&
                           r.size == prev->size && r.color == prev->color && r.x > prev->x;
    const bool echo = same_line && !prev_was_echo && r.x == prev->x + 1 && r.text == prev->text;
    if (echo) {
      prev_was_echo = true;
    } else if (same_line) {
      lines.back().text += r.text;
      prev_was_echo = false;
    } else {
      lines.push_back({r.t, r.x, r.y, r.font, r.size, r.color, r.text});
      prev_was_echo = false;
    }
    prev = &r;
  }
  return lines;
}

// Menu titles (triplex, light blue, top at 5), page headings (sans-serif,
// blue, at (16, 4)) and the red "not in this edition" notice at (40, 100).
inline bool IsHeading(const Line& line) {
  const bool menu_title = line.font == 1 && line.color == 9 && line.y == 5;
  const bool page_heading = line.font == 3 && line.color == 1 && line.x == 16 && line.y == 4;
  const bool notice = line.x == 40 && line.y == 100 && line.color == 4;
  return menu_title || page_heading || notice;
}

// The headings drawn from time `from` on, in order.
inline std::vector<std::string> HeadingsFrom(int64_t from) {
  std::vector<std::string> out;
  for (const Line& line : Lines(HeadlessTexts())) {
    if (line.t >= from && IsHeading(line)) out.push_back(line.text);
  }
  return out;
}

// A timeline of input, one step at a time, `gap` ms apart.
class Script {
 public:
  explicit Script(int64_t gap = 200) : gap_(gap) {}

  // A key by name: a single character, or Escape, Space, Enter, Backspace,
  // Up, Down, Left, Right, Home, End, PgUp, PgDn, Center.
  Script& Key(const std::string& name) {
    t_ += gap_;
    struct Ext {
      const char* name;
      uint8_t scan;
    };
    static const Ext kExt[] = {{"Up", 72},   {"Down", 80}, {"Left", 75}, {"Right", 77},
                               {"Home", 71}, {"End", 79},  {"PgUp", 73}, {"PgDn", 81},
                               {"Center", 76}};
    for (const Ext& e : kExt) {
      if (name == e.name) {
        HeadlessExtKeyAt(t_, e.scan);
        return *this;
      }
    }
    if (name == "Escape") {
      HeadlessKeysAt(t_, "\x1b");
    } else if (name == "Space") {
      HeadlessKeysAt(t_, " ");
    } else if (name == "Enter") {
      HeadlessKeysAt(t_, "\r");
    } else if (name == "Backspace") {
      HeadlessKeysAt(t_, "\b");
    } else {
      HeadlessKeysAt(t_, name);
    }
    return *this;
  }
  Script& Keys(const std::vector<std::string>& names) {
    for (const auto& n : names) Key(n);
    return *this;
  }
  // A click with button 1 (left) or 2 (right) at pixel (x, y).
  Script& Click(int button, int x, int y) {
    t_ += gap_;
    HeadlessClickAt(t_, button, x, y);
    return *this;
  }
  // The pointer moves to pixel (x, y).
  Script& Move(int x, int y) {
    t_ += gap_;
    HeadlessAt(t_, [x, y] { QueuePointerMove(x, y); });
    return *this;
  }
  // Runs `check` one gap after the last step, while the program waits.
  Script& Then(std::function<void()> check) {
    t_ += gap_;
    HeadlessAt(t_, std::move(check));
    return *this;
  }
  // Lets `ms` pass with nothing happening.
  Script& Pause(int64_t ms) {
    t_ += ms;
    HeadlessAt(t_, [] {});
    return *this;
  }
  int64_t Now() const { return t_; }

 private:
  int64_t gap_;
  int64_t t_ = 0;
};

}  // namespace menus_test
