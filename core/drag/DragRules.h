// The decisions of a move/size drag that need no window system: whether the position
// display shows the drag, and whether and what its end snaps. Key states come in as plain
// flags. A key setting inverts its key: normally the action happens while the key is up,
// inverted only while it is held.
#pragma once

#include <cstdint>

#include "core/snap/SnapGrid.h"

namespace orv::settings {
class TEstablishGroupInfo;
}

namespace orv::drag {

constexpr bool KeyActionPasses(bool keyHeld, bool invert) { return keyHeld == invert; }

// An entry's options (TEstablishWindowInfo::Options) that take its windows out of the
// position display or out of every snap.
bool OutOfDisplay(std::uint8_t entryOptions);
bool OutOfSnap(std::uint8_t entryOptions);

// Whether the group or one of its sub-groups holds an entry out of snap: only then does
// snapping every window need each window's entry.
bool AnyOutOfSnap(const settings::TEstablishGroupInfo& group);

// The position display at the start of a drag.
enum class DisplayStart {
  kOff,            // the display is switched off
  kOutOfDisplay,   // the window's entry keeps this drag out of it
  kShown,
  kHiddenByKey,    // the Control key setting hides it for now; a later step may show it
};
struct DisplayStartInput {
  bool displayOn = true;         // the ViewPos setting
  bool entryOutOfDisplay = false;
  bool controlHeld = false;
  bool controlInverts = false;   // the ControlKeyViewPos setting
};
DisplayStart DisplayAtStart(const DisplayStartInput& in);

// Each later step of a drag that shows in the display: shown or hidden by the Control key.
constexpr bool DisplayWanted(bool controlHeld, bool controlInverts) {
  return KeyActionPasses(controlHeld, controlInverts);
}

// Why the end of a drag snaps nothing, the first reason that applies.
enum class SnapSkip { kNone, kEntryOutOfSnap, kArrangedBySystem, kShiftKey, kSwitchesOff };
// The reason as the trace writes it ("" for kNone).
const char* SnapSkipText(SnapSkip skip);

struct EndOfDragInput {
  bool entryOutOfSnap = false;
  bool arranged = false;         // the system itself has arranged the window (edge, keys, layouts)
  bool shiftHeld = false;
  bool shiftInverts = false;     // the ShiftKeySnap setting
  snap::DragSwitches switches;
  bool unopened = false;         // the drag's start was not seen: it counts as a move
  bool topLeftMoved = false;     // the window's top-left corner is not where it began
  bool endedSizing = false;      // the drag's last step was a size
};
struct EndOfDragPlan {
  SnapSkip skip = SnapSkip::kNone;
  snap::SnapWhat what;           // what to snap when nothing is skipped
};
EndOfDragPlan PlanEndOfDrag(const EndOfDragInput& in);

}  // namespace orv::drag
