/*
 * Makes up-down arrows as a sibling of an edit box and binds them so they write their 32-bit
 * position into its text. AttachTo resets the buddy to its designed bounds before each attach, and
 * a DPI change reattaches the same buddy.
 */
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
  beside_ = style.beside;
  AttachTo(buddy);
  SetRange(style.min, style.max);
  SetPosition(style.position);
  return true;
}

void UpDown::AttachTo(Control& buddy) {
  // From the buddy's designed bounds: attaching takes room from its present width.
  const RECT d = buddy.DesignedBounds();
  // The reset lets the attach take its room from the designed width; whole keeps the buddy's
  // rectangle from before the attach.
  buddy.SetBounds(d.left, d.top, d.right - d.left, d.bottom - d.top);
  const RECT whole = buddy.PixelBounds();
  Send(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy.Handle()));
  if (!beside_) return;
  // In beside mode the buddy regains its designed width, and the arrows start at its old right
  // edge.
  buddy.SetBounds(d.left, d.top, d.right - d.left, d.bottom - d.top);
  const int width = PixelWidth();
  SetPixelBounds(RECT{whole.right, whole.top, whole.right + width, whole.bottom});
}

void UpDown::DpiChanged(int) {
  HWND buddy = reinterpret_cast<HWND>(Send(UDM_GETBUDDY));
  if (Control* control = buddy ? ControlFromHandle(buddy) : nullptr) AttachTo(*control);
}

void UpDown::SetRange(int min, int max) { Send(UDM_SETRANGE32, min, max); }

void UpDown::SetPosition(int position) { Send(UDM_SETPOS32, 0, position); }

int UpDown::Position() const { return static_cast<int>(Send(UDM_GETPOS32)); }

Reply UpDown::Reflected(const Message& msg) {
  if (msg.id == WM_VSCROLL || msg.id == WM_HSCROLL) {
    if (LOWORD(msg.wParam) == SB_THUMBPOSITION && onChange) onChange();
    // Every scroll from the arrows counts as handled, whether or not onChange runs.
    return Handled();
  }
  return NotHandled();
}

}  // namespace orv::forms
