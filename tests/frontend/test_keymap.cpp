// Keys and typed text into keyboard-buffer bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shared/keymap.h"

namespace {

std::vector<int> Bytes(const KeyPress& k) { return std::vector<int>(k.bytes, k.bytes + k.count); }

TEST(KeyMap, KeysGiveTheirCharactersOrZeroAndScanCode) {
  struct Case {
    const char* name;
    int usage;
    int mods;
    std::vector<int> bytes;
  };
  const int kp = hid::kKeypad1;  // keypad 1; 2 to 9 follow
  const Case cases[] = {
      {"Escape", hid::kEscape, 0, {27}},
      {"Enter", hid::kEnter, 0, {13}},
      {"keypad Enter", hid::kKeypadEnter, kModNumLock, {13}},
      {"Backspace", hid::kBackspace, 0, {8}},
      {"Tab", hid::kTab, 0, {9}},
      {"Up", hid::kUp, 0, {0, 72}},
      {"Down", hid::kDown, 0, {0, 80}},
      {"Left", hid::kLeft, 0, {0, 75}},
      {"Right", hid::kRight, kModNumLock, {0, 77}},
      {"Home", hid::kHome, 0, {0, 71}},
      {"End", hid::kEnd, 0, {0, 79}},
      {"PgUp", hid::kPageUp, 0, {0, 73}},
      {"PgDn", hid::kPageDown, 0, {0, 81}},
      {"Insert", hid::kInsert, 0, {0, 82}},
      {"Delete", hid::kDelete, 0, {0, 83}},
      {"Alt+Up", hid::kUp, kModAlt, {0, 72}},
      {"F11", hid::kF11, 0, {}},
      // The keypad without Num Lock is the cursor block, with 5 as 76.
      {"keypad 7", kp + 6, 0, {0, 71}},
      {"keypad 8", kp + 7, 0, {0, 72}},
      {"keypad 9", kp + 8, 0, {0, 73}},
      {"keypad 4", kp + 3, 0, {0, 75}},
      {"keypad 5", kp + 4, 0, {0, 76}},
      {"keypad 6", kp + 5, 0, {0, 77}},
      {"keypad 1", kp + 0, 0, {0, 79}},
      {"keypad 2", kp + 1, 0, {0, 80}},
      {"keypad 3", kp + 2, 0, {0, 81}},
      {"keypad 0", hid::kKeypad0, 0, {0, 82}},
      {"keypad .", hid::kKeypadPeriod, 0, {0, 83}},
      // With Num Lock its digits come as typed text, and so do letters.
      {"keypad 8, Num Lock", kp + 7, kModNumLock, {}},
      {"keypad 0, Num Lock", hid::kKeypad0, kModNumLock, {}},
      {"letter A", hid::kA, 0, {}},
  };
  for (const Case& c : cases) {
    const KeyPress k = MapKeyPress(c.usage, c.mods);
    EXPECT_EQ(Bytes(k), c.bytes) << c.name;
    EXPECT_FALSE(k.full_screen) << c.name;
  }
  for (int f = 1; f <= 10; ++f) {
    EXPECT_EQ(Bytes(MapKeyPress(hid::kF1 + f - 1, 0)), (std::vector<int>{0, 58 + f})) << "F" << f;
  }
}

TEST(KeyMap, AltEnterTogglesFullScreenAndGivesNoKey) {
  for (int usage : {hid::kEnter, hid::kKeypadEnter}) {
    for (int mods : {kModAlt, kModAlt | kModNumLock}) {
      const KeyPress k = MapKeyPress(usage, mods);
      EXPECT_TRUE(k.full_screen) << usage << " " << mods;
      EXPECT_EQ(k.count, 0) << usage << " " << mods;
    }
  }
}

TEST(KeyMap, CtrlCAloneCopiesTheScreenText) {
  EXPECT_TRUE(CopiesScreenText(U'c', kModCtrl));
  EXPECT_TRUE(CopiesScreenText(U'C', kModCtrl | kModNumLock));
  EXPECT_FALSE(CopiesScreenText(U'c', 0));
  EXPECT_FALSE(CopiesScreenText(U'c', kModCtrl | kModAlt)) << "AltGr is Ctrl+Alt on some systems";
  EXPECT_FALSE(CopiesScreenText(U'v', kModCtrl));
}

TEST(KeyMap, TypedTextBecomesCodePage437) {
  struct Case {
    const char* utf8;
    std::string cp437;
  };
  const Case cases[] = {
      {"a", "a"},
      {"+<>_", "+<>_"},
      {" ", " "},
      {"\xC3\xA9\xC3\xBC", "\x82\x81"},              // é ü
      {"\xC2\xB0\xC2\xB1", "\xF8\xF1"},              // ° ±
      {"\xCE\xB1\xCE\xB2\xCE\xB8", "\xE0\xE1\xE9"},  // alpha beta theta
      {"\xE2\x88\x9E", "\xEC"},                      // infinity
      {"\xE2\x82\xAC", ""},                          // the euro has no place
      {"\xF0\x9F\x98\x80x", "x"},                    // nor has an emoji
      {"\t\x7F", ""},                                // control characters
      {"\xC3", ""},                                  // cut short
      {"\x80q", "q"},                                // stray continuation byte
      {"\xC3q", "q"},                                // lead byte without its follower
  };
  for (const Case& c : cases) EXPECT_EQ(TextToCp437(c.utf8), c.cp437) << c.utf8;
}

}  // namespace
