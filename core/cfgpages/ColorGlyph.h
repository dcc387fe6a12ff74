// The picture on the design page's colour buttons: a black-framed swatch of the colour, an
// etched separator and a small drop-down triangle, on a background that is drawn
// transparent. The background is olive, or silver when the swatch itself is olive, so the
// swatch never disappears into the transparent colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv::cfgpages {

constexpr int kGlyphWidth = 45;
constexpr int kGlyphHeight = 16;
// The swatch's interior, right and bottom exclusive.
constexpr int kSwatchLeft = 3, kSwatchTop = 3, kSwatchRight = 33, kSwatchBottom = 13;

constexpr uint32_t kOlive = 0x008080;   // 0x00BBGGRR: red 128, green 128, blue 0
constexpr uint32_t kSilver = 0xC0C0C0;

struct ColorGlyph {
  uint32_t transparent;         // the background colour, drawn transparent
  std::vector<uint32_t> pixels;  // kGlyphWidth x kGlyphHeight, row by row, 0x00BBGGRR

  uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kGlyphWidth + x)]; }
};

// The transparent background for a swatch of `color` (system colours are compared as they
// are: only the olive colour value itself takes the silver background).
uint32_t GlyphBackground(uint32_t color);

ColorGlyph MakeColorGlyph(uint32_t swatchColor);

}  // namespace orv::cfgpages
