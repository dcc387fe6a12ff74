#include "core/layout/PictureScale.h"

#include <algorithm>
#include <cstdlib>

namespace orv::layout {

std::vector<int> PictureScalesByNearness(int dpi) {
  // The scales Windows offers for a display.
  std::vector<int> scales = {100, 125, 150, 175, 200, 225, 250, 300, 350, 400, 450, 500};
  const int percent2 = dpi * 200 / 96;  // twice the percent: halves are kept exact
  std::stable_sort(scales.begin(), scales.end(), [&](int a, int b) {
    const int da = std::abs(2 * a - percent2), db = std::abs(2 * b - percent2);
    return da != db ? da < db : a > b;
  });
  return scales;
}

}  // namespace orv::layout
