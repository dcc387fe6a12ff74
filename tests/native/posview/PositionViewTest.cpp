#include "core/posview/PositionView.h"

#include <gtest/gtest.h>

namespace {

using namespace orv::posview;

TEST(PositionText, PlainSignedNumbers) {
  EXPECT_EQ(PositionText(100, 50, 300, 200), "(100,50)-(400,250) 300x200");
  // Maximised on a 1024 x 768 screen: the frame lies outside it.
  EXPECT_EQ(PositionText(-8, -8, 1040, 784), "(-8,-8)-(1032,776) 1040x784");
  EXPECT_EQ(PositionText(0, 0, 0, 0), "(0,0)-(0,0) 0x0");
  EXPECT_EQ(PositionText(-32768, 32767, 65535, 1), "(-32768,32767)-(32767,32768) 65535x1");
}

TEST(PlaceDisplay, CentredOnScreenOrTargetAndKeptOnScreen) {
  const Rect screen{0, 0, 1024, 768};
  const Size display{200, 24};
  struct Case {
    bool onTarget;
    Point pos;
    Size target;
    Point expected;
  };
  const Case cases[] = {
      {false, {-500, -500}, {300, 200}, {412, 372}},
      {true, {100, 50}, {300, 200}, {150, 138}},
      // Partly off the left edge: held at x = 0.
      {true, {-250, 300}, {300, 200}, {0, 388}},
      // Past the bottom: the display's bottom edge on the screen's.
      {true, {400, 700}, {300, 200}, {450, 744}},
      // Off the right and the top.
      {true, {1000, -300}, {300, 200}, {824, 0}},
      // Odd differences truncate toward zero, also when negative.
      {true, {0, 100}, {201, 25}, {0, 100}},
      {true, {500, 100}, {3, 3}, {402, 90}},
  };
  for (const Case& c : cases) {
    Point p = PlaceDisplay(c.onTarget, c.pos, c.target, display, screen);
    EXPECT_EQ(p.x, c.expected.x) << c.pos.x << "," << c.pos.y;
    EXPECT_EQ(p.y, c.expected.y) << c.pos.x << "," << c.pos.y;
  }
}

TEST(PlaceDisplay, ADisplayWiderThanTheScreenKeepsItsRightEdgeOn) {
  Point p = PlaceDisplay(false, {0, 0}, {0, 0}, {1100, 30}, {0, 0, 1024, 768});
  EXPECT_EQ(p.x, -76);
  // On a monitor right of the primary one, its right edge on the monitor's.
  p = PlaceDisplay(false, {0, 0}, {0, 0}, {1100, 30}, {1024, 0, 2048, 768});
  EXPECT_EQ(p.x, 948);
}

// A second monitor right of the primary one and a third above it, of another size: the
// display stays on the monitor it is placed on, whose edges are not the screen's.
TEST(PlaceDisplay, OnAMonitorOtherThanThePrimaryOne) {
  const Rect right{1024, 0, 2048, 768};
  const Rect above{-200, -600, 600, 0};
  const Size display{200, 24};
  struct Case {
    const char* what;
    Rect monitor;
    bool onTarget;
    Point pos;
    Size target;
    Point expected;
  };
  const Case cases[] = {
      {"centred on the right monitor", right, false, {1200, 100}, {300, 200}, {1436, 372}},
      {"centred on the monitor above", above, false, {0, -400}, {300, 200}, {100, -312}},
      {"on the window", right, true, {1200, 100}, {300, 200}, {1250, 188}},
      // A window across the boundary, mostly on the right monitor: held at its left edge,
      // not at the screen's.
      {"held at the monitor's left edge", right, true, {900, 100}, {300, 200}, {1024, 188}},
      {"held at the monitor's right edge", right, true, {1950, 100}, {300, 200}, {1848, 188}},
      {"held at the monitor's bottom edge", right, true, {1500, 700}, {300, 200}, {1550, 744}},
      {"above: held at its top and left edges", above, true, {-400, -700}, {100, 60}, {-200, -600}},
      {"above: held at its bottom edge", above, true, {0, -20}, {300, 200}, {50, -24}},
  };
  for (const Case& c : cases) {
    const Point p = PlaceDisplay(c.onTarget, c.pos, c.target, display, c.monitor);
    EXPECT_EQ(p, c.expected) << c.what << ": (" << p.x << "," << p.y << ")";
  }
}

TEST(MonitorOf, TheMonitorHoldingTheLargestPartElseTheNearest) {
  const std::vector<Rect> two{{0, 0, 1024, 768}, {1024, 0, 2048, 768}};
  struct Case {
    const char* what;
    Rect window;
    int expected;
  };
  const Case cases[] = {
      {"wholly on the first", {100, 100, 400, 300}, 0},
      {"wholly on the second", {1100, 100, 1400, 300}, 1},
      {"across, more on the second", {900, 100, 1200, 300}, 1},
      {"across, more on the first", {800, 100, 1100, 300}, 0},
      {"across, halves alike: the first of equals", {874, 100, 1174, 300}, 0},
      {"touching the boundary from the left only", {724, 100, 1024, 300}, 0},
      {"off both, left of the first", {-500, 100, -200, 300}, 0},
      {"off both, right of the second", {2100, 100, 2400, 300}, 1},
      {"off both, below the second", {1500, 900, 1800, 1000}, 1},
      {"off both, above, nearer the second", {1100, -500, 1300, -300}, 1},
      {"empty rectangle on the second", {1500, 300, 1500, 300}, 1},
      {"far off, no wrap-around", {-2147483647, -2147483647, -2147483000, -2147483000}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MonitorOf(two, c.window), c.expected) << c.what;
  EXPECT_EQ(MonitorOf({}, Rect{0, 0, 10, 10}), -1);
}

}  // namespace
