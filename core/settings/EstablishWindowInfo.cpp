#include "core/settings/EstablishWindowInfo.h"

#include <utility>

#include "core/settings/EstablishGroupInfo.h"

namespace orv::settings {

TEstablishWindowInfo::TEstablishWindowInfo(TEstablishGroupInfo* group, std::string caption,
                                           std::string className)
    : Caption(std::move(caption)), ClassName(std::move(className)), FGroup(group) {}

namespace {

// Percent of a screen side, in 32-bit arithmetic truncating toward zero as the stored
// values have always been converted. The product is formed in 64 bits and then wrapped, so
// that absurd stored values give a defined (if odd) result instead of overflow.
int32_t PercentOf(int32_t side, int32_t value) {
  auto product = static_cast<uint32_t>(static_cast<int64_t>(side) * value);
  return static_cast<int32_t>(product) / 100;
}

}  // namespace

void TEstablishWindowInfo::GetRect(int32_t screenW, int32_t screenH, int32_t& x, int32_t& y,
                                   int32_t& w, int32_t& h) const {
  x = Rect.X;
  y = Rect.Y;
  w = Rect.W;
  h = Rect.H;
  if (Rect.RectFlags & kRectPercent) {
    x = PercentOf(screenW, x);
    y = PercentOf(screenH, y);
    w = PercentOf(screenW, w);
    h = PercentOf(screenH, h);
  }
  // Unsigned arithmetic: wraps like the 32-bit registers the values were made for.
  if (Rect.RectFlags & kRectRightBase)
    x = static_cast<int32_t>(static_cast<uint32_t>(screenW) - static_cast<uint32_t>(x) -
                             static_cast<uint32_t>(w));
  if (Rect.RectFlags & kRectBottomBase)
    y = static_cast<int32_t>(static_cast<uint32_t>(screenH) - static_cast<uint32_t>(y) -
                             static_cast<uint32_t>(h));
}

}  // namespace orv::settings
