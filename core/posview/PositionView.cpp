#include "core/posview/PositionView.h"

#include <cstdio>

namespace orv::posview {

std::string PositionText(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height) {
  char text[96];
  // Sums in 64 bits: a far-off window must not wrap around.
  std::snprintf(text, sizeof text, "(%ld,%ld)-(%lld,%lld) %ldx%ld", static_cast<long>(left),
                static_cast<long>(top), static_cast<long long>(left) + width,
                static_cast<long long>(top) + height, static_cast<long>(width),
                static_cast<long>(height));
  return text;
}

Point PlaceDisplay(bool onTarget, Point targetPos, Size target, Size display, Size screen) {
  Point p;
  if (onTarget) {
    p.x = (target.w - display.w) / 2 + targetPos.x;
    p.y = (target.h - display.h) / 2 + targetPos.y;
  } else {
    p.x = (screen.w - display.w) / 2;
    p.y = (screen.h - display.h) / 2;
  }
  if (p.x < 0) p.x = 0;
  if (p.y < 0) p.y = 0;
  if (p.x + display.w > screen.w) p.x = screen.w - display.w;
  if (p.y + display.h > screen.h) p.y = screen.h - display.h;
  return p;
}

}  // namespace orv::posview
