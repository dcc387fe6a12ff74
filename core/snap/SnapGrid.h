// Grid snapping arithmetic: where a window's position and size land on a grid of
// gridW x gridH pixels, for the three snap actions (nearest, always smaller, always
// larger), and which of the two an end of a drag snaps.
//
// Positions snap to a true grid, also left of and above the primary screen: "smaller"
// takes the grid line at or below (floor), "larger" the one at or above (ceiling),
// "nearest" the floor of x + half a step (a half step rounds up). Sizes are positive and
// use the same formulas in plain integer division. A pair (x and y, or width and height)
// is computed anew as a whole as soon as one of the two is off the grid.
#pragma once

#include <cstdint>
#include <limits>

namespace orv::snap {

enum : std::uint8_t { kActionNearest = 0, kActionSmaller = 1, kActionLarger = 2 };

struct Grid {
  std::int32_t w = 5;
  std::int32_t h = 5;
  std::uint8_t action = kActionNearest;
};

// One coordinate on a grid of `step` pixels. Unknown actions and steps below 1 leave the
// value as it is.
std::int32_t SnapPosition(std::int32_t value, std::int32_t step, std::uint8_t action);
std::int32_t SnapSize(std::int32_t value, std::int32_t step, std::uint8_t action);

struct SnapRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t w = 0;
  std::int32_t h = 0;
  bool moved = false;    // the position pair was computed anew
  bool resized = false;  // the size pair was computed anew
};

// The rectangle (x, y, w, h) snapped as asked. A grid below 1 in either direction snaps
// nothing.
SnapRect Snap(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Grid& grid,
              bool position, bool size);

// The four switches of the end of a drag.
struct DragSwitches {
  bool movePosSnap = true;
  bool moveSizeSnap = false;
  bool resizePosSnap = true;
  bool resizeSizeSnap = true;
  bool Any() const { return movePosSnap || moveSizeSnap || resizePosSnap || resizeSizeSnap; }
};

struct SnapWhat {
  bool position = false;
  bool size = false;
};

// What the end of a drag snaps: `moved` when the top-left corner moved since the drag
// began, `resized` when the drag ended sizing. A resize by the left or top edge is both.
SnapWhat EndOfDragSnap(const DragSwitches& switches, bool moved, bool resized);

}  // namespace orv::snap
