/*
 * Splits a gradient into solid bands. The band width and per-step colour deltas are computed once
 * in single precision. Channel derives each step's colour from the start colour, and band edges
 * are truncated multiples of the width. A final band of the end colour fills up to extent.
 */
#include "core/gradient/GradientBands.h"

#include <cmath>

namespace orv::gradient {
namespace {

// Start channel plus the rounded step (halves to even), wrapped to a byte as the colour
// value always was.
std::uint8_t Channel(std::uint8_t start, int i, float step) {
  double offset = std::nearbyint(static_cast<double>(i) * static_cast<double>(step));
  long value = static_cast<long>(start) + static_cast<long>(offset);
  // Masking keeps only the low byte, so a value past 255 or below 0 wraps instead of clamping.
  return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

std::vector<Band> ComputeBands(Rgb start, Rgb end, int steps, std::int32_t extent) {
  std::vector<Band> bands;
  if (extent <= 0) return bands;
  if (steps < 0) steps = 0;
  // Dividing by steps + 1 leaves room for the end-colour band; e.g. steps 3 over extent 100 gives
  // edges 25, 50, 75, then the end band [75, 100). With steps 0 the loop does nothing and one end
  // band covers all.
  const float divisor = static_cast<float>(steps + 1);
  const float band = static_cast<float>(extent) / divisor;
  const float dr = static_cast<float>(end.r - start.r) / divisor;
  const float dg = static_cast<float>(end.g - start.g) / divisor;
  const float db = static_cast<float>(end.b - start.b) / divisor;

  std::int32_t p = 0;
  for (int i = 0; i < steps; ++i) {
    const Rgb color{Channel(start.r, i, dr), Channel(start.g, i, dg), Channel(start.b, i, db)};
    const auto q = static_cast<std::int32_t>(static_cast<double>(i + 1) * static_cast<double>(band));
    // A band narrower than a pixel truncates to the previous edge and is skipped, but p still
    // moves on.
    if (q > p) bands.push_back(Band{p, q, color});
    p = q;
  }
  if (p < extent) bands.push_back(Band{p, extent, end});
  return bands;
}

}  // namespace orv::gradient
