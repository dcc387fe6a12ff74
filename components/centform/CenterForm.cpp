/*
 * Creates the form, then, when the owner window exists and both rectangles can be read, moves it
 * to the point that layout::CentreOver computes from the owner's rectangle, the form's size and a
 * monitor work area; it returns true even when that move is skipped.
 */
#include "components/centform/CenterForm.h"

#include "core/layout/TextPlacement.h"

namespace orv::components {

bool TCenterForm::CreateCentred(orv::forms::FormParams params) {
  // With an owner the placement below decides the position, so creation must not centre the form
  // on the screen first.
  if (params.owner) params.centreOnScreen = false;
  if (!CreateForm(params)) return false;
  RECT owner{}, self{};
  if (params.owner && ::IsWindow(params.owner) && ::GetWindowRect(params.owner, &owner) &&
      ::GetWindowRect(Handle(), &self)) {
    // Kept on the work area of the owner's monitor.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // Fallback when the monitor cannot be queried: the primary screen's size.
    RECT work{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (::GetMonitorInfoW(::MonitorFromWindow(params.owner, MONITOR_DEFAULTTONEAREST), &monitor)) {
      work = monitor.rcWork;
    }
    auto at = orv::layout::CentreOver(
        {owner.left, owner.top, owner.right - owner.left, owner.bottom - owner.top},
        self.right - self.left, self.bottom - self.top,
        {work.left, work.top, work.right - work.left, work.bottom - work.top});
    ::SetWindowPos(Handle(), nullptr, at.dx, at.dy, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return true;
}

}  // namespace orv::components
