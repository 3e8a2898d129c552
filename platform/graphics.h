// Graphics services: a 640 x 480, 16-colour screen drawn with the classic
// lower-case operations. Everything draws into one framebuffer of palette
// entries; drawing off the screen is clipped silently.
#pragma once

#include <cstdint>

// Drivers and modes known to detection and set-up.
enum {
  DETECT = 0,
  EGA = 3,
  VGA = 9,
  EGAHI = 1,
  VGALO = 0,
  VGAMED = 1,
  VGAHI = 2,
};

// Results of graphresult.
enum {
  grOk = 0,
  grNoInitGraph = -1,
  grNotDetected = -2,
  grFileNotFound = -3,
  grInvalidDriver = -4,
  grNoLoadMem = -5,
  grNoScanMem = -6,
  grNoFloodMem = -7,
  grFontNotFound = -8,
  grNoFontMem = -9,
  grInvalidMode = -10,
  grError = -11,
  grIOerror = -12,
  grInvalidFont = -13,
  grInvalidFontNum = -14,
  grInvalidVersion = -18,
};

// Fonts and text settings.
enum {
  DEFAULT_FONT = 0,
  TRIPLEX_FONT = 1,
  SMALL_FONT = 2,
  SANS_SERIF_FONT = 3,
  HORIZ_DIR = 0,
  LEFT_TEXT = 0,
  CENTER_TEXT = 1,
  RIGHT_TEXT = 2,
  BOTTOM_TEXT = 0,
  TOP_TEXT = 2,
};

// Line styles, fill styles and write modes.
enum {
  SOLID_LINE = 0,
  DOTTED_LINE = 1,
  DASHED_LINE = 3,
  NORM_WIDTH = 1,
  THICK_WIDTH = 3,
  EMPTY_FILL = 0,
  SOLID_FILL = 1,
  USER_FILL = 12,
  COPY_PUT = 0,
  XOR_PUT = 1,
};

// The compiled-in display driver, for registerbgidriver.
inline constexpr int EGAVGA_DRIVER = 1;

struct arccoordstype {
  int x, y;            // centre
  int xstart, ystart;  // start point
  int xend, yend;      // end point
};

struct textsettingstype {
  int font;
  int direction;
  int charsize;
  int horiz;
  int vert;
};

struct linesettingstype {
  int linestyle;
  unsigned upattern;
  int thickness;
};

struct fillsettingstype {
  int pattern;
  int color;
};

// ---- set-up ----

// Registers the compiled-in display driver; negative on failure.
int registerbgidriver(int driver);
// Registers one compiled-in stroked font (1 to 3); the font number, or negative on failure.
int registerbgifont(int font);
// Finds the display: VGA/VGAHI for a 640 x 480 screen, another driver, or grNotDetected.
void detectgraph(int* driver, int* mode);
// Brings up graphics; driver DETECT finds the display itself.
void initgraph(int* driver, int* mode, const char* path);
// Switches to a mode of the current driver and clears the screen.
void setgraphmode(int mode);
// The result of the last set-up operation; reading it resets it to grOk.
int graphresult();
// A message for a graphics error code.
const char* grapherrormsg(int code);
// Leaves graphics.
void closegraph();

// ---- colour ----

// Sets the drawing colour (a palette entry 0 to 15).
void setcolor(int color);
// The drawing colour.
int getcolor();
// Sets what the background entry shows (only 0 is used).
void setbkcolor(int color);
// The background colour.
int getbkcolor();
// Makes palette entry `entry` show standard colour `color`.
void setpalette(int entry, int color);
// The standard colour that palette entry `entry` shows.
int getpalette(int entry);

// ---- state ----

// Line style (0 solid, 1 dotted, 3 dashed) and thickness 1 to 3; anything else keeps the old style.
void setlinestyle(int style, unsigned pattern, int thickness);
// The current line settings.
void getlinesettings(linesettingstype* settings);
// Fill style (0 empty, 1 solid) in a colour.
void setfillstyle(int pattern, int color);
// An 8 x 8 user fill pattern: 1 bits in `color`, 0 bits in colour 0.
void setfillpattern(const uint8_t* pattern, int color);
// The current fill settings.
void getfillsettings(fillsettingstype* settings);
// Write mode for line figures: 0 copy, 1 XOR.
void setwritemode(int mode);

// ---- position ----

// Moves the current position.
void moveto(int x, int y);
// Moves the current position by (dx, dy).
void moverel(int dx, int dy);
// Current x.
int getx();
// Current y.
int gety();
// Rightmost pixel column (639).
int getmaxx();
// Bottom pixel row (479).
int getmaxy();

// ---- figures ----

// Sets one pixel (copy mode).
void putpixel(int x, int y, int color);
// The palette entry of one pixel; 0 off the screen.
int getpixel(int x, int y);
// Line between two points.
void line(int x1, int y1, int x2, int y2);
// Line from the current position, which moves to its end.
void lineto(int x, int y);
// Line from the current position by (dx, dy), which moves to its end.
void linerel(int dx, int dy);
// Outline of a rectangle.
void rectangle(int left, int top, int right, int bottom);
// Filled rectangle in the fill style, without outline.
void bar(int left, int top, int right, int bottom);
// Circle outline.
void circle(int x, int y, int radius);
// Circular arc, angles in degrees anticlockwise from the positive x axis.
void arc(int x, int y, int start, int end, int radius);
// Elliptical arc.
void ellipse(int x, int y, int start, int end, int xradius, int yradius);
// Filled ellipse with its outline in the drawing colour.
void fillellipse(int x, int y, int xradius, int yradius);
// Centre, start and end point of the last arc drawn.
void getarccoords(arccoordstype* coords);
// Fills outward from (x, y) up to pixels of colour `border`.
void floodfill(int x, int y, int border);
// Clears the screen to colour 0 and moves to (0, 0).
void cleardevice();

// ---- text ----

// Font 0 to 3, direction (horizontal only), size 1 to 8.
void settextstyle(int font, int direction, int charsize);
// Text justification (left/top is the only one used).
void settextjustify(int horiz, int vert);
// The current text settings.
void gettextsettings(textsettingstype* settings);
// Draws code page 437 text at the current position and advances it by the text's width.
void outtext(const char* text);
// Draws text at (x, y) without moving the current position.
void outtextxy(int x, int y, const char* text);
// Width in pixels of the text in the current font and size.
int textwidth(const char* text);
// Height in pixels of the text in the current font and size.
int textheight(const char* text);

// ---- images ----

// Bytes needed to save the rectangle with getimage.
unsigned imagesize(int left, int top, int right, int bottom);
// Saves a rectangle of the screen into `buffer` (imagesize bytes).
void getimage(int left, int top, int right, int bottom, void* buffer);
// Puts a saved rectangle back with its top-left corner at (left, top).
void putimage(int left, int top, const void* buffer, int op);

// ---- the screen's text ----

// Tells the screen's text (read by screen readers and the clipboard) that a
// symbol drawn with lines, not with a font, stands in the box at (x, y),
// width x height, and reads as `utf8`; in colour 0 it erases like text.
void NoteSymbol(int x, int y, int width, int height, const char* utf8);
// Describes the picture drawn in the box (left, top)-(right, bottom) in one
// line of code page 437 text, for the screen's text; draws nothing.
void DescribePicture(int left, int top, int right, int bottom, const char* text);
// Tells the screen's text that the box (left, top)-(right, bottom), inside a
// described picture, holds text of the program's own (an experiment's
// readouts): it reads as lines of the page, not as the picture's labels;
// draws nothing, and goes as a picture's description goes.
void NoteTextPanel(int left, int top, int right, int bottom);
// Tells the screen's text what just happened, in one line of code page 437
// text read at row `top` (a quiz's mark), for screen readers to read out at
// once, even while the program goes on pausing or sounding; draws nothing.
// It stays a line of the screen's text until the screen is cleared or the
// next note takes its place; nothing drawn covers it.
void Announce(int top, const char* text);
