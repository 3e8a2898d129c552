// Keys and typed text into keyboard-buffer bytes.
#include "platform/desktop/keymap.h"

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

// Code page 437 from 128 to 255, as Unicode code points.
constexpr char32_t kUpperHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The code page 437 byte for a code point, or 0 when there is none.
uint8_t ToCp437(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<uint8_t>(c);
  if (c == 0x03B2) return 0xE1;  // Greek beta shares the sharp s
  if (c == 0x03BC) return 0xE6;  // Greek mu shares the micro sign
  if (c == 0x03B8) return 0xE9;  // small theta: the lessons write theta as 233 too
  for (int i = 0; i < 128; ++i) {
    if (kUpperHalf[i] == c) return static_cast<uint8_t>(128 + i);
  }
  return 0;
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
