// One unit for every rectangle the hook library reports: physical (screen) pixels.
//
// A program that is not per-monitor aware sees a scaled monitor in logical pixels: the
// rectangles of its WM_MOVING and WM_SIZING are logical, while the resident works in
// physical pixels. The hook converts each corner with the system's conversion for that
// window (`toPhysical`, which answers false where it cannot convert); a rectangle is
// converted whole or not at all, never one corner in each unit. Without the conversion
// (systems without per-monitor scaling) every rectangle is already physical.
//
// Header-only and without the runtime library: the hook library runs it in every program.
#pragma once

#include <cstdint>

namespace orv::coords {

struct Point {
  std::int32_t x;
  std::int32_t y;
};

struct Rect {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// `toPhysical(Point&) -> bool` converts a point in place.
template <typename Convert>
constexpr Rect PhysicalRect(const Rect& logical, Convert&& toPhysical) {
  Point topLeft{logical.left, logical.top};
  Point bottomRight{logical.right, logical.bottom};
  if (!toPhysical(topLeft) || !toPhysical(bottomRight)) return logical;
  // A conversion that would turn the rectangle inside out is not one: keep it as it came.
  if (bottomRight.x < topLeft.x || bottomRight.y < topLeft.y) return logical;
  return Rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace orv::coords
