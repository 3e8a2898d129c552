// Curvature of field: one text page, left with the QUIT box.
#include "lessons/ray/ray.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/input.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

void CurvatureOfFieldTopic() {
  PageTitle("Curvature  of  Field");
  TextY = static_cast<int16_t>(TextY + LineStepWider);
  moveto(8, TextY);
  TextLine("Start with an object that is a plane.  Points away from the axis");
  TextLine("are imaged slightly closer to the lens than points on the axis,");
  TextLine("so the image is curved instead of flat.  In a camera this could");
  TextLine("be corrected by using a curved film.  Actual lens systems correct");
  TextLine("for curvature of field with a spaced doublet lens.");
  WaitQuit();
  CmdKey = ' ';
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/aberrations/curvature",
                                                         .run = CurvatureOfFieldTopic,
                                                         .experiment = false,
                                                         .demo = true});
}  // namespace
