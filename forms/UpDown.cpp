#include "forms/UpDown.h"

#include <commctrl.h>

namespace orv::forms {

bool UpDown::Create(Edit& buddy, const UpDownStyle& style) {
  WindowParams params;
  params.style = UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS |
                 (style.thousands ? 0 : UDS_NOTHOUSANDS);
  Placement at;
  at.parent = Window::FromHandle(buddy.ParentHandle());
  if (!CreateControl(UPDOWN_CLASSW, params, at)) return false;
  Send(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy.Handle()));
  SetRange(style.min, style.max);
  SetPosition(style.position);
  return true;
}

void UpDown::SetRange(int min, int max) { Send(UDM_SETRANGE32, min, max); }

void UpDown::SetPosition(int position) { Send(UDM_SETPOS32, 0, position); }

int UpDown::Position() const { return static_cast<int>(Send(UDM_GETPOS32)); }

Reply UpDown::Reflected(const Message& msg) {
  if (msg.id == WM_VSCROLL || msg.id == WM_HSCROLL) {
    if (LOWORD(msg.wParam) == SB_THUMBPOSITION && onChange) onChange();
    return Handled();
  }
  return NotHandled();
}

}  // namespace orv::forms
