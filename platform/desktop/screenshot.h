// The screenshot key and the window title's short notes.
#pragma once

#include <cstdint>
#include <string>

union SDL_Event;

// The title the window shows when no note is up.
void TitleSetBase(const std::string& title);
// Shows `note` as the title for `for_us`, then the base title again.
void TitleNote(const std::string& note, int64_t now_us, int64_t for_us);
// Puts the base title back once a note's time is up.
void TitleTick(int64_t now_us);
// When TitleTick has something to do, or INT64_MAX.
int64_t TitleNextDue();

// The folder screenshots go in: XDG_PICTURES_DIR (from the environment or
// the user's user-dirs.dirs), else ~/Pictures.
std::string PicturesDir();
// Saves the screen as the next free lumaris-NNNN.png in `dir` (created if
// missing). True with the file's name in `name`; false with the reason in `error`.
bool SaveScreenshot(const std::string& dir, std::string* name, std::string* error);
// F12 (down or up) is the front end's own key: the screen is saved on its
// press, the title says how it went, and the program never sees the key.
// True when the event was F12.
bool ScreenshotKey(const SDL_Event& event, int64_t now_us);
