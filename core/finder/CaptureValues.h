// What the entry page shows for a window picked with the finder tool or the desktop
// viewer: its caption and class, its display state from its visibility, the rectangle in
// absolute pixels, and the frame attributes from its style bits. Position and size are
// ticked for registering; everything else starts plain.
#pragma once

#include <cstdint>
#include <string>

#include "core/entrypage/EntryPageValues.h"

namespace orv::finder {

// The picked window as the system describes it. `rect` is already in the coordinates the
// window is placed in: the screen for a top-level window, its parent's client area for a
// framed child.
struct WindowSnapshot {
  bool exists = false;
  std::string caption;    // code page 932, at most 128 bytes
  std::string className;  // code page 932, at most 128 bytes
  bool visible = false;
  bool iconic = false;
  bool zoomed = false;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
};

// The display state shown for a window: hidden wins over minimised over maximised.
std::uint8_t DisplayStateOf(bool visible, bool iconic, bool zoomed);

// The whole page for the window; for a window that does not exist, the page emptied
// (rectangle "0", nothing ticked but position and size).
orv::entrypage::EntryPageValues CaptureValues(const WindowSnapshot& window);

}  // namespace orv::finder
