// Keys and typed text into keyboard-buffer bytes.
#include "platform/shared/keymap.h"

#include "platform/cp437.h"

namespace {

KeyPress One(uint8_t c) {
  KeyPress k;
  k.count = 1;
  k.bytes[0] = c;
  return k;
}

// An extended key: 0, then its scan code.
KeyPress Extended(uint8_t scan) {
  KeyPress k;
  k.count = 2;
  k.bytes[1] = scan;
  return k;
}

// The keypad's keys without Num Lock, by their place on the pad.
int KeypadScan(int usage) {
  switch (usage) {
    case hid::kKeypad1 + 6: return 71;  // 7 Home
    case hid::kKeypad1 + 7: return 72;  // 8 Up
    case hid::kKeypad1 + 8: return 73;  // 9 PgUp
    case hid::kKeypad1 + 3: return 75;  // 4 Left
    case hid::kKeypad1 + 4: return 76;  // 5 centre
    case hid::kKeypad1 + 5: return 77;  // 6 Right
    case hid::kKeypad1 + 0: return 79;  // 1 End
    case hid::kKeypad1 + 1: return 80;  // 2 Down
    case hid::kKeypad1 + 2: return 81;  // 3 PgDn
    case hid::kKeypad0: return 82;      // Insert
    case hid::kKeypadPeriod: return 83; // Delete
    default: return 0;
  }
}

// The code page 437 byte for a code point, or 0 when there is none.
uint8_t ToCp437(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<uint8_t>(c);
  if (c == 0x03B2) return 0xE1;  // Greek beta shares the sharp s
  if (c == 0x03BC) return 0xE6;  // Greek mu shares the micro sign
  if (c == 0x03B8) return 0xE9;  // small theta: the lessons write theta as 233 too
  // The glyphs of the control bytes and of 127 are not typed.
  const uint8_t b = UnicodeToCp437(c);
  return b >= 128 ? b : 0;
}

// How many characters a UTF-8 text holds (its bytes less the continuation bytes).
int CodePoints(std::string_view utf8) {
  int n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

KeyPress MapKeyPress(int usage, int modifiers) {
  const bool num_lock = (modifiers & kModNumLock) != 0;
  if (usage == hid::kEnter || usage == hid::kKeypadEnter) {
    if (modifiers & kModAlt) {
      KeyPress k;
      k.full_screen = true;
      return k;
    }
    return One(13);
  }
  switch (usage) {
    case hid::kEscape: return One(27);
    case hid::kBackspace: return One(8);
    case hid::kTab: return One(9);
    case hid::kUp: return Extended(72);
    case hid::kDown: return Extended(80);
    case hid::kLeft: return Extended(75);
    case hid::kRight: return Extended(77);
    case hid::kHome: return Extended(71);
    case hid::kEnd: return Extended(79);
    case hid::kPageUp: return Extended(73);
    case hid::kPageDown: return Extended(81);
    case hid::kInsert: return Extended(82);
    case hid::kDelete: return Extended(83);
    default: break;
  }
  if (usage >= hid::kF1 && usage <= hid::kF10) {
    return Extended(static_cast<uint8_t>(59 + usage - hid::kF1));
  }
  // With Num Lock the keypad types its digits, which arrive as text.
  if (!num_lock) {
    int scan = KeypadScan(usage);
    if (scan != 0) return Extended(static_cast<uint8_t>(scan));
  }
  return KeyPress{};
}

bool CopiesScreenText(char32_t key, int modifiers) {
  return (key == U'c' || key == U'C') && (modifiers & kModCtrl) != 0 && (modifiers & kModAlt) == 0;
}

std::string TextToCp437(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80            ? 0
                      : (lead >> 5) == 0x06 ? 1
                      : (lead >> 4) == 0x0E ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    // A stray continuation byte or a sequence cut short: skip the byte.
    if (extra < 0 || i + extra >= utf8.size()) {
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char b = static_cast<unsigned char>(utf8[i + k]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (b & 0x3F);
    }
    if (!ok) {
      ++i;
      continue;
    }
    i += extra + 1;
    if (uint8_t b = ToCp437(c)) out.push_back(static_cast<char>(b));
  }
  return out;
}

int UsageOfDomCode(std::string_view code) {
  struct Name {
    std::string_view code;
    int usage;
  };
  static constexpr Name kNames[] = {
      {"Enter", hid::kEnter},         {"Escape", hid::kEscape},     {"Backspace", hid::kBackspace},
      {"Tab", hid::kTab},             {"Insert", hid::kInsert},     {"Home", hid::kHome},
      {"PageUp", hid::kPageUp},       {"Delete", hid::kDelete},     {"End", hid::kEnd},
      {"PageDown", hid::kPageDown},   {"ArrowRight", hid::kRight},  {"ArrowLeft", hid::kLeft},
      {"ArrowDown", hid::kDown},      {"ArrowUp", hid::kUp},        {"NumpadEnter", hid::kKeypadEnter},
      {"Numpad0", hid::kKeypad0},     {"NumpadDecimal", hid::kKeypadPeriod},
  };
  for (const Name& n : kNames) {
    if (n.code == code) return n.usage;
  }
  // "F1" to "F12" and "Numpad1" to "Numpad9".
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
    int n = 0;
    for (char c : code.substr(1)) n = (c >= '0' && c <= '9') ? n * 10 + (c - '0') : -1000;
    if (n >= 1 && n <= 12) return hid::kF1 + n - 1;
  }
  if (code.size() == 7 && code.substr(0, 6) == "Numpad" && code[6] >= '1' && code[6] <= '9') {
    return hid::kKeypad1 + (code[6] - '1');
  }
  return 0;
}

KeyPress MapDomKey(std::string_view code, std::string_view key, int modifiers) {
  const bool ctrl = (modifiers & kModCtrl) != 0, alt = (modifiers & kModAlt) != 0;
  if ((modifiers & kModMeta) || (ctrl && !alt)) return KeyPress{};
  // A named key ("Enter", "Home", "Dead", "Shift") has a name longer than
  // one character; a typed character is exactly one.
  const std::string typed = TextToCp437(key);
  const bool one_character = CodePoints(key) == 1;
  if (one_character) {
    if (typed.empty()) return KeyPress{};
    KeyPress k;
    k.count = 1;
    k.bytes[0] = static_cast<uint8_t>(typed[0]);
    return k;
  }
  if (ctrl) return KeyPress{};
  // Tab moves the page's focus (to its bar of controls) and F5 reloads the
  // page, which then comes back where the student was: both stay with the
  // browser. No screen of the tutorial asks for either.
  if (code == "Tab" || code == "F5") return KeyPress{};
  // The keypad typed no digit, so Num Lock is off for it.
  return MapKeyPress(UsageOfDomCode(code), alt ? kModAlt : 0);
}
