// The 256 colours of an owner-drawn menu's banner strip, from the top colour (entry 0) to
// the bottom colour (entry 255), each red, green and blue part stepping linearly (rounded).
// Colours are 0x00BBGGRR values. Platform-free.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace orv::components {

inline std::array<uint32_t, 256> BannerColourTable(uint32_t top, uint32_t bottom) {
  std::array<uint32_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    uint32_t colour = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      const int from = static_cast<int>((top >> shift) & 0xFF);
      const int to = static_cast<int>((bottom >> shift) & 0xFF);
      const long part = std::lround(from + (to - from) * i / 255.0);
      colour |= static_cast<uint32_t>(part) << shift;
    }
    table[static_cast<size_t>(i)] = colour;
  }
  return table;
}

}  // namespace orv::components
