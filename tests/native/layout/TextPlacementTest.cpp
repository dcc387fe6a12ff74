#include <gtest/gtest.h>

#include "core/layout/TextPlacement.h"

namespace orv::layout {
namespace {

// Where text and shadow land relative to the unshifted rectangle: the shadow at the
// shift, the text at shift − offset.
TEST(TextPlacement, ShadowAndTextStayInsideForEveryAlignmentAndSign) {
  struct Case {
    HAlign h;
    VAlign v;
    int offLeft, offTop;
    Offset shadow;
    const char* what;
  };
  const Case cases[] = {
      {HAlign::kLeft, VAlign::kTop, 2, 2, {2, 2}, "left: shadow right and down, text at 0"},
      {HAlign::kRight, VAlign::kTop, 2, 2, {0, 2}, "right: shadow at the edge, text 2 left"},
      {HAlign::kCenter, VAlign::kTop, 2, 2, {1, 2}, "centred: shadow +1, text -1"},
      {HAlign::kLeft, VAlign::kTop, -2, 2, {0, 2}, "left, negative: text moves right"},
      {HAlign::kRight, VAlign::kTop, -2, 2, {-2, 2}, "right, negative: shadow left"},
      {HAlign::kCenter, VAlign::kCenter, -3, 3, {-1, 1}, "odd offsets truncate toward zero"},
      {HAlign::kLeft, VAlign::kBottom, 2, 2, {2, 0}, "bottom: shadow at the bottom edge"},
      {HAlign::kLeft, VAlign::kBottom, 2, -2, {2, -2}, "bottom, negative: shadow up"},
  };
  for (const Case& c : cases) {
    Offset s = ShadowShift(c.h, c.v, c.offLeft, c.offTop);
    EXPECT_EQ(s.dx, c.shadow.dx) << c.what;
    EXPECT_EQ(s.dy, c.shadow.dy) << c.what;
    // Neither the text nor the shadow leaves the box by more than the offset allows.
    int textDx = s.dx - c.offLeft;
    if (c.h == HAlign::kLeft) {
      EXPECT_GE(std::min(s.dx, textDx), 0) << c.what;
    }
    if (c.h == HAlign::kRight) {
      EXPECT_LE(std::max(s.dx, textDx), 0) << c.what;
    }
  }
}

TEST(TextPlacement, LayoutShift) {
  EXPECT_EQ(LayoutShift(VAlign::kTop, 100, 30), 0);
  EXPECT_EQ(LayoutShift(VAlign::kCenter, 100, 31), 34);
  EXPECT_EQ(LayoutShift(VAlign::kBottom, 100, 30), 70);
}

TEST(TextPlacement, DialogCentredOverItsOwnerEvenWhenLarger) {
  Offset smaller = CentreOver({100, 50, 600, 440}, 380, 130);
  EXPECT_EQ(smaller.dx, 210);
  EXPECT_EQ(smaller.dy, 205);
  Offset larger = CentreOver({100, 50, 200, 100}, 301, 161);
  EXPECT_EQ(larger.dx, 100 - 50);  // (200 − 301) / 2 = −50: truncated toward zero
  EXPECT_EQ(larger.dy, 50 - 30);
}

}  // namespace
}  // namespace orv::layout
