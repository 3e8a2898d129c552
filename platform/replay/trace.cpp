// Trace events and the code page 437 to Unicode conversion they use.
#include "platform/replay/trace.h"

#include <cerrno>

#include "platform/cp437.h"

namespace {

// Leaves the object open: each event method appends its own fields and the closing brace, then
// passes the whole line to Line. `ev` goes in unescaped, so it must hold nothing that JSON would
// need escaped.
std::string Head(int64_t t, const char* ev) {
  return "{\"t\":" + std::to_string(t) + ",\"ev\":\"" + ev + "\"";
}

}  // namespace

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) AppendUtf8(out, Cp437ToUnicode(c));
  return out;
}

std::string JsonString(std::string_view utf8) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  // Unsigned matters: as signed chars, UTF-8 bytes from 0x80 up would be negative, pass the `<
  // 0x20` test and be escaped one by one.
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

void TraceFile::Line(const std::string& line) {
  // A null file makes every event a no-op, and stopping after a failure keeps the first errno in
  // `error`.
  if (!file || failed) return;
  if (std::fputs(line.c_str(), file) < 0 || std::fputc('\n', file) == EOF) {
    failed = true;
    error = errno;
  }
}

void TraceFile::Text(int64_t t, int x, int y, int font, int size, int color,
                     std::string_view cp437) {
  // Conversion comes before escaping, because JsonString copies high bytes through as UTF-8.
  Line(Head(t, "text") + ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
       ",\"font\":" + std::to_string(font) + ",\"size\":" + std::to_string(size) +
       ",\"color\":" + std::to_string(color) + ",\"text\":" + JsonString(Cp437ToUtf8(cp437)) + "}");
}

void TraceFile::Tone(int64_t t, int hz) { Line(Head(t, "tone") + ",\"hz\":" + std::to_string(hz) + "}"); }

void TraceFile::Key(int64_t t, int code) {
  Line(Head(t, "key") + ",\"code\":" + std::to_string(code) + "}");
}

void TraceFile::Pointer(int64_t t, int kind, int buttons, int col, int row) {
  Line(Head(t, "pointer") + ",\"kind\":" + std::to_string(kind) + ",\"buttons\":" +
       std::to_string(buttons) + ",\"col\":" + std::to_string(col) + ",\"row\":" +
       std::to_string(row) + "}");
}

void TraceFile::Out(int64_t t, std::string_view cp437) {
  Line(Head(t, "out") + ",\"text\":" + JsonString(Cp437ToUtf8(cp437)) + "}");
}

void TraceFile::Exit(int64_t t, int code) {
  Line(Head(t, "exit") + ",\"code\":" + std::to_string(code) + "}");
}

bool TraceFile::Flush() {
  if (!file) return !failed;
  // Writes are buffered, so a full disk may show only here; after an earlier failure the flush is
  // skipped.
  if (!failed && (std::fflush(file) != 0 || std::ferror(file))) {
    failed = true;
    error = errno;
  }
  return !failed;
}
