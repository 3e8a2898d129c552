// Curvature of Field. Shown as a notice page until the lesson itself is written.
#include "lessons/ray/ray.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

void CurvatureOfFieldTopic() {
  PageTitle("Curvature of Field");
  ShowUnavailable();
  CmdKey = ' ';
}
