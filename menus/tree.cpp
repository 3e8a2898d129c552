// The menu tree: the registry of menus and topics, and the one menu loop
// that every table runs. Each menu draws its title, buttons, arrows and
// decorations, places the pointer, waits for a choice and runs it; after the
// target returns the menu is drawn again from scratch. Quit (its own digit,
// Escape or "Q") returns to the menu above with CmdKey " ".
#include "menus/tree.h"

#include <algorithm>

#include "menus/menus.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/menus.h"
#include "toolkit/text.h"

namespace {

// Filled at static initialisation, read afterwards: one list each, in the
// order of registration (the order the linker put the files in), looked
// up by id.
std::vector<MenuTable>& Menus() {
  static std::vector<MenuTable> menus;
  return menus;
}

std::vector<TopicEntry>& Topics() {
  static std::vector<TopicEntry> topics;
  return topics;
}

std::string Join(std::string_view menu, std::string_view target) {
  std::string id(menu);
  id += '/';
  id += target;
  return id;
}

// The topic counts in the edition in use.
bool InEdition(const TopicEntry& topic) { return topic.demo || !DemoEdition(); }

bool LeadsToMarked(const ItemTarget& target, int depth) {
  switch (target.kind) {
    case ItemTarget::kTopic:
      return DemoEdition() ? true : target.topic->experiment;
    case ItemTarget::kMenu:
      // The tree is shallow; the depth only guards against a table that names itself.
      if (depth > 8) return false;
      for (int k = 1; k <= target.menu->count; ++k) {
        if (LeadsToMarked(ResolveItem(*target.menu, k), depth + 1)) return true;
      }
      return false;
    case ItemTarget::kPlaceholder:
      return false;
  }
  return false;
}

// How far right of its button's left edge an item's arrow reaches: the
// tables with seven items point into the button, five-item ones touch it,
// the others stop short of it.
int ArrowReach(int count) {
  if (count == 7) return 10;
  if (count == 5) return 0;
  return -10;
}

void DrawArrows(const MenuTable& menu) {
  bool any = false;
  for (int k = 1; k <= menu.count; ++k) any = any || ItemMarked(menu, k);
  if (!any) return;
  setcolor(4);
  const int reach = ArrowReach(menu.count);
  for (int k = 1; k <= menu.count; ++k) {
    if (ItemMarked(menu, k)) ArrowRight(0, Buttons[k].Top + 10, Buttons[k].Left + reach);
  }
  setcolor(15);
}

void DrawBody(const MenuTable& menu) {
  const char* labels[7] = {};
  for (int k = 0; k < menu.count && k < 7; ++k) labels[k] = menu.items[k].label;
  MenuItems(labels, menu.count);
}

// The menu's screen, from its title to the pointer placed for its loop.
void DrawMenuScreen(const MenuTable& menu) {
  if (menu.hooks.before_title) menu.hooks.before_title();
  if (menu.title_kind == MenuTitleKind::kLarge) {
    MenuTitle(menu.title);
  } else {
    MenuTitleSmall(menu.title);
  }
  DrawBody(menu);
  DrawArrows(menu);
  if (menu.hooks.picture) menu.hooks.picture();
  if (menu.hooks.pointer) menu.hooks.pointer();
}

void RunTarget(const ItemTarget& target, const std::vector<PathStep>* choices) {
  switch (target.kind) {
    case ItemTarget::kMenu:
      RunMenu(target.id, choices);
      break;
    case ItemTarget::kTopic:
      target.topic->run();
      break;
    case ItemTarget::kPlaceholder:
      PlaceholderTopic(target.heading);
      break;
  }
}

}  // namespace

bool RegisterMenu(const MenuTable& menu) {
  Menus().push_back(menu);
  return true;
}

bool RegisterTopic(const TopicEntry& topic) {
  Topics().push_back(topic);
  return true;
}

const MenuTable* FindMenu(std::string_view id) {
  for (const MenuTable& m : Menus()) {
    if (id == m.id) return &m;
  }
  return nullptr;
}

const TopicEntry* FindTopic(std::string_view id) {
  for (const TopicEntry& t : Topics()) {
    if (id == t.id) return &t;
  }
  return nullptr;
}

std::vector<const MenuTable*> AllMenus() {
  std::vector<const MenuTable*> out;
  for (const MenuTable& m : Menus()) out.push_back(&m);
  std::sort(out.begin(), out.end(),
            [](const MenuTable* a, const MenuTable* b) { return std::string_view(a->id) < b->id; });
  return out;
}

std::vector<const TopicEntry*> AllTopics() {
  std::vector<const TopicEntry*> out;
  for (const TopicEntry& t : Topics()) out.push_back(&t);
  std::sort(out.begin(), out.end(),
            [](const TopicEntry* a, const TopicEntry* b) { return std::string_view(a->id) < b->id; });
  return out;
}

ItemTarget ResolveItem(const MenuTable& menu, int k) {
  const MenuItem& item = menu.items[k - 1];
  ItemTarget target{ItemTarget::kPlaceholder, Join(menu.id, item.target), nullptr, nullptr,
                    item.heading};
  if (const MenuTable* sub = FindMenu(target.id)) {
    target.kind = ItemTarget::kMenu;
    target.menu = sub;
  } else if (const TopicEntry* topic = FindTopic(target.id); topic && InEdition(*topic)) {
    target.kind = ItemTarget::kTopic;
    target.topic = topic;
  }
  return target;
}

bool ItemMarked(const MenuTable& menu, int k) { return LeadsToMarked(ResolveItem(menu, k), 0); }

std::vector<PathStep> PathTo(std::string_view topic_id) {
  for (const MenuTable& m : Menus()) {
    for (int k = 1; k <= m.count; ++k) {
      if (Join(m.id, m.items[k - 1].target) != topic_id) continue;
      // The menu listing the topic; the menus above it in turn.
      std::vector<PathStep> path = {{&m, k}};
      std::string_view below = m.id;
      while (below.find('/') != std::string_view::npos) {
        const std::string_view above = below.substr(0, below.rfind('/'));
        const MenuTable* parent = FindMenu(above);
        if (parent == nullptr) return {};
        int item = 0;
        for (int j = 1; j <= parent->count; ++j) {
          if (Join(parent->id, parent->items[j - 1].target) == below) item = j;
        }
        if (item == 0) return {};
        path.insert(path.begin(), {parent, item});
        below = above;
      }
      return path;
    }
  }
  return {};
}

void RunMenu(std::string_view id, const std::vector<PathStep>* choices) {
  const MenuTable* found = FindMenu(id);
  if (found == nullptr) {
    CmdKey = ' ';
    return;
  }
  const MenuTable& menu = *found;
  // The item chosen for the student on the way to a topic, once.
  int chosen = 0;
  if (choices != nullptr) {
    for (const PathStep& step : *choices) {
      if (step.menu == found) chosen = step.item;
    }
  }
  for (;;) {
    DrawMenuScreen(menu);
    char choice;
    if (chosen != 0) {
      FlushInput();
      choice = static_cast<char>('0' + chosen);
      CmdKey = static_cast<uint8_t>(choice);
      chosen = 0;
    } else {
      choice = RunMenuLoop(menu.count);
      choices = nullptr;
    }
    if (menu.hooks.after_choice) menu.hooks.after_choice();
    const int k = choice - '0';
    if (k < 1 || k > menu.count) {
      CmdKey = ' ';
      return;
    }
    RunTarget(ResolveItem(menu, k), choices);
    choices = nullptr;
  }
}

void RunTopicFromMenus(std::string_view topic_id) {
  const std::vector<PathStep> path = PathTo(topic_id);
  if (path.empty()) {
    // What every menu title leaves behind; nothing else of a menu's.
    CharGap = 0;
    if (const TopicEntry* topic = FindTopic(topic_id)) topic->run();
    CmdKey = ' ';
    return;
  }
  RunMenu(path.front().menu->id, &path);
}

void EnterAsFromMenus(std::string_view topic_id) {
  const std::vector<PathStep> path = PathTo(topic_id);
  if (path.empty()) CharGap = 0;
  for (const PathStep& step : path) {
    DrawMenuScreen(*step.menu);
    // The menu's wait shows the pointer; no input is read here.
    if (MouseOn) MouseShow();
    MouseBtn = 0;
    CmdKey = static_cast<uint8_t>('0' + step.item);
    if (step.menu->hooks.after_choice) step.menu->hooks.after_choice();
  }
}

void HidePointerHook() {
  if (MouseOn) MouseHide();
}

void PointerToMiddleHook() {
  if (MouseOn) {
    MouseLimitY(150, 470);
    MouseShow();
  }
}

void ShowPointerHook() {
  if (MouseOn) MouseShow();
}

void FullPointerRangeHook() {
  if (MouseOn) MouseLimitY(0, MaxY);
}
