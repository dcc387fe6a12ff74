// What a window looks like on the screen against its window rectangle: the margins of its
// invisible resize borders (Windows 10 and later), asked of the desktop window manager.
// Both programs use this one helper wherever a rectangle means what the user sees.
#pragma once

#include <windows.h>

#include "core/frame/VisibleFrame.h"

namespace orv::win {

// The window rectangle of `wnd` (GetWindowRect), as a frame::Box.
frame::Box WindowBox(HWND wnd);

// The margins between the window rectangle of `wnd` and its visible frame
// (DwmGetWindowAttribute with DWMWA_EXTENDED_FRAME_BOUNDS, less the window rectangle).
// None where the system has no window manager to ask or it reports nothing (before
// Windows Vista, with composition off, under Wine), and for a window that is gone.
//
// For tests on systems without invisible borders, the variable ORV_TEST_FRAME_MARGINS=<n>
// (read once, 1..32) answers instead: n pixels left, right and bottom for a top-level
// window with a sizing border, none for any other window.
frame::Margins VisibleFrameMargins(HWND wnd);

// DwmGetWindowAttribute from dwmapi.dll in the system folder, looked up on first use;
// E_NOTIMPL where there is none.
HRESULT DwmWindowAttribute(HWND wnd, DWORD attribute, void* value, DWORD size);

}  // namespace orv::win
