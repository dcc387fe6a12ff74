// The effective rectangle of an entry on a 1024 x 768 screen.
#include <gtest/gtest.h>

#include "core/settings/EstablishWindowInfo.h"

namespace orv::settings {
namespace {

// One case per stored rectangle: its four numbers and flags, then the x, y, w and h that GetRect
// is expected to give on a 1024 x 768 screen.
struct RectCase {
  const char* label;
  TEstablishRect stored;
  int32_t x, y, w, h;
};

// Percentages are resolved before the bases. With "percent and right base", x 50 and w 50 first
// become 512 each. The right base then counts x from the right edge: 1024 - 512 - 512 = 0. The
// negative case truncates: -15 * 1024 / 100 = -153.6, which gives -153.
TEST(GetRect, PercentFirstThenBases) {
  const RectCase cases[] = {
      {"as entered", {10, 20, 300, 200, 0}, 10, 20, 300, 200},
      {"right base", {10, 0, 20, 0, kRectRightBase}, 994, 0, 20, 0},
      {"bottom base", {0, 8, 0, 60, kRectBottomBase}, 0, 700, 0, 60},
      {"percent", {50, 50, 50, 25, kRectPercent}, 512, 384, 512, 192},
      {"percent and right base", {50, 0, 50, 0, kRectPercent | kRectRightBase}, 0, 0, 512, 0},
      {"both bases", {10, 10, 100, 100, kRectRightBase | kRectBottomBase}, 914, 658, 100, 100},
      {"negative percent truncates toward zero", {-15, -1, 0, 0, kRectPercent}, -153, -7, 0, 0},
      {"huge percent wraps, no overflow", {INT32_MAX, 0, 0, 0, kRectPercent},
       static_cast<int32_t>(static_cast<uint32_t>(int64_t{1024} * INT32_MAX)) / 100, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // A free-standing entry with no group; only its Rect is set for each case.
    TEstablishWindowInfo e(nullptr, "", "");
    e.Rect = c.stored;
    int32_t x, y, w, h;
    e.GetRect(1024, 768, x, y, w, h);
    // Comparing the four values as one tuple reports them all together, under the case's label.
    EXPECT_EQ(std::make_tuple(x, y, w, h), std::make_tuple(c.x, c.y, c.w, c.h)) << c.label;
  }
}

}  // namespace
}  // namespace orv::settings
