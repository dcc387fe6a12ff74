/*
 * Checks that PictureScalesByNearness orders the picture scales by their distance from the DPI's
 * own percentage, 96 DPI being 100 %, and puts the larger of two equally near scales first; each
 * case checks only the leading part of the order.
 */
#include "core/layout/PictureScale.h"

#include <gtest/gtest.h>

namespace orv::layout {
namespace {

TEST(PictureScale, NearestScaleFirstAndTheLargerOfTwoEquallyNear) {
  const struct {
    int dpi;
    std::vector<int> first;
  } cases[] = {
      {96, {100, 125}},        // 100 %
      {120, {125}},            // 125 %
      {144, {150}},            // 150 %
      {168, {175}},            // 175 %
      {192, {200}},            // 200 %
      {108, {125, 100}},       // 112.5 %: halfway, the larger first
      {72, {100}},             // below every scale
      {1000, {500, 450}},      // above every scale
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    const std::vector<int> order = PictureScalesByNearness(c.dpi);
    // Checked first and fatally, so the prefix built on the next line cannot read past the end of
    // the returned order.
    ASSERT_GE(order.size(), c.first.size());
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + static_cast<long>(c.first.size())), c.first);
  }
}

}  // namespace
}  // namespace orv::layout
