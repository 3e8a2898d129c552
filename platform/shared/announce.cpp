// The screen's text as a screen reader hears it: whole screens, then changes.
#include "platform/shared/announce.h"

#include <algorithm>

#include "platform/screen_text.h"

Announcement AnnounceChange(const std::vector<std::string>& before,
                            const std::vector<std::string>& now) {
  Announcement a;
  if (!now.empty()) a.title = now.front();
  const bool same_screen = !before.empty() && !now.empty() && before.front() == now.front();
  if (!same_screen) {
    a.whole_screen = true;
    a.lines = now;
    return a;
  }
  // The lines of `now` that `before` did not hold, each line of `before`
  // standing for one line of `now` (a screen may show a line twice).
  std::vector<std::string> left = before;
  for (const std::string& line : now) {
    auto it = std::find(left.begin(), left.end(), line);
    if (it != left.end()) {
      left.erase(it);
    } else {
      a.lines.push_back(line);
    }
  }
  // Another page under the same title: most of it is new, read it whole.
  if (2 * a.lines.size() > now.size()) {
    a.whole_screen = true;
    a.lines = now;
  }
  return a;
}

namespace {

// Reads `now`, the screen's lines at `version`, against the lines last read.
bool Read(Announcer* announcer, uint64_t version, std::vector<std::string> now, Announcement* out) {
  const bool changed = announcer->started ? now != announcer->lines : !now.empty();
  *out = AnnounceChange(announcer->started ? announcer->lines : std::vector<std::string>{}, now);
  announcer->started = true;
  announcer->version = version;
  announcer->lines = std::move(now);
  announcer->notes = ScreenTextLastNote().count;
  return changed;
}

}  // namespace

bool AnnounceNoted(Announcer* announcer, Announcement* out) {
  const ScreenTextNoted& noted = ScreenTextLastNote();
  if (noted.count == announcer->notes) return false;
  return Read(announcer, noted.version, noted.lines, out);
}

bool AnnounceScreenText(Announcer* announcer, Announcement* out) {
  const uint64_t version = ScreenTextVersion();
  if (announcer->started && version == announcer->version) return false;
  return Read(announcer, version, ScreenTextLines(), out);
}
