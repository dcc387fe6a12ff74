/*
 * Places the children in one pass per alignment, in the order top, bottom, left, right, client.
 * Each pass shrinks one shared free rectangle that the next pass starts from. kNone children keep
 * the bounds copied at the start.
 */
#include "core/layout/AlignLayout.h"

#include <algorithm>

namespace orv::layout {
namespace {

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

void Place(Align which, Rect& free, const std::vector<AlignedChild>& children,
           std::vector<Rect>& out) {
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i].align != which) continue;
    const Rect& b = children[i].bounds;
    Rect r = free;
    switch (which) {
      case Align::kTop:
        // Clamping into the free space lets an oversized child take only what is left; e.g. free
        // top 0 and bottom 50 with a child height of 80 gives bottom 50 and leaves nothing free.
        r.bottom = Clamp(free.top + b.Height(), free.top, free.bottom);
        free.top = r.bottom;
        break;
      case Align::kBottom:
        r.top = Clamp(free.bottom - b.Height(), free.top, free.bottom);
        free.bottom = r.top;
        break;
      case Align::kLeft:
        r.right = Clamp(free.left + b.Width(), free.left, free.right);
        free.left = r.right;
        break;
      case Align::kRight:
        r.left = Clamp(free.right - b.Width(), free.left, free.right);
        free.right = r.left;
        break;
      // A client child takes the whole remaining free rectangle and leaves it unchanged, so
      // several client children get the same rectangle.
      case Align::kClient:
      case Align::kNone:
        break;
    }
    out[i] = r;
  }
}

}  // namespace

std::vector<Rect> AlignChildren(const Rect& area, const std::vector<AlignedChild>& children) {
  std::vector<Rect> out;
  out.reserve(children.size());
  for (const AlignedChild& c : children) out.push_back(c.bounds);
  Rect free = area;
  // An inverted area becomes empty, so Clamp's low bound never exceeds its high bound.
  free.right = std::max(free.left, free.right);
  free.bottom = std::max(free.top, free.bottom);
  for (Align a : {Align::kTop, Align::kBottom, Align::kLeft, Align::kRight, Align::kClient}) {
    Place(a, free, children, out);
  }
  return out;
}

}  // namespace orv::layout
