// The base panel of a settings page: it fills the page's sheet and keeps the controls
// 11 pixels from its edges.
#pragma once

#include "forms/Component.h"
#include "forms/Panel.h"

namespace orv::configurator {

// Made and owned by `owner`; nullptr when the panel could not be made.
inline orv::forms::Panel* MakePageBase(orv::forms::Component& owner, orv::forms::Panel& sheet) {
  auto& base = owner.Own<orv::forms::Panel>();
  orv::forms::PanelStyle style;
  style.bevelOuter = orv::forms::Bevel::kNone;
  style.borderWidth = 11;
  if (!base.Create(orv::forms::Placement{&sheet, 0, 0, 480, 380}, style)) return nullptr;
  base.SetAlign(orv::forms::Align::kClient);
  return &base;
}

}  // namespace orv::configurator
