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

TEST(TextPlacement, DialogCentredOverItsOwnerAndKeptOnTheWorkArea) {
  const Box screen{0, 0, 1024, 738};
  const struct {
    Box owner;
    int width, height;
    Box workArea;
    int left, top;
  } cases[] = {
      {{100, 50, 600, 440}, 380, 130, screen, 210, 205},
      // Larger than the owner: beyond it on both sides, halves truncated toward zero.
      {{100, 50, 200, 100}, 301, 161, screen, 100 - 50, 50 - 30},
      // A small owner near an edge: moved onto the work area, size kept.
      {{0, 0, 100, 60}, 400, 260, screen, 0, 0},
      {{950, 700, 60, 30}, 400, 260, screen, 1024 - 400, 738 - 260},
      {{-300, 100, 200, 100}, 400, 260, screen, 0, 20},
      // A work area that does not start at the screen's corner (a bar on the left and top,
      // a second monitor on the left).
      {{40, 30, 100, 60}, 400, 260, {60, 28, 964, 740}, 60, 28},
      {{-1900, 500, 100, 60}, 400, 260, {-1920, 0, 1920, 1040}, -1920, 400},
      // Larger than the work area: its top-left corner is the work area's.
      {{100, 100, 300, 200}, 1200, 900, screen, 0, 0},
  };
  for (const auto& c : cases) {
    Offset at = CentreOver(c.owner, c.width, c.height, c.workArea);
    EXPECT_EQ(at.dx, c.left) << c.owner.left << "," << c.owner.top;
    EXPECT_EQ(at.dy, c.top) << c.owner.left << "," << c.owner.top;
  }
}

}  // namespace
}  // namespace orv::layout
