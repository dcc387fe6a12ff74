#include "forms/Dpi.h"

namespace orv::forms {

namespace {

int ValidDpi(int dpi) { return dpi > 0 ? dpi : 96; }

int& CurrentUiDpi() {
  static int dpi = ScreenDpi();
  return dpi;
}

// GetDpiForWindow (user32, Windows 10 1607 and later) and GetDpiForMonitor (shcore,
// Windows 8.1 and later), looked up at run time: the programs start on older systems too.
// shcore is loaded from the system folder only, never through the search path.
using DpiForWindowFn = UINT(WINAPI*)(HWND);
using DpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

DpiForWindowFn DpiForWindow() {
  static const auto fn = reinterpret_cast<DpiForWindowFn>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  return fn;
}

DpiForMonitorFn DpiForMonitor() {
  static const auto fn = [] {
    HMODULE shcore = ::LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return shcore ? reinterpret_cast<DpiForMonitorFn>(
                        reinterpret_cast<void*>(::GetProcAddress(shcore, "GetDpiForMonitor")))
                  : nullptr;
  }();
  return fn;
}

template <typename Fn>
Fn User32Function(const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

std::string DpiAwarenessName() {
  // DPI_AWARENESS_CONTEXT and the functions on it exist from Windows 10 1607 on; looked up
  // at run time, with the context values written out for older headers.
  using Context = HANDLE;
  using ThreadContextFn = Context(WINAPI*)();
  using EqualFn = BOOL(WINAPI*)(Context, Context);
  static const auto threadContext = User32Function<ThreadContextFn>("GetThreadDpiAwarenessContext");
  static const auto equal = User32Function<EqualFn>("AreDpiAwarenessContextsEqual");
  if (!threadContext || !equal) return "system (no per-monitor support)";
  const Context context = threadContext();
  struct Known {
    INT_PTR value;
    const char* name;
  };
  static const Known kKnown[] = {{-4, "per-monitor v2"}, {-3, "per-monitor"}, {-2, "system"},
                                 {-1, "unaware"}, {-5, "unaware (gdi scaled)"}};
  for (const Known& k : kKnown) {
    if (equal(context, reinterpret_cast<Context>(k.value))) return k.name;
  }
  return "unknown";
}

int ScreenDpi() {
  static const int dpi = [] {
    HDC dc = ::GetDC(nullptr);
    int value = dc ? ::GetDeviceCaps(dc, LOGPIXELSY) : 96;
    if (dc) ::ReleaseDC(nullptr, dc);
    return ValidDpi(value);
  }();
  return dpi;
}

int UiDpi() { return CurrentUiDpi(); }
void SetUiDpi(int dpi) { CurrentUiDpi() = ValidDpi(dpi); }

int Scale(int designPixels) { return ScaleFor(designPixels, UiDpi()); }
int ScaleFor(int designPixels, int dpi) { return ::MulDiv(designPixels, dpi, 96); }

int DpiOfWindow(HWND wnd) {
  if (auto fn = DpiForWindow(); fn && wnd) {
    if (UINT dpi = fn(wnd)) return static_cast<int>(dpi);
  }
  return ScreenDpi();
}

int DpiOfPoint(POINT screen) {
  constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
  if (auto fn = DpiForMonitor()) {
    UINT x = 0, y = 0;
    HMONITOR monitor = ::MonitorFromPoint(screen, MONITOR_DEFAULTTONEAREST);
    if (monitor && SUCCEEDED(fn(monitor, kEffectiveDpi, &x, &y)) && y) return static_cast<int>(y);
  }
  return ScreenDpi();
}

}  // namespace orv::forms
