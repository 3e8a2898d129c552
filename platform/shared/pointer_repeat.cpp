// Pointer auto-repeat timing.
#include "platform/shared/pointer_repeat.h"

bool PointerRepeat::Take(int64_t now) {
  if (due_ == kNever || now < due_) return false;
  due_ += kRepeatEveryUs;
  // Missed beats are dropped: due 250000, taken at 420000, next 470000, not 300000.
  if (due_ <= now) due_ = now + kRepeatEveryUs;
  return true;
}
