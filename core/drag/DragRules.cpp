/*
 * Decides, from flags alone, whether the position display shows a drag and whether the drag's end
 * snaps. Entry option bits feed OutOfDisplay and OutOfSnap. DisplayAtStart checks the display
 * switch first, then the entry, then the Control key. PlanEndOfDrag tests the skip reasons in a
 * fixed order and asks the snap rules what to snap only when none of them applies.
 */
#include "core/drag/DragRules.h"

#include "core/settings/EstablishGroupInfo.h"
#include "core/settings/EstablishWindowInfo.h"

namespace orv::drag {

bool OutOfDisplay(std::uint8_t entryOptions) {
  return (entryOptions & settings::kOptionNoPosView) != 0;
}

bool OutOfSnap(std::uint8_t entryOptions) { return (entryOptions & settings::kOptionNoSnap) != 0; }

bool AnyOutOfSnap(const settings::TEstablishGroupInfo& group) {
  // Searches depth first: this group's entries, then each sub-group in turn, stopping at the first
  // entry out of snap.
  for (int i = 0; i < group.EntryCount(); ++i) {
    if (OutOfSnap(group.Entries(i)->Options)) return true;
  }
  for (int i = 0; i < group.GroupCount(); ++i) {
    if (AnyOutOfSnap(*group.Groups(i))) return true;
  }
  return false;
}

DisplayStart DisplayAtStart(const DisplayStartInput& in) {
  // A switched-off display reports kOff even for an entry that is out of the display.
  if (!in.displayOn) return DisplayStart::kOff;
  if (in.entryOutOfDisplay) return DisplayStart::kOutOfDisplay;
  return DisplayWanted(in.controlHeld, in.controlInverts) ? DisplayStart::kShown
                                                         : DisplayStart::kHiddenByKey;
}

const char* SnapSkipText(SnapSkip skip) {
  switch (skip) {
    case SnapSkip::kEntryOutOfSnap:
      return "entry out of snap";
    case SnapSkip::kArrangedBySystem:
      return "arranged by the system";
    case SnapSkip::kShiftKey:
      return "shift key";
    case SnapSkip::kSwitchesOff:
      return "switches off";
    case SnapSkip::kNone:
      break;
  }
  return "";
}

EndOfDragPlan PlanEndOfDrag(const EndOfDragInput& in) {
  EndOfDragPlan plan;
  if (in.entryOutOfSnap) {
    plan.skip = SnapSkip::kEntryOutOfSnap;
  } else if (in.arranged) {
    plan.skip = SnapSkip::kArrangedBySystem;
  } else if (!KeyActionPasses(in.shiftHeld, in.shiftInverts)) {
    plan.skip = SnapSkip::kShiftKey;
  } else if (!in.switches.Any()) {
    plan.skip = SnapSkip::kSwitchesOff;
  } else {
    // A drag whose start was not seen is treated as if its top-left corner had moved.
    plan.what = snap::EndOfDragSnap(in.switches, in.unopened || in.topLeftMoved, in.endedSizing);
  }
  return plan;
}

}  // namespace orv::drag
