/*
 * Creates an auto check box, whose tick the button control flips by itself, and reports each
 * reflected click through onClick.
 */
#include "forms/CheckBox.h"

namespace orv::forms {

DWORD CheckBox::ButtonStyle(bool pushLike) {
  return BS_AUTOCHECKBOX | WS_TABSTOP | (pushLike ? BS_PUSHLIKE : 0);
}

bool CheckBox::Create(const Placement& at, const CheckBoxStyle& style) {
  WindowParams params;
  params.caption = style.caption;
  params.style = ButtonStyle(style.pushLike);
  if (!CreateControl(L"BUTTON", params, at)) return false;
  // BM_SETCHECK sends no BN_CLICKED, so setting the first state never runs onClick.
  SetChecked(style.checked);
  return true;
}

// Only BST_CHECKED counts as ticked; any other state reads false.
bool CheckBox::Checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

void CheckBox::SetChecked(bool checked) { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

Reply CheckBox::Reflected(const Message& msg) {
  if (msg.id == WM_COMMAND && HIWORD(msg.wParam) == BN_CLICKED) {
    if (onClick) onClick();
    return Handled();
  }
  return NotHandled();
}

}  // namespace orv::forms
