/*
 * Posts WM_SHOWAGAIN carrying a window's reported handle, and on receipt turns that handle back
 * into a window and shows it, asynchronously when it belongs to another thread.
 */
#include "win/reflect/ShowAgain.h"

#include <cstdio>

#include "hooklib/ResidentProtocol.h"
#include "win/base/Trace.h"
#include "win/reflect/WindowCalls.h"

namespace orv::win {

void PostShowAgain(HWND to, HWND wnd) {
  ::PostMessageW(to, orv::resident::WM_SHOWAGAIN, ReportedHandle(wnd), 0);
}

void ShowAgain(WPARAM wParam) {
  HWND wnd = ReportedWindow(wParam);
  if (TraceEnabled()) {
    char line[32];
    std::snprintf(line, sizeof line, "showagain h=0x%04X", static_cast<unsigned>(ReportedHandle(wnd)));
    TraceLine(line);
  }
  ShowWindowBounded(wnd, SW_SHOW);
}

}  // namespace orv::win
