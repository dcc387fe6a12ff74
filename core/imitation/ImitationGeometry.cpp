#include "core/imitation/ImitationGeometry.h"

#include <climits>
#include <cmath>

namespace orv::imitation {

int ScaleTrunc(int value, float scale) {
  // In double the product of an int and a float is exact enough that the cut does not
  // depend on rounding (400 × 0.15625 is 62.5, never 62.4999).
  double scaled = std::trunc(static_cast<double>(value) * static_cast<double>(scale));
  if (std::isnan(scaled)) return 0;
  if (scaled < INT_MIN) return INT_MIN;
  if (scaled > INT_MAX) return INT_MAX;
  return static_cast<int>(scaled);
}

Size ScaledSize(int width, int height, Scale scale) {
  return Size{ScaleTrunc(width, scale.x), ScaleTrunc(height, scale.y)};
}

Point ScaledOrigin(Point screen, Scale scale) {
  return Point{ScaleTrunc(screen.x, scale.x), ScaleTrunc(screen.y, scale.y)};
}

Scale ViewerScale(int clientWidth, int clientHeight, int screenWidth, int screenHeight) {
  auto factor = [](int part, int whole) {
    return whole > 0 ? static_cast<float>(static_cast<double>(part) / whole) : 0.0f;
  };
  return Scale{factor(clientWidth, screenWidth), factor(clientHeight, screenHeight)};
}

Band TextBand(int top, int bottom, int textHeight) {
  // In long long: the sum of two coordinates near the ends of int must not overflow.
  long long bandTop = (static_cast<long long>(top) + bottom - textHeight) / 2;
  return Band{static_cast<int>(bandTop), static_cast<int>(bandTop + textHeight)};
}

}  // namespace orv::imitation
