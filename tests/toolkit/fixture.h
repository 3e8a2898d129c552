// A started display on the headless front end, as the program has it after
// start-up, for testing one toolkit operation at a time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/graphics.h"
#include "platform/replay/headless.h"
#include "shell/shell.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/text.h"

class Toolkit : public ::testing::Test {
 protected:
  static constexpr int64_t kGuardMs = 60000;

  void SetUp() override { Start(HeadlessOptions{}); }

  // The clock runs on while the timeline is empty, so that operations can be
  // called directly; a far stop ends any wait that never would.
  void Start(HeadlessOptions options) {
    options.stop_when_done = false;
    HeadlessStart(options);
    InitDisplay();
    HeadlessStopAt(HeadlessNow() + kGuardMs);
    CmdKey = ' ';
    MouseBtn = 0;
    text_mark_ = HeadlessTexts().size();
    tone_mark_ = HeadlessTones().size();
  }

  // Text records and tone changes since the last Mark().
  void Mark() {
    text_mark_ = HeadlessTexts().size();
    tone_mark_ = HeadlessTones().size();
  }
  std::vector<TextRecord> Texts() const {
    const auto& all = HeadlessTexts();
    return {all.begin() + static_cast<long>(text_mark_), all.end()};
  }
  std::vector<ToneChange> Tones() const {
    const auto& all = HeadlessTones();
    return {all.begin() + static_cast<long>(tone_mark_), all.end()};
  }
  // The first record since Mark() whose text is `text`, or null.
  const TextRecord* FindText(const std::string& text) const {
    const auto& all = HeadlessTexts();
    for (size_t i = text_mark_; i < all.size(); ++i) {
      if (all[i].text == text) return &all[i];
    }
    return nullptr;
  }

  // Input due a little after now, once the operation under test waits.
  static int64_t Soon(int64_t after = 20) { return HeadlessNow() + after; }

 private:
  size_t text_mark_ = 0;
  size_t tone_mark_ = 0;
};

// Scan codes of the extended keys.
enum : uint8_t {
  kScanHome = 71,
  kScanUp = 72,
  kScanPgUp = 73,
  kScanLeft = 75,
  kScanCenter = 76,
  kScanRight = 77,
  kScanEnd = 79,
  kScanDown = 80,
  kScanPgDn = 81,
  kScanInsert = 82,
  kScanDelete = 83,
  kScanF1 = 59,
};

inline bool operator==(const HitBox& a, const HitBox& b) {
  return a.Top == b.Top && a.Left == b.Left && a.Bottom == b.Bottom && a.Right == b.Right;
}

inline std::ostream& operator<<(std::ostream& os, const HitBox& b) {
  return os << "{Top " << b.Top << ", Left " << b.Left << ", Bottom " << b.Bottom << ", Right "
            << b.Right << "}";
}

// One piece of scheduled input.
struct Input {
  enum Kind { kKeys, kExt, kClick } kind;
  std::string keys;
  uint8_t scan = 0;
  int button = 1, x = 0, y = 0;

  static Input Keys(std::string k) { return {kKeys, std::move(k)}; }
  static Input Ext(uint8_t s) { return {kExt, "", s}; }
  static Input Click(int x, int y, int button = 1) { return {kClick, "", 0, button, x, y}; }

  void At(int64_t t) const {
    if (kind == kKeys) HeadlessKeysAt(t, keys);
    if (kind == kExt) HeadlessExtKeyAt(t, scan);
    if (kind == kClick) HeadlessClickAt(t, button, x, y);
  }
};

inline std::ostream& operator<<(std::ostream& os, const Input& in) {
  if (in.kind == Input::kKeys) {
    os << "keys";
    for (unsigned char c : in.keys) os << ' ' << int(c);
    return os;
  }
  if (in.kind == Input::kExt) return os << "extended " << int(in.scan);
  return os << "click " << in.button << " at " << in.x << "," << in.y;
}

// CmdKey after `op` ran with `input` due soon, or kNoChoice when `op` was
// still waiting when the timeline stopped it.
inline constexpr int kNoChoice = -1;
template <typename Op>
int Outcome(const Input& input, Op op) {
  input.At(HeadlessNow() + 20);
  HeadlessStopAt(HeadlessNow() + 500);
  try {
    op();
  } catch (const FrontEndStop&) {
    return kNoChoice;
  }
  return CmdKey;
}
