// The position display's pure parts: its text and where it goes on the screen. (The
// bevels of each display style are in core/cfgpages/PosViewStyle.h, shared with the
// configurator's preview.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv::posview {

// "(100,50)-(400,250) 300x200": left, top, right, bottom, width, height.
std::string PositionText(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height);

// The widest text the display is sized for.
inline const char* const kSizingSample = "(0000,0000)-(0000,0000) 0000x0000";

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
};

struct Size {
  std::int32_t w = 0;
  std::int32_t h = 0;
};

// A rectangle on the screen: left and top inside, right and bottom just outside.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

// Of `monitors`, the one a window at `window` is on, as the system picks it for a
// rectangle: the one holding the largest part of it (the first of equals), else, when it
// is on none, the nearest. -1 when there are no monitors.
int MonitorOf(const std::vector<Rect>& monitors, const Rect& window);

// The display's top-left corner on `monitor`: centred on the target window (whose
// top-left corner is at `targetPos` on the screen) when `onTarget`, else centred on the
// monitor; then kept on the monitor, left and top edges first.
Point PlaceDisplay(bool onTarget, Point targetPos, Size target, Size display, const Rect& monitor);

}  // namespace orv::posview
