// Normal Eyes. Shown as a notice page until the lesson itself is written.
#include "lessons/vision/vision.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

void NormalEyesTopic() {
  PageTitle("Normal Eyes");
  ShowUnavailable();
  CmdKey = ' ';
}
