/*
 * Creates a push button, optionally default-styled and with an icon, and routes its reflected
 * BN_CLICKED notification through Click.
 */
#include "forms/Button.h"

namespace orv::forms {

bool Button::Create(const Placement& at, const ButtonStyle& style) {
  WindowParams params;
  params.caption = style.caption;
  params.style = WS_TABSTOP | (style.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
  if (!CreateControl(L"BUTTON", params, at)) return false;
  if (style.picture) SetPicture(style.picture);
  return true;
}

void Button::SetPicture(HICON picture) {
  Send(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture));
}

void Button::Click() {
  // Shared by real clicks and calls from code, so a disabled button runs no handler either way.
  if (IsEnabled() && onClick) onClick();
}

Reply Button::Reflected(const Message& msg) {
  if (msg.id == WM_COMMAND && HIWORD(msg.wParam) == BN_CLICKED) {
    Click();
    return Handled();
  }
  return NotHandled();
}

}  // namespace orv::forms
