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
  const Size screen{1024, 768};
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
  Point p = PlaceDisplay(false, {0, 0}, {0, 0}, {1100, 30}, {1024, 768});
  EXPECT_EQ(p.x, -76);
}

}  // namespace
