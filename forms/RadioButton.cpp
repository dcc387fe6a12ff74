/*
 * Wraps a system button in automatic-radio style; a click reported to the parent comes back here
 * and runs onClick.
 */
#include "forms/RadioButton.h"

namespace orv::forms {

bool RadioButton::Create(const Placement& at, const RadioStyle& style) {
  WindowParams params;
  params.caption = style.caption;
  // A firstOfGroup button starts a new group and is its tab stop; the buttons after it join that
  // group.
  params.style = BS_AUTORADIOBUTTON | (style.firstOfGroup ? WS_GROUP | WS_TABSTOP : 0);
  if (!CreateControl(L"BUTTON", params, at)) return false;
  SetChecked(style.checked);
  return true;
}

bool RadioButton::Checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

void RadioButton::SetChecked(bool checked) {
  Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

Reply RadioButton::Reflected(const Message& msg) {
  if (msg.id == WM_COMMAND && HIWORD(msg.wParam) == BN_CLICKED) {
    if (onClick) onClick();
    return Handled();
  }
  return NotHandled();
}

}  // namespace orv::forms
