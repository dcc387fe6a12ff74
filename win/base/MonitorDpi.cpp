#include "win/base/MonitorDpi.h"

namespace orv::win {
namespace {

// GetDpiForMonitor (shcore, Windows 8.1 and later) is looked up at run time: the programs
// start on older systems too. shcore comes from the system folder only.
using DpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

DpiForMonitorFn DpiForMonitor() {
  static const auto fn = [] {
    HMODULE shcore = ::LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return shcore ? reinterpret_cast<DpiForMonitorFn>(
                        reinterpret_cast<void*>(::GetProcAddress(shcore, "GetDpiForMonitor")))
                  : nullptr;
  }();
  return fn;
}

}  // namespace

int SystemDpi() {
  static const int dpi = [] {
    HDC dc = ::GetDC(nullptr);
    const int value = dc ? ::GetDeviceCaps(dc, LOGPIXELSY) : 96;
    if (dc) ::ReleaseDC(nullptr, dc);
    return value > 0 ? value : 96;
  }();
  return dpi;
}

int MonitorDpiAt(POINT screen) {
  constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
  if (auto fn = DpiForMonitor()) {
    UINT x = 0, y = 0;
    HMONITOR monitor = ::MonitorFromPoint(screen, MONITOR_DEFAULTTONEAREST);
    if (monitor && SUCCEEDED(fn(monitor, kEffectiveDpi, &x, &y)) && y) return static_cast<int>(y);
  }
  return SystemDpi();
}

}  // namespace orv::win
