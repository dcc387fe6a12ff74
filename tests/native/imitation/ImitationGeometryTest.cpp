// The scaled rectangles of imitation windows and the band of their caption.
#include <gtest/gtest.h>

#include <climits>

#include "core/imitation/ImitationGeometry.h"

namespace orv::imitation {
namespace {

TEST(ImitationGeometry, ViewerOfTheDesignedSizeOnA1024By768Screen) {
  // The viewer's client area is 160×120: both factors are 0.15625 (5/32, exact in float).
  Scale s = ViewerScale(160, 120, 1024, 768);
  EXPECT_EQ(s.x, 0.15625f);
  EXPECT_EQ(s.y, 0.15625f);
  Point at = ScaledOrigin({512, 384}, s);
  EXPECT_EQ(at.x, 80);
  EXPECT_EQ(at.y, 60);
  Size size = ScaledSize(400, 300, s);  // 62.5 × 46.875, cut
  EXPECT_EQ(size.width, 62);
  EXPECT_EQ(size.height, 46);
}

TEST(ImitationGeometry, ScaledValuesAreCutTowardZero) {
  struct Case {
    int value;
    float scale;
    int expected;
  };
  const Case cases[] = {
      {401, 0.25f, 100},   // 100.25
      {299, 0.25f, 74},    // 74.75: cut, not rounded
      {3, 0.25f, 0},       // a window narrower than one viewer pixel vanishes
      {-5, 0.25f, -1},     // -1.25 left of the main screen: toward zero, not down to -2
      {-3, 0.25f, 0},      // -0.75
      {1000, 1.0f, 1000},  // the control's own default factor
      {1000, 0.0f, 0},
      // A factor kept in float: 0.1f is a little more than 0.1, so 10 × 0.1f is not cut
      // to 0.
      {10, 0.1f, 1},
      {INT_MAX, 2.0f, INT_MAX},  // held in the range of int
      {INT_MIN, 2.0f, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleTrunc(c.value, c.scale), c.expected) << c.value << " x " << c.scale;
  }
}

TEST(ImitationGeometry, ViewerScaleOfOddSizes) {
  Scale s = ViewerScale(160, 120, 1280, 1024);
  EXPECT_EQ(s.x, 0.125f);
  EXPECT_EQ(s.y, static_cast<float>(120.0 / 1024.0));
  // A window at the far corner of the screen lands inside the viewer.
  EXPECT_LT(ScaledOrigin({1279, 1023}, s).x, 160);
  EXPECT_LT(ScaledOrigin({1279, 1023}, s).y, 120);
  Scale none = ViewerScale(160, 120, 0, -1);
  EXPECT_EQ(none.x, 0.0f);
  EXPECT_EQ(none.y, 0.0f);
}

TEST(ImitationGeometry, TextBandIsOneLineCentredVertically) {
  struct Case {
    int top, bottom, height;
    int bandTop;
  };
  const Case cases[] = {
      {0, 74, 12, 31},   // (74 − 12) / 2
      {0, 75, 12, 31},   // an odd remainder: the extra pixel goes below
      {0, 12, 12, 0},    // exactly one line
      {0, 8, 12, -2},    // lower than the line: the band sticks out at both edges
      {0, 1, 12, -5},    // -5.5 cut toward zero
      {10, 30, 6, 17},   // a rectangle that does not start at 0
      {0, 0, 0, 0},
      {INT_MAX - 1, INT_MAX, 1, INT_MAX - 1},  // no overflow in the sum
  };
  for (const Case& c : cases) {
    Band band = TextBand(c.top, c.bottom, c.height);
    EXPECT_EQ(band.top, c.bandTop) << c.top << ".." << c.bottom << " h " << c.height;
    EXPECT_EQ(band.bottom - band.top, c.height);
  }
}

}  // namespace
}  // namespace orv::imitation
