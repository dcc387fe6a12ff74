/*
 * IconProbe's memory of silent threads lasts as long as the object, so one probe must be used for
 * the whole rebuild.
 */
#include "core/imitation/ViewerRules.h"

namespace orv::imitation {

bool RuledOut(const WindowFacts& facts, bool includeHidden) {
  if (facts.own || facts.child) return true;
  if (includeHidden) return false;
  return !facts.visible || facts.cloaked;
}

bool IconProbe::HasIcon(std::uint32_t thread, const Ask& ask) {
  if (Unresponsive(thread)) return true;
  for (IconSource source : {IconSource::kBigIcon, IconSource::kClassIcon, IconSource::kDragIcon}) {
    switch (ask(source)) {
      case IconAnswer::kIcon:
        return true;
      case IconAnswer::kNoAnswer:
        // Recording the thread makes every later call for it return at once, before any of the
        // three questions.
        silent_.insert(thread);
        return true;
      case IconAnswer::kNone:
        break;
    }
  }
  return false;
}

StackMove MoveOnClick(bool leftButton, bool shiftHeld) {
  // A left click without Shift, or another button with Shift, gives kFront.
  return leftButton != shiftHeld ? StackMove::kFront : StackMove::kBack;
}

}  // namespace orv::imitation
