// Curvature of field: one text page, left with the QUIT box.
#include "lessons/ray/ray.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/input.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

// The empty first entry prints no words; its wider advance only sets the gap above the paragraph.
const PageLine kText[] = {
    {"", Advance::kWider},
    {"Start with an object that is a plane.  Points away from the axis"},
    {"are imaged slightly closer to the lens than points on the axis,"},
    {"so the image is curved instead of flat.  In a camera this could"},
    {"be corrected by using a curved film.  Actual lens systems correct"},
    {"for curvature of field with a spaced doublet lens."},
};

// Text alone, so there is no DescribePicture call as on pages that draw.
void CurvaturePage() {
  PageTitle("Curvature  of  Field");
  PageText(kText);
}

// One page, left with the QUIT box.
const Page kPages[] = {{CurvaturePage}};

}  // namespace

// Outside the unnamed namespace, so it has external linkage, yet it can still use kPages above.
void CurvatureOfFieldTopic() { RunPages(kPages); }

namespace {
// Initialising this constant is what registers the topic; nothing here reads its value. The
// unnamed namespace lets other topics reuse the name kRegistered.
[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/aberrations/curvature",
                                                         .run = CurvatureOfFieldTopic,
                                                         .experiment = false,
                                                         .demo = true});
}  // namespace
