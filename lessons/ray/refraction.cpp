// Refraction. Shown as a notice page until the lesson itself is written.
#include "lessons/ray/ray.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

void RefractionTopic() {
  PageTitle("Refraction");
  ShowUnavailable();
  CmdKey = ' ';
}
