#include "resident/PositionDisplayLayout.h"

#include "core/posview/PositionView.h"
#include "forms/Dpi.h"
#include "win/base/Cp932.h"

namespace orv::resident {
namespace {

orv::forms::Bevel ToBevel(orv::cfgpages::Bevel kind) {
  switch (kind) {
    case orv::cfgpages::Bevel::Lowered:
      return orv::forms::Bevel::kLowered;
    case orv::cfgpages::Bevel::Raised:
      return orv::forms::Bevel::kRaised;
    default:
      return orv::forms::Bevel::kNone;
  }
}

}  // namespace

SIZE LayOutPositionDisplay(orv::forms::Panel& panel, orv::components::TGradBox& box,
                           const orv::cfgpages::PosViewLook& look, orv::forms::FontSpec font,
                           int dpi) {
  panel.SetBevels(ToBevel(look.inner), ToBevel(look.outer), orv::forms::ScaleFor(look.bevelWidth, dpi));
  if (font.pixels == 0) font.pixels = ::MulDiv(font.points, dpi, 72);
  box.SetFont(font);
  const SIZE sample = box.TextExtent(orv::win::WideFromCp932(orv::posview::kSizingSample));
  const SIZE digit = box.TextExtent(L"0");
  const int padding = orv::forms::ScaleFor(kDisplayPadding, dpi);
  return SIZE{sample.cx + padding, digit.cy + padding};
}

}  // namespace orv::resident
