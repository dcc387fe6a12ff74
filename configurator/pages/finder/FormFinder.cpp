/*
 * Sets up the floating finder window: a hidden, always-on-top tool window whose client area is
 * filled by one plain panel, which the finder controls move into. A right click opens the shared
 * popup menu, and a close only hides the window. ShowOnTop sizes the window from the designed
 * client size each time it is shown.
 */
#include "configurator/pages/finder/FormFinder.h"

#include <windowsx.h>

#include "forms/Dpi.h"

namespace orv::configurator {

using orv::forms::Handled;
using orv::forms::Message;

TFormFinder::TFormFinder(orv::forms::Application& application, orv::forms::PopupMenu& menu)
    : TCenterForm(application), menu_(menu) {
  On(WM_CONTEXTMENU, [this](const Message& msg) {
    POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    // A menu opened from the keyboard reports (-1, -1) as its point, so the menu goes at a scaled
    // offset from the window's top-left corner.
    if (at.x == -1 && at.y == -1) {  // from the keyboard: at the window's corner
      RECT r{};
      ::GetWindowRect(Handle(), &r);
      at = POINT{r.left + orv::forms::Scale(10), r.top + orv::forms::Scale(20)};
    }
    menu_.Popup(Handle(), at);
    return Handled();
  });
}

bool TFormFinder::Create() {
  orv::forms::FormParams params;
  params.className = kClass;
  params.caption = L"ｳｨﾝﾄﾞｳの検索";
  params.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  params.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_CONTROLPARENT;
  params.centreOnScreen = false;
  params.left = CW_USEDEFAULT;
  params.top = CW_USEDEFAULT;
  params.width = orv::forms::Scale(200);
  params.height = orv::forms::Scale(280);
  if (!CreateCentred(params)) return false;
  orv::forms::PanelStyle plain;
  plain.bevelOuter = orv::forms::Bevel::kNone;
  PanelBase = &Own<orv::forms::Panel>();
  if (!PanelBase->Create(orv::forms::Placement{this, 0, 0, kClientWidth, kClientHeight}, plain)) return false;
  PanelBase->SetAlign(orv::forms::Align::kClient);
  return true;
}

void TFormFinder::ShowOnTop() {
  // AdjustWindowRectEx turns the wanted client rectangle into the outer size for the window's
  // actual styles; SWP_NOMOVE keeps the window where it was last placed.
  RECT r{0, 0, orv::forms::ScaleFor(kClientWidth, Dpi()), orv::forms::ScaleFor(kClientHeight, Dpi())};
  ::AdjustWindowRectEx(&r, static_cast<DWORD>(::GetWindowLongW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongW(Handle(), GWL_EXSTYLE)));
  ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_SHOWWINDOW);
}

// Refusing the close keeps the window and its controls alive; MainForm's drag code checks Visible
// to know whether to show it again.
bool TFormFinder::CloseQuery() {
  Hide();
  return false;
}

}  // namespace orv::configurator
