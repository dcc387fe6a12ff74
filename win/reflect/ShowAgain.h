// WM_SHOWAGAIN (hooklib/ResidentProtocol.h), posted and handled the same way by both
// programs: a window hidden while it becomes a tool window is shown again once its
// program has handled the style change.
#pragma once

#include <windows.h>

namespace orv::win {

// Posts WM_SHOWAGAIN with the reported handle of `wnd` to `to`, a window of the caller's.
void PostShowAgain(HWND to, HWND wnd);

// The handler: shows (SW_SHOW) the window whose reported handle is in wParam, widened as
// ReportedWindow does, asynchronously when it belongs to another thread.
void ShowAgain(WPARAM wParam);

}  // namespace orv::win
