// The bands of a colour gradient: `steps` bands that step from the start colour toward the
// end colour without reaching it, each about extent / (steps + 1) pixels wide, and a last
// band of the end colour that takes what remains. The arithmetic is kept exactly as the
// gradient box has always drawn it (single-precision band width and colour steps, colour
// steps rounded half to even, band edges truncated), so that a stored design looks the
// same pixel for pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace orv::gradient {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb& a, const Rgb& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
  }
};

// A Windows colour value 0x00BBGGRR split into its bytes, and back.
constexpr Rgb RgbFromColorRef(std::uint32_t color) {
  return Rgb{static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
             static_cast<std::uint8_t>(color >> 16)};
}
constexpr std::uint32_t ColorRefFromRgb(Rgb c) {
  return static_cast<std::uint32_t>(c.r) | (static_cast<std::uint32_t>(c.g) << 8) |
         (static_cast<std::uint32_t>(c.b) << 16);
}

// One band along the gradient's direction: pixels [from, to) filled with `color`.
struct Band {
  std::int32_t from = 0;
  std::int32_t to = 0;
  Rgb color;
  friend bool operator==(const Band& a, const Band& b) {
    return a.from == b.from && a.to == b.to && a.color == b.color;
  }
};

// The bands over `extent` pixels (the height of a vertical gradient, the width of a
// horizontal one) for `steps` >= 1. Bands whose edges coincide are left out, as they
// would fill nothing; the result covers [0, extent) without gaps. An extent of 0 or less
// gives no bands; steps 0 gives the end colour alone.
std::vector<Band> ComputeBands(Rgb start, Rgb end, int steps, std::int32_t extent);

}  // namespace orv::gradient
