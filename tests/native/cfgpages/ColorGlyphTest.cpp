// The colour buttons' picture: the swatch, and a background that never equals it.
#include <gtest/gtest.h>

#include "core/cfgpages/ColorGlyph.h"

namespace orv::cfgpages {
namespace {

TEST(ColorGlyph, SwatchOnATransparentBackgroundThatDiffersFromIt) {
  const struct { uint32_t color, background; } cases[] = {
      {0x0000FF, kOlive}, {kOlive, kSilver}, {kSilver, kOlive}, {0x000000, kOlive},
      {0x80000005, kOlive},  // a system colour value is no olive
  };
  for (const auto& c : cases) {
    ColorGlyph g = MakeColorGlyph(c.color);
    EXPECT_EQ(g.transparent, c.background) << std::hex << c.color;
    ASSERT_EQ(g.pixels.size(), static_cast<std::size_t>(kGlyphWidth * kGlyphHeight));
    int swatch = 0;
    for (int y = 0; y < kGlyphHeight; ++y)
      for (int x = 0; x < kGlyphWidth; ++x) {
        bool inside = x >= kSwatchLeft && x < kSwatchRight && y >= kSwatchTop && y < kSwatchBottom;
        if (inside) {
          EXPECT_EQ(g.At(x, y), c.color) << x << "," << y;
        }
        if (g.At(x, y) == c.color) ++swatch;
      }
    if (c.color != 0) {  // black is also the frame's and the triangle's colour
      EXPECT_EQ(swatch, (kSwatchRight - kSwatchLeft) * (kSwatchBottom - kSwatchTop));
    }
    EXPECT_EQ(g.At(0, 0), g.transparent);
    EXPECT_EQ(g.At(0, kGlyphHeight - 1), g.transparent);  // the corner that names it
    EXPECT_EQ(g.At(kSwatchLeft - 1, kSwatchTop - 1), 0u);  // the black frame
    EXPECT_EQ(g.At(42, 9), 0u);                             // the triangle's tip
  }
}

}  // namespace
}  // namespace orv::cfgpages
