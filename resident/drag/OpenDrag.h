// The one move/size drag that can be open at a time, from the window's enter message to
// its end message.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "resident/display/PositionDisplay.h"

namespace orv::resident {

enum : std::uint8_t {
  kDragNone = 0,      // no drag open
  kDragEntered = 1,   // opened, no position or size yet
  kDragMoving = 2,    // the last event was a position
  kDragSizing = 3,    // the last event was a size
};

struct OpenDrag {
  // The reported handle of the dragged window while the display shows this drag; 0 when
  // no drag is open or when this drag shows nothing (its entry is out of the display).
  HWND shownWindow = nullptr;
  std::string caption;       // code page 932, read when the drag began
  std::string className;
  bool framedChild = false;  // shown in its parent's client area
  RECT startRect{};          // screen rectangle when the drag began
  ShownPosition shown;       // what the display shows
  std::uint8_t state = kDragNone;

  // The window of the open drag, also when shownWindow is 0: the end, destruction and idle
  // checks compare with it.
  HWND dragged = nullptr;
  // The looping sound of this drag has started.
  bool stillPlaying = false;

  bool Open() const { return state != kDragNone; }
  void Close() { *this = OpenDrag{}; }
};

}  // namespace orv::resident
