// The screen's text: every string that outtext left visible, with its box,
// and the descriptions of pictures (DescribePicture), kept in step with the
// drawing so that front ends can read the screen as a student would hear it
// (screen readers, the clipboard, the replay runner's `text` command).
// Program code never includes this header; the graphics modules feed the
// model and the front ends read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// ---- fed by the graphics modules ----

// An outtext of code page 437 `text` at (x, y) in the current text settings
// and colour: its box is added, or, drawn in colour 0, it erases the text it covers.
void ScreenTextOut(int x, int y, const char* text);
// A filled rectangle (edges included) hides the text it covers.
void ScreenTextCover(int left, int top, int right, int bottom);
// A filled ellipse hides the text whose box centre lies inside it, and the
// descriptions of pictures of which it covers half or more.
void ScreenTextCoverEllipse(int x, int y, int xradius, int yradius);
// A flood fill is about to run: text of which no pixel of its colour is
// left afterwards is gone (a picture's description, with no pixels, stays).
void ScreenTextFloodFill();
// getimage saved the rectangle into `buffer` (imagesize bytes): the text inside goes with it.
void ScreenTextSaveImage(int left, int top, int right, int bottom, const void* buffer);
// putimage put `buffer` back at (left, top): it hides what it covers and
// brings back the text saved with it.
void ScreenTextPutImage(int left, int top, const void* buffer, int op);
// The screen was cleared: no text is left.
void ScreenTextClear();

// ---- read by the front ends ----

// One piece of text on the screen: its box and its reading in UTF-8; or a
// picture's description (DescribePicture), with the picture's box, colour -1
// and the reading "Picture: " and its text.
struct ScreenTextItem {
  int x, y, w, h;
  int color;
  std::string text;
  bool picture = false;
};

// The pieces of text visible now, in the order they were drawn.
std::vector<ScreenTextItem> ScreenTextItems();
// The screen's text in reading order, one UTF-8 string a line: lines top to
// bottom, left to right within a line, pieces apart joined by one space; a
// picture's description is a line of its own at the top of its box.
std::vector<std::string> ScreenTextLines();
// The lines, each ended by a newline.
std::string ScreenTextUtf8();
// Counts every change of the model, so a reader can tell when to read again.
uint64_t ScreenTextVersion();
