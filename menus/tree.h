// The menu tree as data. Every menu below the main menu is a table kept in
// its own folder (lessons/<area>/<menu>/menu.cpp); every topic registers
// itself from its own file. The menu screens, the tests, the walks and the
// screen's text all read this one description.
//
// Ids are paths: "ray" is the RAY OPTICS menu, "ray/basic" BASIC RAY OPTICS,
// "ray/basic/refraction" the refraction topic. A menu item's target is
// relative to its menu: item "refraction" of "ray/basic" is
// "ray/basic/refraction". A target that names no menu and no topic of the
// edition in use is a placeholder, shown with the item's heading.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class MenuTitleKind { kLarge, kSmall };  // MenuTitle or MenuTitleSmall

// One item: the label on its button ("3. Refraction"), what it leads to, and
// the heading its placeholder shows while that topic is not in the edition.
struct MenuItem {
  const char* label;
  const char* target;
  const char* heading;
};

// What a menu adds to the common menu loop; each may be null. In order:
// before the title is drawn; after the body and its arrows (a picture); once
// the screen is drawn, before input is read (placing and confining the
// pointer); after a choice, before it is carried out.
struct MenuHooks {
  void (*before_title)() = nullptr;
  void (*picture)() = nullptr;
  void (*pointer)() = nullptr;
  void (*after_choice)() = nullptr;
};

struct MenuTable {
  const char* id;
  const char* title;
  MenuTitleKind title_kind;
  const MenuItem* items;
  int count;  // 2, 3, 4, 5 or 7 items, and Quit
  MenuHooks hooks;
};

// A topic: what runs when its item is chosen.
struct TopicEntry {
  const char* id;
  void (*run)();
  bool experiment;  // the topic has an interactive experiment
  bool demo;        // it is in the demo edition too
};

// Registers a menu or a topic; called at static initialisation from the
// menu's or the topic's own file. Returns true.
bool RegisterMenu(const MenuTable& menu);
template <int N>
bool RegisterMenu(const char* id, const char* title, MenuTitleKind kind, const MenuItem (&items)[N],
                  MenuHooks hooks = {}) {
  static_assert(N == 2 || N == 3 || N == 4 || N == 5 || N == 7, "a menu has 2, 3, 4, 5 or 7 items");
  return RegisterMenu(MenuTable{id, title, kind, items, N, hooks});
}
bool RegisterTopic(const TopicEntry& topic);

// ---- reading the tree ----

// The menu or topic with this id, or null. Topics are found whatever their edition.
const MenuTable* FindMenu(std::string_view id);
const TopicEntry* FindTopic(std::string_view id);
// Every registered menu and topic, sorted by id.
std::vector<const MenuTable*> AllMenus();
std::vector<const TopicEntry*> AllTopics();

// What item k (1 to count) of a menu leads to in the edition in use.
struct ItemTarget {
  enum Kind { kMenu, kTopic, kPlaceholder } kind;
  std::string id;                   // the target's full id
  const MenuTable* menu = nullptr;  // for kMenu
  const TopicEntry* topic = nullptr;  // for kTopic
  const char* heading = nullptr;    // the item's placeholder heading
};
ItemTarget ResolveItem(const MenuTable& menu, int k);

// True when item k carries the red arrow in the edition in use: in the demo
// edition when it leads to any topic of that edition, in the complete
// edition when it leads to an interactive experiment; through submenus too.
bool ItemMarked(const MenuTable& menu, int k);

// The menus from the top ("ray") down to the one that lists the topic, and
// the item number in each; empty when no menu lists it.
struct PathStep {
  const MenuTable* menu;
  int item;
};
std::vector<PathStep> PathTo(std::string_view topic_id);

// ---- running it ----

// Runs the menu with this id until the student quits it; CmdKey " " after.
// With `choices`, those items (one per menu on the way down, as PathTo gives
// them) are chosen as if clicked, before the student's own input counts.
void RunMenu(std::string_view id, const std::vector<PathStep>* choices = nullptr);
// Runs a topic as its menu would: through the menus on its path with those
// items chosen, so that it starts from what they leave behind; then the
// menus go on as usual. A topic that no menu lists runs on its own.
void RunTopicFromMenus(std::string_view topic_id);
// Leaves the screen toolkit's state as the topic's menus leave it when the
// student chooses it: each menu on its path drawn, its pointer placed and
// its item chosen. What a topic may find there: the menu's buttons in
// Buttons, its text style, CharGap 0, the shared centre of the pictures,
// ItemHeight of a Menu3, the pointer's range. Reads no input and takes no
// time. For tests of a topic.
void EnterAsFromMenus(std::string_view topic_id);

// Hooks that several menus share.
void HidePointerHook();       // hides the pointer
void PointerToMiddleHook();   // confines it to rows 150 to 470 and shows it
void ShowPointerHook();       // shows it
void FullPointerRangeHook();  // gives it the whole screen height again
