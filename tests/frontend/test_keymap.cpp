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

// A browser names the physical key (code) and what it means now (key).
TEST(KeyMap, BrowserKeysByNameAndMeaning) {
  struct Case {
    const char* code;
    const char* key;
    int mods;
    std::vector<int> bytes;
    bool full_screen;
  };
  const Case cases[] = {
      {"KeyA", "a", 0, {'a'}, false},
      {"KeyA", "A", 0, {'A'}, false},
      {"Digit4", "$", 0, {'$'}, false},
      {"Space", " ", 0, {' '}, false},
      {"Enter", "Enter", 0, {13}, false},
      {"NumpadEnter", "Enter", 0, {13}, false},
      {"Escape", "Escape", 0, {27}, false},
      {"Backspace", "Backspace", 0, {8}, false},
      // Tab moves the page's focus and F5 reloads it: the browser's.
      {"Tab", "Tab", 0, {}, false},
      {"F5", "F5", 0, {}, false},
      {"F4", "F4", 0, {0, 62}, false},
      {"ArrowUp", "ArrowUp", 0, {0, 72}, false},
      {"ArrowDown", "ArrowDown", 0, {0, 80}, false},
      {"PageDown", "PageDown", 0, {0, 81}, false},
      {"F1", "F1", 0, {0, 59}, false},
      {"F10", "F10", 0, {0, 68}, false},
      {"F12", "F12", 0, {}, false},
      // The keypad: a digit with Num Lock, the cursor block without.
      {"Numpad7", "7", 0, {'7'}, false},
      {"Numpad7", "Home", 0, {0, 71}, false},
      {"Numpad5", "Clear", 0, {0, 76}, false},
      {"NumpadDecimal", "Delete", 0, {0, 83}, false},
      {"Numpad0", "0", 0, {'0'}, false},
      // Layouts: the character typed counts, wherever the key is.
      {"KeyQ", "a", 0, {'a'}, false},
      {"KeyM", "\xce\xbc", 0, {0xE6}, false},      // Greek mu
      {"BracketLeft", "\xc3\xbc", 0, {0x81}, false},  // u umlaut
      {"KeyE", "\xe2\x82\xac", 0, {}, false},      // the euro sign has no code page 437 place
      {"BracketRight", "Dead", 0, {}, false},
      {"ShiftLeft", "Shift", 0, {}, false},
      // Combinations: Alt+Enter is full screen; Ctrl and Meta stay with the browser.
      {"Enter", "Enter", kModAlt, {}, true},
      {"KeyC", "c", kModCtrl, {}, false},
      {"KeyR", "r", kModMeta, {}, false},
      {"ArrowUp", "ArrowUp", kModCtrl, {}, false},
      {"KeyQ", "@", kModCtrl | kModAlt, {'@'}, false},  // AltGr
      {"KeyX", "x", kModAlt, {'x'}, false},
  };
  for (const Case& c : cases) {
    const KeyPress k = MapDomKey(c.code, c.key, c.mods);
    EXPECT_EQ(Bytes(k), c.bytes) << c.code << " " << c.key;
    EXPECT_EQ(k.full_screen, c.full_screen) << c.code << " " << c.key;
  }
}

TEST(KeyMap, BrowserCodeNamesToUsages) {
  EXPECT_EQ(UsageOfDomCode("ArrowLeft"), hid::kLeft);
  EXPECT_EQ(UsageOfDomCode("F1"), hid::kF1);
  EXPECT_EQ(UsageOfDomCode("F11"), hid::kF11);
  EXPECT_EQ(UsageOfDomCode("Numpad1"), hid::kKeypad1);
  EXPECT_EQ(UsageOfDomCode("Numpad9"), hid::kKeypad9);
  for (const char* unknown : {"", "F", "F0", "F13", "F1x", "Numpad", "NumpadAdd", "KeyA", "enter"}) {
    EXPECT_EQ(UsageOfDomCode(unknown), 0) << unknown;
  }
}

}  // namespace
