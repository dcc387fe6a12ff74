#include "win/base/MonitorDpi.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace orv::win {
namespace {

// GetDpiForMonitor (shcore, Windows 8.1 and later) and GetDpiForWindow (user32, Windows 10
// 1607 and later) are looked up at run time: the programs start on older systems too.
// shcore comes from the system folder only.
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

template <typename Fn>
Fn User32Function(const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name)));
}

// The scales ORV_TEST_MONITOR_DPI names, in monitor order; empty when it is not set or
// names anything but a comma-separated list of scales from 48 to 480.
const std::vector<int>& StandInDpis() {
  static const std::vector<int> dpis = [] {
    std::vector<int> list;
    const char* text = std::getenv("ORV_TEST_MONITOR_DPI");
    if (!text) return list;
    while (*text) {
      char* end = nullptr;
      const long dpi = std::strtol(text, &end, 10);
      if (end == text || dpi < 48 || dpi > 480 || (*end != ',' && *end != '\0')) return std::vector<int>{};
      list.push_back(static_cast<int>(dpi));
      text = *end ? end + 1 : end;
    }
    return list;
  }();
  return dpis;
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT rect, LPARAM data) {
  reinterpret_cast<std::vector<std::pair<RECT, HMONITOR>>*>(data)->push_back({*rect, monitor});
  return TRUE;
}

// The stand-in's scale of `monitor`, 0 where it names none.
int StandInDpiOf(HMONITOR monitor) {
  const std::vector<int>& dpis = StandInDpis();
  if (dpis.empty() || !monitor) return 0;
  std::vector<std::pair<RECT, HMONITOR>> monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  std::stable_sort(monitors.begin(), monitors.end(), [](const auto& a, const auto& b) {
    return a.first.left != b.first.left ? a.first.left < b.first.left : a.first.top < b.first.top;
  });
  for (size_t i = 0; i < monitors.size() && i < dpis.size(); ++i) {
    if (monitors[i].second == monitor) return dpis[i];
  }
  return 0;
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
  HMONITOR monitor = ::MonitorFromPoint(screen, MONITOR_DEFAULTTONEAREST);
  if (const int standIn = StandInDpiOf(monitor)) return standIn;
  if (auto fn = DpiForMonitor()) {
    UINT x = 0, y = 0;
    if (monitor && SUCCEEDED(fn(monitor, kEffectiveDpi, &x, &y)) && y) return static_cast<int>(y);
  }
  return SystemDpi();
}

int WindowDpi(HWND wnd) {
  using DpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto fn = User32Function<DpiForWindowFn>("GetDpiForWindow");
  if (!StandInDpis().empty() && wnd) {
    if (const int standIn = StandInDpiOf(::MonitorFromWindow(wnd, MONITOR_DEFAULTTONEAREST))) return standIn;
  }
  if (fn && wnd) {
    if (UINT dpi = fn(wnd)) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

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

}  // namespace orv::win
