// Chromatic Aberration. Shown as a notice page until the lesson itself is written.
#include "lessons/ray/ray.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

void ChromaticAberrationTopic() {
  PageTitle("Chromatic Aberration");
  ShowUnavailable();
  CmdKey = ' ';
}
