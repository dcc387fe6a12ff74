#include "forms/TabStops.h"

namespace orv::forms {

namespace {

bool Takes(HWND wnd) {
  const LONG_PTR style = ::GetWindowLongPtrW(wnd, GWL_STYLE);
  const LONG_PTR exStyle = ::GetWindowLongPtrW(wnd, GWL_EXSTYLE);
  return (exStyle & WS_EX_CONTROLPARENT) && (style & WS_TABSTOP) && ::IsWindowVisible(wnd) &&
         ::IsWindowEnabled(wnd);
}

// The outermost container below `form` that holds `wnd` (or is it) and is a tab stop itself;
// nullptr when none.
HWND StoppingContainer(HWND form, HWND wnd) {
  HWND found = nullptr;
  for (HWND w = wnd; w && w != form; w = ::GetParent(w))
    if (Takes(w)) found = w;
  return found;
}

bool Within(HWND container, HWND wnd) {
  return wnd && (wnd == container || ::IsChild(container, wnd));
}

}  // namespace

HWND NextTabStop(HWND form, HWND from, bool previous) {
  if (!previous && from && Takes(from)) {
    // From the container on to its first control (the system's order would pass them by).
    HWND inside = ::GetNextDlgTabItem(from, nullptr, FALSE);
    if (inside && ::IsChild(from, inside)) return inside;
  }
  HWND next = ::GetNextDlgTabItem(form, from, previous ? TRUE : FALSE);
  if (!next) return nullptr;
  if (!previous) {
    // Into a container from outside: the container first.
    HWND container = StoppingContainer(form, next);
    if (container && !Within(container, from)) return container;
  } else if (HWND container = StoppingContainer(form, from)) {
    // Out of a container backwards from its first control: the container itself.
    if (container != from && !Within(container, next)) return container;
  }
  return next;
}

bool TabToStoppingContainer(HWND form, const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) return false;
  if (::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_MENU) < 0) return false;
  HWND focus = ::GetFocus();
  if (!focus || !::IsChild(form, focus)) return false;
  if (::SendMessageW(focus, WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&msg)) & DLGC_WANTTAB)
    return false;
  const bool previous = ::GetKeyState(VK_SHIFT) < 0;
  HWND next = NextTabStop(form, focus, previous);
  if (!next || next == ::GetNextDlgTabItem(form, focus, previous ? TRUE : FALSE)) return false;
  // An edit box reached by Tab has its text selected, as the system's navigation does.
  if (::SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    ::SendMessageW(next, EM_SETSEL, 0, -1);
  ::SetFocus(next);
  return true;
}

}  // namespace orv::forms
