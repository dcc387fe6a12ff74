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

namespace {

// How far apart two spans are along one axis: 0 where they meet or overlap.
std::int64_t Gap(std::int32_t lo1, std::int32_t hi1, std::int32_t lo2, std::int32_t hi2) {
  if (hi1 < lo2) return static_cast<std::int64_t>(lo2) - hi1;
  if (hi2 < lo1) return static_cast<std::int64_t>(lo1) - hi2;
  return 0;
}

std::int64_t Overlap(std::int32_t lo1, std::int32_t hi1, std::int32_t lo2, std::int32_t hi2) {
  const std::int64_t lo = lo1 > lo2 ? lo1 : lo2;
  const std::int64_t hi = hi1 < hi2 ? hi1 : hi2;
  return hi > lo ? hi - lo : 0;
}

}  // namespace

int MonitorOf(const std::vector<Rect>& monitors, const Rect& window) {
  int best = -1;
  std::int64_t bestArea = 0;
  for (size_t i = 0; i < monitors.size(); ++i) {
    const Rect& m = monitors[i];
    const std::int64_t area = Overlap(m.left, m.right, window.left, window.right) *
                              Overlap(m.top, m.bottom, window.top, window.bottom);
    if (area > bestArea) {
      bestArea = area;
      best = static_cast<int>(i);
    }
  }
  if (best >= 0) return best;
  // On none of them (or empty): the nearest, by the squared distance between the edges
  // (in floating point: the square of a gap of 2^32 pixels does not fit 64 bits twice).
  double bestDistance = 0;
  for (size_t i = 0; i < monitors.size(); ++i) {
    const Rect& m = monitors[i];
    const double dx = static_cast<double>(Gap(m.left, m.right, window.left, window.right));
    const double dy = static_cast<double>(Gap(m.top, m.bottom, window.top, window.bottom));
    const double distance = dx * dx + dy * dy;
    if (best < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

Point PlaceDisplay(bool onTarget, Point targetPos, Size target, Size display, const Rect& monitor) {
  const std::int32_t width = monitor.right - monitor.left;
  const std::int32_t height = monitor.bottom - monitor.top;
  Point p;
  if (onTarget) {
    p.x = (target.w - display.w) / 2 + targetPos.x;
    p.y = (target.h - display.h) / 2 + targetPos.y;
  } else {
    p.x = (width - display.w) / 2 + monitor.left;
    p.y = (height - display.h) / 2 + monitor.top;
  }
  if (p.x < monitor.left) p.x = monitor.left;
  if (p.y < monitor.top) p.y = monitor.top;
  if (p.x + display.w > monitor.right) p.x = monitor.right - display.w;
  if (p.y + display.h > monitor.bottom) p.y = monitor.bottom - display.h;
  return p;
}

}  // namespace orv::posview
