// The topics of the tree that this edition does not contain.
#include "menus/menus.h"

#include "toolkit/input.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

void PlaceholderTopic(const char* heading) {
  PageTitle(heading);
  ShowUnavailable();
  CmdKey = ' ';
}
