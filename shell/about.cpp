// The about page: what Lumaris is, its version, its licence, and the keys
// and mouse actions of every kind of screen, all on one page.
#include "shell/about.h"

#include <string>

#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/input.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

namespace {

// Topics of the tree (every item that is not a menu) and the experiments
// among those written so far, as the edition in use has them.
struct Counts {
  int topics = 0;
  int experiments = 0;
};

Counts CountTree() {
  Counts c;
  for (const MenuTable* menu : AllMenus()) {
    for (int k = 1; k <= menu->count; ++k) {
      const ItemTarget target = ResolveItem(*menu, k);
      if (target.kind == ItemTarget::kMenu) continue;
      ++c.topics;
      if (target.kind == ItemTarget::kTopic && target.topic->experiment) ++c.experiments;
    }
  }
  return c;
}

// A line indented to `x`.
void At(int x, const std::string& line) {
  moveto(x, TextY);
  TextLine(line.c_str());
}

}  // namespace

void AboutPage() {
  const Counts counts = CountTree();
  PageTitle("About  Lumaris");
  LineStep = static_cast<int16_t>(LineStep - 1);

  TextLine("Lumaris " LUMARIS_VERSION ", an interactive optics tutorial for students.");
  const std::string what = std::to_string(counts.topics) +
                           " topics of ray optics, wave optics and vision, " +
                           std::to_string(counts.experiments) + " experiments.";
  TextLine(what.c_str());
  TextLine("Free software under the MIT licence: use it, copy it, change it.");
  TextLineWide("Copyright (c) 2026 The Lumaris authors.");

  setcolor(1);
  TextLine("Menus");
  setcolor(15);
  At(24, "A digit or a click chooses an item. Escape or Q goes back.");
  At(24, "The cursor keys choose too: Down is 2, End 1, Up 8.");
  setcolor(1);
  TextLine("Lesson pages");
  setcolor(15);
  At(24, "Space, > or Right goes ahead; <, Backspace or Left goes back.");
  At(24, "Escape leaves the topic. Or click the bar along the bottom.");
  setcolor(1);
  TextLine("Experiments");
  setcolor(15);
  At(24, "Press the key named on a button, or click the button; hold");
  At(24, "the mouse button down to repeat it. Q quits the experiment.");
  setcolor(1);
  TextLine("Quiz");
  setcolor(15);
  At(24, "A to E, 1 to 5, or a click on a letter answers. Escape leaves.");
  setcolor(1);
  TextLine("Anywhere");
  setcolor(15);
  At(24, "Either mouse button clicks. Ctrl+C copies the screen's text.");
  At(24, "Alt+Enter: full screen.  F12: a picture of the screen (window).");

  WaitQuit();
  CmdKey = ' ';
}
