#include "core/layout/TextPlacement.h"

namespace orv::layout {
namespace {

// One axis: `nearEdge` when the text hugs the edge the offset points away from,
// `farEdge` when it hugs the other one.
int Shift(bool nearEdge, bool farEdge, bool centred, int offset) {
  if ((nearEdge && offset >= 0) || (farEdge && offset < 0)) return offset;
  if (centred) return offset / 2;
  return 0;
}

}  // namespace

Offset ShadowShift(HAlign h, VAlign v, int offsetLeft, int offsetTop) {
  Offset o;
  o.dx = Shift(h == HAlign::kLeft, h == HAlign::kRight, h == HAlign::kCenter, offsetLeft);
  o.dy = Shift(v == VAlign::kTop, v == VAlign::kBottom, v == VAlign::kCenter, offsetTop);
  return o;
}

int LayoutShift(VAlign v, int height, int textBottom) {
  switch (v) {
    case VAlign::kCenter:
      return (height - textBottom) / 2;
    case VAlign::kBottom:
      return height - textBottom;
    case VAlign::kTop:
      break;
  }
  return 0;
}

namespace {

// `at` moved so that [at, at + size) lies in [low, low + room); `low` when it cannot.
int Within(int at, int size, int low, int room) {
  if (at + size > low + room) at = low + room - size;
  return at < low ? low : at;
}

}  // namespace

Offset CentreOver(const Box& owner, int width, int height, const Box& workArea) {
  return Offset{
      Within(owner.left + (owner.width - width) / 2, width, workArea.left, workArea.width),
      Within(owner.top + (owner.height - height) / 2, height, workArea.top, workArea.height)};
}

}  // namespace orv::layout
