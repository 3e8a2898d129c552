// The placeholder topic, shown for every item of the tree whose topic is not
// in the edition in use. The menus themselves are tables (menus/tree.h).
#pragma once

// A topic not in this edition: its heading, the notice, a wait; CmdKey := " ".
void PlaceholderTopic(const char* heading);
