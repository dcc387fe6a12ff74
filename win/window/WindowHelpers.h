// Small questions about windows that both programs ask: caption and class, whether a
// window moves on its own, the frame under a control, the Alt key against its inversion.
// All are total: on a destroyed window the system calls fail quietly and the results are
// the documented fallbacks.
#pragma once

#include <windows.h>

#include <string>

namespace orv::win {

// True on the Windows 95/98 family (the top bit of GetVersion); false on every system
// these programs run on today. Set once when the program starts.
extern const bool IsWin9x;

// Set by the configurator's "/DEBUG" switch; the resident never sets it. With IsWin9x it
// decides whether frame attributes other than always-on-top are offered and applied.
extern bool DebugMode;

// The class name, then the caption, each as code page 932 bytes cut to 128 bytes. Both
// are read through the wide API and converted with code page 932 explicitly, so the bytes
// do not depend on the system locale. Empty when the window no longer exists.
void GetCaptionClass(HWND wnd, std::string& caption, std::string& className);

// An MDI child, or a child window with a dialog frame or a system menu.
bool IsFramedChild(HWND wnd);

// screenPt in the client coordinates of the window's parent (unchanged without parent).
void ScreenToParent(HWND wnd, POINT screenPt, POINT& pt);

// The window that a pick of `wnd` stands for: climbs from a control to its dialog, MDI
// child or top-level window. Returns `wnd` itself for a top-level or destroyed window.
HWND GetTopFrame(HWND wnd);

// Whether the resident follows this window's move/size events: no parent, a framed child,
// or any of the popup-window style bits (popup, border, system menu).
bool IsFrameWindow(HWND wnd);

// Whether the window is cloaked: on another virtual desktop or of a suspended app, so not
// on the screen although IsWindowVisible says it is. False where the system has no window
// manager to ask (dwmapi.dll is loaded from the system folder on first use, if at all).
bool IsCloaked(HWND wnd);

// Whether the system itself has arranged the window: dragged to a screen edge, placed with
// Win+arrow or by a snap layout. IsWindowArranged (user32, Windows 10 and later) is looked
// up once in the already loaded user32; where it is missing (older systems, Wine) the
// answer is false. For tests on such systems the environment variable
// ORV_ARRANGED_CLASS, read once, names a window class whose windows count as arranged too.
bool IsArrangedBySystem(HWND wnd);

// Whether an Alt-inverted action (group following, window fixing) may happen now.
bool AltKeyPass(bool invert);

}  // namespace orv::win
