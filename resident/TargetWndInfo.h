// TTargetWndInfo: the one move/size drag that can be open at a time, from the window's
// enter message to its end message.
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

struct TTargetWndInfo {
  // The reported handle of the dragged window; 0 when no drag is open or when this drag
  // shows nothing (its entry is out of the position display).
  HWND Handle = nullptr;
  std::string Caption;    // code page 932, read when the drag began
  std::string ClassName;
  bool IsChild = false;   // a framed child: shown in its parent's client area
  RECT StartRect{};       // screen rectangle when the drag began
  ShownPosition Shown;    // what the display shows
  std::uint8_t State = kDragNone;

  // The window of the open drag, also when Handle is 0 because it shows nothing: the end,
  // destruction and idle checks compare with it.
  HWND Dragged = nullptr;
  // The looping sound of this drag has started.
  bool StillPlaying = false;

  bool Open() const { return State != kDragNone; }
  void Close() { *this = TTargetWndInfo{}; }
};

}  // namespace orv::resident
