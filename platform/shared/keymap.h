// Keyboard translation for the windowed front ends, kept free of the window
// library so that it can be tested alone. Physical keys are named by their
// USB HID usage codes (the numbering the window library's scancodes follow);
// printable characters come as typed text, already laid out by the system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hid {
inline constexpr int kEnter = 40;
inline constexpr int kEscape = 41;
inline constexpr int kBackspace = 42;
inline constexpr int kTab = 43;
inline constexpr int kF1 = 58;  // F1 to F12 follow in order
inline constexpr int kF10 = 67;
inline constexpr int kF11 = 68;
inline constexpr int kInsert = 73;
inline constexpr int kHome = 74;
inline constexpr int kPageUp = 75;
inline constexpr int kDelete = 76;
inline constexpr int kEnd = 77;
inline constexpr int kPageDown = 78;
inline constexpr int kRight = 79;
inline constexpr int kLeft = 80;
inline constexpr int kDown = 81;
inline constexpr int kUp = 82;
inline constexpr int kKeypadEnter = 88;
inline constexpr int kKeypad1 = 89;  // keypad 1 to 9 follow in order
inline constexpr int kKeypad9 = 97;
inline constexpr int kKeypad0 = 98;
inline constexpr int kKeypadPeriod = 99;
inline constexpr int kA = 4;
}  // namespace hid

// Modifier state that a key press depends on.
inline constexpr int kModNumLock = 1;
inline constexpr int kModAlt = 2;
inline constexpr int kModCtrl = 4;
inline constexpr int kModMeta = 8;

struct KeyPress {
  int count = 0;           // bytes for the keyboard buffer: 0, 1, or 2 (0 and a scan code)
  uint8_t bytes[2] = {0, 0};
  bool full_screen = false;  // Alt+Enter: the window's own toggle, nothing for the program
};

// What a key going down gives. Keys that type a character give nothing
// here: their character arrives as text.
KeyPress MapKeyPress(int usage, int modifiers);

// True for Ctrl+C: `key` is the character the key types in the keyboard's
// layout (c or C). It copies the screen's text and is not given to the program.
bool CopiesScreenText(char32_t key, int modifiers);

// Typed text (UTF-8) as code page 437 bytes; a character code page 437 has
// no place for is left out, and so are control characters.
std::string TextToCp437(std::string_view utf8);

// The USB HID usage of a browser's physical key name (KeyboardEvent.code:
// "Enter", "ArrowUp", "Numpad7", ...), for the keys the mapping knows; 0 for
// any other.
int UsageOfDomCode(std::string_view code);

// What a browser's key going down gives, from its physical name
// (KeyboardEvent.code), its meaning (KeyboardEvent.key: the typed character,
// or a name like "Enter" or "Home") and the modifiers kModAlt, kModCtrl and
// kModMeta held. A typed character comes as its code page 437 byte (count 1);
// named keys as MapKeyPress gives them, the keypad by what it types now (a
// digit with Num Lock, a cursor key without). Ctrl and Meta combinations give
// nothing: they belong to the browser (Ctrl with Alt is AltGr and types),
// as do Tab (the page's focus) and F5 (reload).
KeyPress MapDomKey(std::string_view code, std::string_view key, int modifiers);
