#include "core/coords/PhysicalRect.h"

#include <gtest/gtest.h>

#include "hooklib/HookMessages.h"

namespace orv::coords {
namespace {

// What the system does for a window it scales (not per-monitor aware) on one monitor: the
// monitor's top-left corner stays put, distances from it grow by monitorDpi / 96, rounded
// to the nearest pixel.
struct ScaledMonitor {
  Point corner;
  int dpi;
  std::int32_t Scale(std::int32_t v, std::int32_t c) const {
    const long long d = static_cast<long long>(v - c) * dpi;
    return c + static_cast<std::int32_t>(d >= 0 ? (d + 48) / 96 : -((-d + 48) / 96));
  }
  bool operator()(Point& p) const {
    p = {Scale(p.x, corner.x), Scale(p.y, corner.y)};
    return true;
  }
};

TEST(PhysicalRect, CornersOfAScaledWindowBecomePhysical) {
  struct Case {
    const char* what;
    ScaledMonitor monitor;
    Rect logical;
    Rect physical;
  } cases[] = {
      {"100 %: nothing changes", {{0, 0}, 96}, {100, 50, 400, 250}, {100, 50, 400, 250}},
      {"150 % primary", {{0, 0}, 144}, {100, 50, 400, 250}, {150, 75, 600, 375}},
      {"200 % primary", {{0, 0}, 192}, {-10, 0, 300, 200}, {-20, 0, 600, 400}},
      {"125 % rounds to the nearest pixel", {{0, 0}, 120}, {1, 3, 7, 9}, {1, 4, 9, 11}},
      {"150 % monitor right of the primary", {{1920, 0}, 144}, {2000, 100, 2200, 300}, {2040, 150, 2340, 450}},
      {"150 % monitor left of the primary", {{-1920, 0}, 144}, {-1800, 10, -1700, 110}, {-1740, 15, -1590, 165}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PhysicalRect(c.logical, c.monitor), c.physical);
  }
}

TEST(PhysicalRect, WhatTheHookReportsIsPhysicalInPositionAndSize) {
  // A 300 x 200 logical window at 150 %: the resident must read 450 x 300 at (150, 75), not
  // a physical position with a logical size.
  const Rect r = PhysicalRect(Rect{100, 50, 400, 250}, ScaledMonitor{{0, 0}, 144});
  const auto position = hook::PositionParam(r.left, r.top);
  const auto size = hook::SizeParam(r.left, r.top, r.right, r.bottom);
  EXPECT_EQ(hook::LowSigned(position), 150);
  EXPECT_EQ(hook::HighSigned(position), 75);
  EXPECT_EQ(hook::LowSigned(size), 450);
  EXPECT_EQ(hook::HighSigned(size), 300);
}

TEST(PhysicalRect, ARectangleIsConvertedWholeOrNotAtAll) {
  const Rect logical{100, 50, 400, 250};
  // Either corner refused: both stay logical rather than one corner in each unit.
  for (int refused : {0, 1}) {
    SCOPED_TRACE(refused);
    int call = 0;
    auto convert = [&](Point& p) {
      if (call++ == refused) return false;
      p = {p.x * 2, p.y * 2};
      return true;
    };
    EXPECT_EQ(PhysicalRect(logical, convert), logical);
  }
  // A conversion that turns the rectangle inside out is not used.
  auto mirrored = [](Point& p) {
    p = {-p.x, p.y};
    return true;
  };
  EXPECT_EQ(PhysicalRect(logical, mirrored), logical);
}

}  // namespace
}  // namespace orv::coords
