#include <gtest/gtest.h>

#include "core/layout/AlignLayout.h"

namespace orv::layout {
namespace {

// The configurator's window: a bottom strip, a left strip and a client area, made in an
// order other than the one they are placed in.
TEST(AlignLayout, BottomBeforeLeftBeforeClientWhateverTheOrder) {
  Rect area{0, 0, 584, 401};
  std::vector<AlignedChild> children = {
      {Align::kLeft, {0, 0, 65, 10}},
      {Align::kClient, {0, 0, 1, 1}},
      {Align::kBottom, {0, 0, 10, 19}},
      {Align::kNone, {3, 4, 13, 14}},
  };
  auto r = AlignChildren(area, children);
  EXPECT_EQ(r[2], (Rect{0, 382, 584, 401}));  // full width at the bottom
  EXPECT_EQ(r[0], (Rect{0, 0, 65, 382}));     // left, above the bottom strip
  EXPECT_EQ(r[1], (Rect{65, 0, 584, 382}));   // the rest
  EXPECT_EQ(r[3], (Rect{3, 4, 13, 14}));      // unaligned: untouched
}

TEST(AlignLayout, SameSideStacksInOrderAndNothingGoesNegative) {
  Rect area{5, 5, 105, 45};  // 100×40 inside a 5-pixel border
  std::vector<AlignedChild> children = {
      {Align::kTop, {0, 0, 0, 30}},
      {Align::kTop, {0, 0, 0, 30}},  // only 10 pixels left for it
      {Align::kRight, {0, 0, 40, 0}},
      {Align::kRight, {0, 0, 80, 0}},  // wider than what is left
      {Align::kClient, {0, 0, 0, 0}},
  };
  auto r = AlignChildren(area, children);
  EXPECT_EQ(r[0], (Rect{5, 5, 105, 35}));
  EXPECT_EQ(r[1], (Rect{5, 35, 105, 45}));
  EXPECT_EQ(r[2], (Rect{65, 45, 105, 45}));
  EXPECT_EQ(r[3], (Rect{5, 45, 65, 45}));
  EXPECT_EQ(r[4].Width(), 0);
  EXPECT_GE(r[4].Height(), 0);
}

}  // namespace
}  // namespace orv::layout
