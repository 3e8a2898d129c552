// The reverse lookup of code page 437 and the UTF-8 writer.
#include "platform/cp437.h"

// Finds a character's code page 437 byte by scanning the table upward, 0 if absent, and appends
// characters as UTF-8.
uint8_t UnicodeToCp437(char32_t c) {
  for (int b = 0; b < 256; ++b) {
    if (kCp437Unicode[b] == c) return static_cast<uint8_t>(b);
  }
  return 0;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // U+2592 splits into 4, 6 and 6 bits, giving E2 96 92.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}
