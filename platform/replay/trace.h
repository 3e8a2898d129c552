// The replay trace: JSON Lines, one event an object, in order of virtual time.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Code page 437 text as UTF-8 (every byte maps to one character; 1 to 31
// and 127 are the code page's graphic symbols).
std::string Cp437ToUtf8(std::string_view text);
// A JSON string literal, quotes included, for UTF-8 text.
std::string JsonString(std::string_view utf8);

// The trace file. Every call writes one line; `failed` turns true when a
// write fails, and later calls then do nothing.
struct TraceFile {
  std::FILE* file = nullptr;  // not owned: its owner closes it
  bool failed = false;
  int error = 0;  // errno of the failed write

  void Text(int64_t t, int x, int y, int font, int size, int color, std::string_view cp437);
  void Tone(int64_t t, int hz);
  void Key(int64_t t, int code);
  void Pointer(int64_t t, int kind, int buttons, int col, int row);
  void Out(int64_t t, std::string_view cp437);
  void Exit(int64_t t, int code);
  // Flushes; false when anything could not be written.
  bool Flush();

 private:
  void Line(const std::string& line);
};
