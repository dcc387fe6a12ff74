/*
 * Converts between a window rectangle and its visible frame through per-side margins, with every
 * sum and difference held to the 32-bit range. MarginsOf measures the margins from two boxes.
 * VisibleOf and WindowOf apply them in either direction. SnapVisible shrinks a rectangle by the
 * margins, snaps it with snap::Snap and grows the result back into a window rectangle.
 */
#include "core/frame/VisibleFrame.h"

namespace orv::frame {

namespace {

// Sums and differences in 64 bits, held to the 32-bit range: a window far off the screen
// must not wrap around.
std::int32_t Held(std::int64_t value) {
  // E.g. INT32_MAX plus 10, computed in 64 bits, comes back as INT32_MAX rather than wrapping to a
  // negative number.
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

std::int32_t Plus(std::int32_t a, std::int32_t b) { return Held(static_cast<std::int64_t>(a) + b); }
std::int32_t Minus(std::int32_t a, std::int32_t b) { return Held(static_cast<std::int64_t>(a) - b); }

}  // namespace

Margins MarginsOf(const Box& window, const Box& visible) {
  const bool inside = visible.left >= window.left && visible.top >= window.top &&
                      visible.right <= window.right && visible.bottom <= window.bottom;
  const bool empty = visible.right <= visible.left || visible.bottom <= visible.top;
  // Either case gives all-zero margins, so VisibleOf and WindowOf then return the rectangle
  // unchanged.
  if (!inside || empty) return {};
  // E.g. window (0, 0, 816, 639) with visible (7, 0, 809, 632) gives margins left 7, top 0, right
  // 7, bottom 7.
  return {Minus(visible.left, window.left), Minus(visible.top, window.top),
          Minus(window.right, visible.right), Minus(window.bottom, visible.bottom)};
}

Box VisibleOf(const Box& window, const Margins& margins) {
  return {Plus(window.left, margins.left), Plus(window.top, margins.top),
          Minus(window.right, margins.right), Minus(window.bottom, margins.bottom)};
}

Box WindowOf(const Box& visible, const Margins& margins) {
  return {Minus(visible.left, margins.left), Minus(visible.top, margins.top),
          Plus(visible.right, margins.right), Plus(visible.bottom, margins.bottom)};
}

snap::SnapRect SnapVisible(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                           const Margins& margins, const snap::Grid& grid, bool position, bool size) {
  const std::int64_t across = static_cast<std::int64_t>(margins.left) + margins.right;
  const std::int64_t down = static_cast<std::int64_t>(margins.top) + margins.bottom;
  // The margins would leave a zero or negative visible width or height, so the window rectangle
  // itself is snapped.
  if (w <= across || h <= down) return snap::Snap(x, y, w, h, grid, position, size);
  // Snaps the visible frame: the origin moved in by the left and top margins, each size reduced by
  // both margins on its axis.
  snap::SnapRect r = snap::Snap(Plus(x, margins.left), Plus(y, margins.top), Held(w - across),
                                Held(h - down), grid, position, size);
  // Turns the snapped visible frame back into a window rectangle; e.g. margins 7, 0, 7, 7 and a
  // snapped (100, 50, 800, 600) give (93, 50, 814, 607).
  r.x = Minus(r.x, margins.left);
  r.y = Minus(r.y, margins.top);
  r.w = Held(r.w + across);
  r.h = Held(r.h + down);
  return r;
}

}  // namespace orv::frame
