#include "core/frame/VisibleFrame.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

using namespace orv::frame;
using orv::snap::Grid;
using orv::snap::kActionLarger;
using orv::snap::kActionNearest;
using orv::snap::kActionSmaller;

// A Windows 10 frame at 100 %: invisible borders left, right and bottom, none on top.
constexpr Margins kWin10{7, 0, 7, 7};

TEST(MarginsOf, FromTheWindowRectangleAndTheExtendedFrameBounds) {
  struct Case {
    const char* what;
    Box window;
    Box visible;
    Margins expected;
  };
  const Case cases[] = {
      {"a framed window at 100 %", {100, 50, 414, 257}, {107, 50, 407, 250}, kWin10},
      {"at 150 %", {-11, 0, 1011, 700}, {0, 0, 1000, 689}, {11, 0, 11, 11}},
      {"no invisible borders", {10, 10, 200, 100}, {10, 10, 200, 100}, {}},
      {"on a monitor left of the primary one", {-1930, 20, -1610, 260}, {-1923, 20, -1617, 253}, kWin10},
      // Read while the window moved: not its frame.
      {"bounds outside the window", {100, 50, 414, 257}, {150, 50, 464, 257}, {}},
      {"bounds wider than the window", {100, 50, 414, 257}, {99, 50, 415, 250}, {}},
      // Minimised: the bounds say nothing.
      {"empty bounds", {-32000, -32000, -31840, -31972}, {-32000, -32000, -32000, -32000}, {}},
      {"nothing reported", {100, 50, 414, 257}, {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(MarginsOf(c.window, c.visible), c.expected) << c.what;
}

TEST(VisibleOf, AndBackToTheWindowRectangle) {
  const Box window{100, 50, 414, 257};
  const Box visible{107, 50, 407, 250};
  EXPECT_EQ(VisibleOf(window, kWin10), visible);
  EXPECT_EQ(WindowOf(visible, kWin10), window);
  EXPECT_EQ(VisibleOf(window, Margins{}), window);
  EXPECT_EQ(WindowOf(window, Margins{}), window);
  // At the ends of the coordinate range: held there, not wrapped around.
  const Box farRight{INT32_MAX - 3, 0, INT32_MAX - 1, 10};
  EXPECT_EQ(WindowOf(farRight, kWin10).right, INT32_MAX);
  const Box farLeft{INT32_MIN + 2, 0, INT32_MIN + 5, 10};
  EXPECT_EQ(WindowOf(farLeft, kWin10).left, INT32_MIN);
}

// The visible frame lands on the grid; the window rectangle (what SetWindowPos takes) is
// that frame with its margins around it.
TEST(SnapVisible, PutsTheVisibleFrameOnTheGrid) {
  struct Case {
    const char* what;
    std::int32_t x, y, w, h;
    Margins margins;
    Grid grid;
    bool position, size;
    std::int32_t ex, ey, ew, eh;
    bool moved, resized;
  };
  const Case cases[] = {
      // Window (96,50) 314x207: visible (103,50) 300x200, 3 px off a grid of 10.
      {"moved, nearest", 96, 50, 314, 207, kWin10, {10, 10, kActionNearest}, true, false,
       93, 50, 314, 207, true, false},
      {"already on the grid: nothing", 93, 50, 314, 207, kWin10, {10, 10, kActionNearest}, true, true,
       93, 50, 314, 207, false, false},
      // The same window without margins would be taken as on the grid at x = 100.
      {"window rectangle on the grid, frame not", 100, 50, 314, 207, kWin10, {10, 10, kActionNearest},
       true, false, 103, 50, 314, 207, true, false},
      {"size: visible 303x202 to 300x200", 0, 0, 317, 209, kWin10, {10, 10, kActionNearest}, false, true,
       0, 0, 314, 207, false, true},
      {"size, larger", 0, 0, 317, 209, kWin10, {10, 10, kActionLarger}, false, true,
       0, 0, 324, 217, false, true},
      {"position, smaller, left of the primary monitor", -1028, 33, 314, 207, kWin10,
       {10, 10, kActionSmaller}, true, false, -1037, 30, 314, 207, true, false},
      {"no margins: the window rectangle itself", 96, 52, 314, 207, Margins{}, {10, 10, kActionNearest},
       true, true, 100, 50, 310, 210, true, true},
      // A window narrower than its margins has no frame to snap.
      {"smaller than its margins", 96, 52, 12, 5, kWin10, {10, 10, kActionNearest}, true, false,
       100, 50, 12, 5, true, false},
      {"no grid", 96, 52, 314, 207, kWin10, {0, 10, kActionNearest}, true, true,
       96, 52, 314, 207, false, false},
  };
  for (const Case& c : cases) {
    const orv::snap::SnapRect r = SnapVisible(c.x, c.y, c.w, c.h, c.margins, c.grid, c.position, c.size);
    EXPECT_EQ(r.x, c.ex) << c.what;
    EXPECT_EQ(r.y, c.ey) << c.what;
    EXPECT_EQ(r.w, c.ew) << c.what;
    EXPECT_EQ(r.h, c.eh) << c.what;
    EXPECT_EQ(r.moved, c.moved) << c.what;
    EXPECT_EQ(r.resized, c.resized) << c.what;
  }
}

}  // namespace
