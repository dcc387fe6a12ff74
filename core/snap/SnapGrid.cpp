/*
 * Computes where grid snapping moves a window. SnapPosition floors or ceils over the whole signed
 * range. SnapSize uses truncating division instead. Both clamp their 64-bit result back to 32
 * bits. Snap applies them to a rectangle pair by pair, and EndOfDragSnap picks the pairs from the
 * drag switches.
 */
#include "core/snap/SnapGrid.h"

namespace orv::snap {
namespace {

// Division rounding toward minus infinity, for a positive divisor.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // C++ division truncates toward zero, so -7 / 5 gives -1 with remainder -2, and the decrement
  // turns it into -2, the floor of -1.4.
  if ((a % b) != 0 && a < 0) --q;
  return q;
}

std::int32_t Narrow(std::int64_t v) {
  // Clamps rather than wraps; for example, snapping 2147483647 larger on a step of 5 would exceed
  // the int32 range.
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::int32_t SnapPosition(std::int32_t value, std::int32_t step, std::uint8_t action) {
  if (step < 1) return value;
  const std::int64_t v = value;
  switch (action) {
    case kActionNearest:
      // With step 5, 7 + 2 = 9 floors to 5 and 8 + 2 = 10 gives 10. With step 4, 2 + 2 = 4 gives
      // 4, so a half step rounds up.
      return Narrow(step * FloorDiv(v + step / 2, step));
    case kActionSmaller:
      return Narrow(step * FloorDiv(v, step));
    case kActionLarger:
      // The ceiling is taken as minus the floor of the negation: with v = -7 and step 5, floor(7 /
      // 5) = 1 gives -5.
      return Narrow(step * -FloorDiv(-v, step));
    default:
      return value;
  }
}

std::int32_t SnapSize(std::int32_t value, std::int32_t step, std::uint8_t action) {
  if (step < 1) return value;
  const std::int64_t v = value;
  switch (action) {
    case kActionNearest:
      return Narrow(step * ((v + step / 2) / step));
    case kActionSmaller:
      return Narrow(step * (v / step));
    case kActionLarger:
      return Narrow(step * ((v + step - 1) / step));
    default:
      return value;
  }
}

SnapRect Snap(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Grid& grid,
              bool position, bool size) {
  SnapRect r{x, y, w, h, false, false};
  if (grid.w < 1 || grid.h < 1) return r;
  // At x = 10, y = 7 on a 5 grid both are recomputed; x stays 10 because it already lies on the
  // grid.
  if (position && (x % grid.w != 0 || y % grid.h != 0)) {
    r.x = SnapPosition(x, grid.w, grid.action);
    r.y = SnapPosition(y, grid.h, grid.action);
    r.moved = true;
  }
  if (size && (w % grid.w != 0 || h % grid.h != 0)) {
    r.w = SnapSize(w, grid.w, grid.action);
    r.h = SnapSize(h, grid.h, grid.action);
    r.resized = true;
  }
  return r;
}

SnapWhat EndOfDragSnap(const DragSwitches& s, bool moved, bool resized) {
  SnapWhat what;
  what.size = (s.moveSizeSnap && moved) || (s.resizeSizeSnap && resized);
  what.position = (s.movePosSnap && moved) || (s.resizePosSnap && resized);
  return what;
}

}  // namespace orv::snap
