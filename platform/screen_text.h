// The screen's text: every string that outtext left visible, with its box,
// the descriptions of pictures (DescribePicture) and the program's note
// (Announce), kept in step with the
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
// bottom, left to right within a line, pieces apart joined by one space.
//
// A picture's description is a line of its own at the top of its box, and
// the picture's labels are read in it. A label is a run of a line's text,
// its pieces no further apart than the line is high, of which half or more
// lies inside the box (inside the smallest such box, when pictures nest): it
// leaves the page's lines and is read after the description, the labels in
// reading order and joined by semicolons:
//   "Picture: A ray bends at the surface. Labels: θ1; First Material n1."
// So a label is heard with what it names. Text in a panel of the program's
// own (NoteTextPanel: an experiment's readouts) stays the page's lines,
// when the panel is the smallest box holding it.
//
// The program's note (Announce) is a line at its top, before the text
// lines that start there.
std::vector<std::string> ScreenTextLines();
// The lines, each ended by a newline.
std::string ScreenTextUtf8();
// Counts every change of the model, so a reader can tell when to read again.
uint64_t ScreenTextVersion();

// The last note the program gave (Announce): how many notes came so far,
// the model's version and the screen's lines just after it was given. A
// note is news to read at once, while the program may still be pausing or
// sounding; by the time it next waits for input its screen may have moved
// on (a banner flashing off).
struct ScreenTextNoted {
  uint64_t count = 0;
  uint64_t version = 0;
  std::vector<std::string> lines;
};
const ScreenTextNoted& ScreenTextLastNote();
