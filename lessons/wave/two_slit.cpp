// Two-Slit Interference. Shown as a notice page until the lesson itself is written.
#include "lessons/wave/wave.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

void TwoSlitTopic() {
  PageTitle("Two-Slit Interference");
  ShowUnavailable();
  CmdKey = ' ';
}
