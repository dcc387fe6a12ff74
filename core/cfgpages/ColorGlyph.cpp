#include "core/cfgpages/ColorGlyph.h"

namespace orv::cfgpages {

namespace {
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kShadow = 0x808080;
constexpr uint32_t kHighlight = 0xFFFFFF;
constexpr int kSeparatorX = 37;
}  // namespace

uint32_t GlyphBackground(uint32_t color) { return color == kOlive ? kSilver : kOlive; }

ColorGlyph MakeColorGlyph(uint32_t swatchColor) {
  ColorGlyph g;
  g.transparent = GlyphBackground(swatchColor);
  g.pixels.assign(static_cast<std::size_t>(kGlyphWidth * kGlyphHeight), g.transparent);
  auto set = [&](int x, int y, uint32_t c) { g.pixels[static_cast<std::size_t>(y * kGlyphWidth + x)] = c; };
  // The frame one pixel around the swatch, then the swatch.
  for (int x = kSwatchLeft - 1; x <= kSwatchRight; ++x) {
    set(x, kSwatchTop - 1, kBlack);
    set(x, kSwatchBottom, kBlack);
  }
  for (int y = kSwatchTop - 1; y <= kSwatchBottom; ++y) {
    set(kSwatchLeft - 1, y, kBlack);
    set(kSwatchRight, y, kBlack);
  }
  for (int y = kSwatchTop; y < kSwatchBottom; ++y)
    for (int x = kSwatchLeft; x < kSwatchRight; ++x) set(x, y, swatchColor);
  // The etched separator: a shadow line with a highlight line to its right.
  for (int y = kSwatchTop - 1; y <= kSwatchBottom; ++y) {
    set(kSeparatorX, y, kShadow);
    set(kSeparatorX + 1, y, kHighlight);
  }
  // The drop-down triangle, 5 pixels wide at the top.
  for (int row = 0; row < 3; ++row)
    for (int x = 40 + row; x <= 44 - row; ++x) set(x, 7 + row, kBlack);
  return g;
}

}  // namespace orv::cfgpages
