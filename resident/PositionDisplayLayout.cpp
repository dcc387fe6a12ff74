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
                           const orv::cfgpages::PosViewLook& look, const orv::forms::FontSpec& font) {
  // Bevel widths and a font's points are designed figures: the panel and the box scale them.
  panel.SetBevels(ToBevel(look.inner), ToBevel(look.outer), look.bevelWidth);
  box.SetFont(font);
  const SIZE sample = box.TextExtent(orv::win::WideFromCp932(orv::posview::kSizingSample));
  const SIZE digit = box.TextExtent(L"0");
  const int padding = orv::forms::Scale(kDisplayPadding);
  return SIZE{sample.cx + padding, digit.cy + padding};
}

}  // namespace orv::resident
