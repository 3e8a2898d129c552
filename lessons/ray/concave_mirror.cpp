// Concave Mirror Experiment. Shown as a notice page until the lesson itself is written.
#include "lessons/ray/ray.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

void ConcaveMirrorTopic() {
  PageTitle("Concave Mirror Experiment");
  ShowUnavailable();
  CmdKey = ' ';
}
