/*
 * Builds a tab control with one borderless Panel sheet per tab, owned by the control and stacked
 * in the area below the tabs. Resizing and DPI changes place the sheets again. Selecting a tab,
 * through ShowPage or a click notified via the parent, shows only that tab's sheet.
 */
#include "forms/TabControl.h"

#include <commctrl.h>

namespace orv::forms {

bool TabControl::Create(const Placement& at, const std::vector<std::wstring>& tabs) {
  WindowParams params;
  params.style = WS_CLIPCHILDREN | WS_TABSTOP;
  params.exStyle = WS_EX_CONTROLPARENT;
  if (!CreateControl(WC_TABCONTROLW, params, at)) return false;
  for (size_t i = 0; i < tabs.size(); ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(tabs[i].c_str());
    Send(TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    Panel& sheet = Own<Panel>();
    Placement sheetAt;
    sheetAt.parent = this;
    PanelStyle style;
    style.bevelOuter = Bevel::kNone;
    // A failing sheet returns false, leaving the tabs inserted so far.
    if (!sheet.Create(sheetAt, style)) return false;
    sheets_.push_back(&sheet);
  }
  onResize = [this] { PlaceSheets(); };
  PlaceSheets();
  // With no tabs, ShowPage does nothing.
  ShowPage(0);
  return true;
}

void TabControl::PlaceSheets() {
  RECT r{};
  ::GetClientRect(Handle(), &r);
  // FALSE shrinks the client rectangle to the display area under the tabs.
  TabCtrl_AdjustRect(Handle(), FALSE, &r);
  for (Panel* sheet : sheets_) sheet->SetPixelBounds(r);
}

void TabControl::ShowPage(int index) {
  if (index < 0 || index >= PageCount()) return;
  TabCtrl_SetCurSel(Handle(), index);
  for (int i = 0; i < PageCount(); ++i) sheets_[static_cast<size_t>(i)]->SetVisible(i == index);
}

int TabControl::ActivePage() const { return TabCtrl_GetCurSel(Handle()); }

Reply TabControl::Reflected(const Message& msg) {
  if (msg.id == WM_NOTIFY && reinterpret_cast<const NMHDR*>(msg.lParam)->code == TCN_SELCHANGE) {
    ShowPage(ActivePage());
    return Handled();
  }
  return NotHandled();
}

}  // namespace orv::forms
