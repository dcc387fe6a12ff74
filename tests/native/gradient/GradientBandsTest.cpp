#include "core/gradient/GradientBands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace orv::gradient {
// Failure messages name the band.
inline std::ostream& operator<<(std::ostream& os, const Band& b) {
  return os << "[" << b.from << "," << b.to << ") rgb(" << int(b.color.r) << ","
            << int(b.color.g) << "," << int(b.color.b) << ")";
}
}  // namespace orv::gradient

namespace {

using orv::gradient::Band;
using orv::gradient::ComputeBands;
using orv::gradient::Rgb;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlue{0, 0, 255};

TEST(GradientBands, OneStepIsHalfStartHalfEnd) {
  EXPECT_EQ(ComputeBands(kBlue, kBlack, 1, 100),
            (std::vector<Band>{{0, 50, kBlue}, {50, 100, kBlack}}));
}

TEST(GradientBands, ColourStepsRoundHalvesToEven) {
  // 255 / 4 = 63.75 per step: 63.75 rounds to 64, 127.5 to 128 (even), not 128 and 191.
  EXPECT_EQ(ComputeBands(kBlack, kWhite, 3, 100),
            (std::vector<Band>{{0, 25, {0, 0, 0}},
                               {25, 50, {64, 64, 64}},
                               {50, 75, {128, 128, 128}},
                               {75, 100, kWhite}}));
}

TEST(GradientBands, MoreStepsThanPixelsKeepOnlyTheBandsThatReachARow) {
  // 10 px over 129 bands: rows come from the bands where the truncated edge moves on.
  const Rgb start{0, 0, 0};
  const Rgb end{0, 0, 129};  // one unit of blue per band, so the colour names the band
  std::vector<Band> bands = ComputeBands(start, end, 128, 10);
  ASSERT_EQ(bands.size(), 10u);
  const int expected[] = {12, 25, 38, 51, 64, 77, 90, 103, 116};
  for (int row = 0; row < 9; ++row) {
    EXPECT_EQ(bands[row].from, row) << bands[row];
    EXPECT_EQ(bands[row].to, row + 1) << bands[row];
    EXPECT_EQ(bands[row].color.b, expected[row]) << bands[row];
  }
  EXPECT_EQ(bands[9], (Band{9, 10, end}));
}

TEST(GradientBands, FallingChannelsAndOddExtents) {
  // White to black in 2 steps over 7 px: width 7/3 truncated at 2 and 4; colours 255 and
  // 255 - 85; the end colour takes the remaining 3 px.
  EXPECT_EQ(ComputeBands(kWhite, kBlack, 2, 7),
            (std::vector<Band>{{0, 2, kWhite}, {2, 4, {170, 170, 170}}, {4, 7, kBlack}}));
}

TEST(GradientBands, BandsCoverTheExtentWithoutGaps) {
  for (int steps : {1, 2, 7, 128, 255}) {
    for (int extent : {1, 2, 3, 10, 100, 255, 256, 257, 1000}) {
      std::vector<Band> bands = ComputeBands(kBlue, kWhite, steps, extent);
      ASSERT_FALSE(bands.empty());
      EXPECT_EQ(bands.front().from, 0);
      EXPECT_EQ(bands.back().to, extent);
      EXPECT_EQ(bands.back().color, kWhite) << "steps " << steps << " extent " << extent;
      for (size_t i = 1; i < bands.size(); ++i) {
        EXPECT_EQ(bands[i].from, bands[i - 1].to);
        EXPECT_LT(bands[i].from, bands[i].to);
      }
    }
  }
}

TEST(GradientBands, NothingToFill) {
  EXPECT_TRUE(ComputeBands(kBlue, kBlack, 128, 0).empty());
  EXPECT_TRUE(ComputeBands(kBlue, kBlack, 128, -5).empty());
}

}  // namespace
