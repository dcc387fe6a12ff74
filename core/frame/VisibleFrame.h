// A window's visible frame against its window rectangle. On Windows 10 and 11 a window's
// rectangle includes resize borders that are not drawn (about 7 pixels left, right and
// bottom at 100 %): what the user sees as the window, its extended frame bounds, lies
// inside. The margins between the two turn one into the other, so that a rectangle the
// user means (a grid point, a stored entry) can be given to the system as a window
// rectangle, and a window rectangle shown as what the user sees.
#pragma once

#include <cstdint>

#include "core/snap/SnapGrid.h"

namespace orv::frame {

// Left and top inside, right and bottom just outside.
struct Box {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};

// How far the visible frame lies inside the window rectangle on each side; never negative.
struct Margins {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool None() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  friend bool operator==(const Margins& a, const Margins& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};

// The margins of a window whose rectangle is `window` and whose extended frame bounds are
// `visible`. Bounds that do not lie wholly inside the window rectangle, or are empty, are
// no frame of it (a window minimised or moved between the two reads): no margins.
Margins MarginsOf(const Box& window, const Box& visible);

// The visible frame of a window rectangle, and the window rectangle of a visible frame.
Box VisibleOf(const Box& window, const Margins& margins);
Box WindowOf(const Box& visible, const Margins& margins);

// A window at (x, y) of w x h snapped as orv::snap::Snap snaps a rectangle, with its
// visible frame on the grid instead of its window rectangle: the result is the window
// rectangle to give the system. A window no larger than its margins snaps its window
// rectangle.
snap::SnapRect SnapVisible(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                           const Margins& margins, const snap::Grid& grid, bool position, bool size);

}  // namespace orv::frame
