/*
 * Builds a borderless panel holding one hidden client-aligned sheet per page, and shows one sheet
 * at a time.
 */
#include "forms/PageControl.h"

namespace orv::forms {

bool PageControl::Create(const Placement& at, int pageCount) {
  PanelStyle style;
  style.bevelOuter = Bevel::kNone;
  if (!Panel::Create(at, style)) return false;
  for (int i = 0; i < pageCount; ++i) {
    Panel& sheet = Own<Panel>();
    Placement sheetAt;
    sheetAt.parent = this;
    PanelStyle sheetStyle;
    sheetStyle.bevelOuter = Bevel::kNone;
    // A sheet that fails ends Create with false; the sheets made before it stay in sheets_.
    if (!sheet.Create(sheetAt, sheetStyle)) return false;
    sheet.SetAlign(Align::kClient);
    sheet.SetVisible(false);
    sheets_.push_back(&sheet);
  }
  return true;
}

void PageControl::ShowPage(int index) {
  if (index < 0 || index >= PageCount()) return;
  active_ = index;
  for (int i = 0; i < PageCount(); ++i) {
    if (i != index) sheets_[static_cast<size_t>(i)]->SetVisible(false);
  }
  // Realigns after the hides and again after the show, so the newly visible sheet is placed by its
  // client alignment.
  Realign();
  sheets_[static_cast<size_t>(index)]->SetVisible(true);
  Realign();
}

}  // namespace orv::forms
