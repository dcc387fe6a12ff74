// The banner strip's colour table: the two ends exact, each part stepping on its own and
// rounded, also downwards.
#include <gtest/gtest.h>

#include "components/coolmenu/BannerColours.h"

namespace orv::components {
namespace {

TEST(BannerColours, EndsAreTheTwoColoursAndEachPartStepsAlone) {
  auto table = BannerColourTable(0x0000FF /* red */, 0x00FFFF /* yellow */);
  EXPECT_EQ(table[0], 0x0000FFu);
  EXPECT_EQ(table[255], 0x00FFFFu);
  EXPECT_EQ(table[128], 0x0080FFu);  // green 128*255/255 = 128; red stays
  auto down = BannerColourTable(0xFF0000, 0x000000);
  EXPECT_EQ(down[1], 0xFE0000u);
  EXPECT_EQ(down[127], 0x800000u);  // 255 - 127 = 128
  EXPECT_EQ(down[255], 0u);
}

}  // namespace
}  // namespace orv::components
