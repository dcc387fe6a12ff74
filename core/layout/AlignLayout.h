// Aligned placement of a container's children: in creation order, top-aligned children
// stack down from the top edge, bottom-aligned up from the bottom, then left- and
// right-aligned ones take the sides of what is left, and client-aligned ones fill the rest.
// Each aligned child keeps its own size across the aligned edge.
#pragma once

#include <vector>

namespace orv::layout {

enum class Align { kNone, kTop, kBottom, kLeft, kRight, kClient };

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

struct AlignedChild {
  Align align = Align::kNone;
  Rect bounds;  // current bounds; kNone children keep them
};

// The new bounds of each child, in the order given, within `area`. Sizes never go below 0.
std::vector<Rect> AlignChildren(const Rect& area, const std::vector<AlignedChild>& children);

}  // namespace orv::layout
